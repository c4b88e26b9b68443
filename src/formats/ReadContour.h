#pragma once

#include <QString>
#include <QStringList>
#include <span>

class cPoints;

// The one rule for a contour made from a file's coordinates, whichever import reads it (a
// shapefile's ring, a coordinate catalogue's points): whether it is a ring with an area,
// and which points of the project's pool its vertices are. Both take a millimetre on the
// ground in the file's own units: how far the file's rounding may leave a vertex off its
// place, and how near two vertices lie that are one point. Contours a user draws or types,
// and those of an exchange file opened, do not come this way.
class ReadContour {
public:
    // Why a contour makes no sound ring: no points; no area (fewer than three distinct
    // vertices, all of them on one line, or less area than a square millimetre); a ring
    // that crosses itself anywhere, a vertex it passes twice included, or runs back over
    // its own sides (RingShape, by GEOS); of a figure of several rings, rings that overlap
    // one another (RingNesting). A ring that only touches itself is sound (a hole opened to
    // its ring at a vertex, lobes meeting at one), and so are rings that only touch.
    enum class Flaw { None, NoVertices, NoArea, SelfIntersecting, RingsCross };

    // metresPerUnit: how long a unit of the file's coordinates is on the ground (1 for
    // metres; a shapefile's from its ".prj", CoordinateUnits).
    explicit ReadContour(double metresPerUnit = 1) : m_metresPerUnit(metresPerUnit) {}

    // A millimetre in the file's units.
    double millimetre() const { return Millimetre / m_metresPerUnit; }
    // The flaw of one ring alone, of eastings x and northings y in order; a closing vertex
    // that repeats the first may be there or not.
    Flaw flawOf(std::span<const double> x, std::span<const double> y) const;
    // The vertices as the keys of points of the pool, in order: a vertex within a millimetre
    // of a point the pool holds is that point, otherwise a new one under its name (names,
    // where given, one per vertex; a fresh key for none) as cPoints::Add keys it.
    QStringList pointKeys(cPoints& pool, std::span<const double> x, std::span<const double> y,
                          const QStringList& names = {}) const;
    // How a message names a flaw ("самопересечение контура"); "" for none.
    static QString reason(Flaw flaw);

private:
    // One millimetre, in metres.
    static constexpr double Millimetre = 0.001;

    double m_metresPerUnit;
};
