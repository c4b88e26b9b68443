#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "model/PointPlacement.h"

class HeldRing;
class cPoints;

// The one rule for a contour made from a file's coordinates, whichever import reads it (a
// shapefile's ring, a coordinate catalogue's points): whether it is a ring with an area as
// the quarter will hold it, how it lies to the contours of the object it joins, and which
// points of the project's pool its vertices are. The coordinates are the quarter's plane
// metres (a shapefile in other units is refused before it gets here); a millimetre is how
// far the file's rounding may leave a vertex off its place, and how near two vertices lie
// that are one point of the pool. A ring is judged on the points the project will hold, as
// it keeps them and as the exchange files, which keep a coordinate to a hundredth of its
// unit, will write them (HeldRing): a figure that the pool's millimetre puts back over its
// own sides, or that it and the hundredth put on fewer than three points or on a line, would
// be no parcel, or one of no area in every file written. Contours a user draws or types, and
// those of an exchange file opened, do not come this way.
class ReadContour {
public:
    // Why a contour makes no sound ring: no points; a coordinate that is no finite number,
    // or none kept to a hundredth (finite()); no area (fewer than three distinct points, all
    // of them on one line, or less area than a square millimetre, as the project keeps the
    // points or as the files write them), told as most likely degrees where every coordinate
    // lies where longitude and latitude can (a field of hundreds of metres in degrees spans
    // thousandths); coordinates of a file without its system that can only be degrees
    // (judgeWithoutSystem); a ring of the project's points that crosses itself anywhere, a
    // vertex it passes twice included, or runs back over its own sides (RingShape, by GEOS);
    // of a figure of several rings, rings that overlap one another (RingNesting). A ring that
    // only touches itself is sound (a hole opened to its ring at a vertex, lobes meeting at
    // one), and so are rings that only touch.
    enum class Flaw {
        None,
        NoVertices,
        NotFinite,
        NoArea,
        NoAreaInDegrees,
        LooksLikeDegrees,
        SelfIntersecting,
        RingsCross
    };

    // How a sound ring read from a file fits the object it joins, judged as a shapefile
    // record's rings are (RingNesting): an inner contour must lie in its object's outline and
    // apart from the object's other inner contours (it may touch them); an outline must hold
    // every inner contour of its object. Otherwise the object's area, its outline's less its
    // inner contours', is not the land it covers. The object's own contours are judged only
    // where they are sound themselves, but an inner contour needs an outline to lie in.
    enum class Fit { Fits, NoOutline, OutlineFlawed, InnerOutside, InnerCrossesOutline, InnerMeetsInner, InnerLeftOut };

    // A contour's eastings and northings in order; a closing vertex that repeats the first
    // may be there or not.
    struct Vertices {
        std::vector<double> x;
        std::vector<double> y;
    };

    // A millimetre, in metres.
    static constexpr double millimetre() { return Millimetre; }
    // A ring judged, and where its vertices go in the pool it was judged with: what adds its
    // points once it is taken (pointKeys), the pool searched once for each vertex.
    struct Judged {
        Flaw flaw;
        PointPlacement placement;
    };

    // One ring alone, its vertices the points they become in pool (none: they meet only one
    // another).
    Judged judge(std::span<const double> x, std::span<const double> y, const cPoints* pool) const;
    // The same for a ring of a file that does not say its coordinate system (a catalogue
    // never does): coordinates that can only be degrees (looksLikeDegrees) are refused as
    // such whatever the ring.
    Judged judgeWithoutSystem(std::span<const double> x, std::span<const double> y, const cPoints* pool) const;
    // The flaw of a ring whose vertices meet only one another.
    Flaw flawOf(std::span<const double> x, std::span<const double> y) const { return judge(x, y, nullptr).flaw; }
    // Whether every coordinate is a finite number that stays one kept to a hundredth.
    static bool finite(std::span<const double> x, std::span<const double> y);
    // Whether coordinates that come without their system can only be longitudes and
    // latitudes (CoordinateUnits::looksLikeDegrees); none cannot.
    static bool looksLikeDegrees(std::span<const double> x, std::span<const double> y);
    // Of an inner contour read: with its object's outline and the object's other inner
    // contours.
    Fit innerFit(const Vertices& inner, const Vertices& outline, const std::vector<Vertices>& others) const;
    // Of an outline read: with its object's inner contours.
    Fit outlineFit(const Vertices& outline, const std::vector<Vertices>& inner) const;
    // The vertices as the keys of points of the pool, in order: a vertex within a millimetre
    // of a point the pool holds is that point, otherwise a new one under its name (names,
    // where given, one per vertex; a fresh key for none) as cPoints::Add keys it. Where the
    // vertices were judged (placement), the pool is not searched again while it stands as
    // they were judged with.
    QStringList pointKeys(cPoints& pool, std::span<const double> x, std::span<const double> y,
                          const QStringList& names = {}, const PointPlacement* placement = nullptr) const;
    // The vertices of the points of pool named by keys; keys without a point are skipped.
    static Vertices verticesOf(const cPoints& pool, const QStringList& keys);
    // How a message names a flaw ("самопересечение контура"); "" for none.
    static QString reason(Flaw flaw);
    // How a message names a misfit; owner names the object in the genitive ("участка"); ""
    // for a fit.
    static QString reason(Fit fit, const QString& owner);

private:
    // How an inner contour lies to an outline.
    enum class Lies { Within, Outside, Crossing };
    Lies innerLies(const Vertices& outline, const Vertices& inner) const;
    bool apart(const Vertices& one, const Vertices& other) const;
    bool sound(const Vertices& ring) const { return flawOf(ring.x, ring.y) == Flaw::None; }
    // A ring judged, without its system (looksLikeDegrees) or with it.
    Judged judged(std::span<const double> x, std::span<const double> y, const cPoints* pool,
                  bool withoutSystem) const;
    // The flaw of a ring as held, in the words of degrees where they fit.
    Flaw flawOf(const HeldRing& ring) const;
    // The flaw of a ring as held: a coordinate that is no finite number, a ring that crosses
    // itself, no area, or an area no finite number measures; none.
    Flaw flawAsHeld(const HeldRing& ring) const;

    static constexpr double Millimetre = 0.001;
};
