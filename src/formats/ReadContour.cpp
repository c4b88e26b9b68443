/*
 * Judges contours read from files. judge and judgeWithoutSystem build a HeldRing over the vertices
 * and the pool, then flawAsHeld tests it for coordinates that are not finite, for self-crossing
 * and for missing area: first on the points as the project keeps them, then as the files write
 * them. flawOf and judged relabel the result as degrees where the extent fits. innerFit and
 * outlineFit test how sound rings lie to one another through RingNesting, with a millimetre
 * tolerance, while pointKeys and verticesOf carry vertices into and out of the pool, and reason
 * words each flaw or misfit in Russian.
 */
#include "formats/ReadContour.h"

#include <algorithm>

#include "formats/HeldRing.h"
#include "model/cPoints.h"
#include "platform/plane/CoordinateUnits.h"
#include "platform/plane/PolygonMeasure.h"
#include "platform/plane/RingNesting.h"
#include "platform/plane/RingShape.h"

ReadContour::Judged ReadContour::judge(std::span<const double> x, std::span<const double> y,
                                       const cPoints* pool) const
{
    return judged(x, y, pool, false);
}

ReadContour::Judged ReadContour::judgeWithoutSystem(std::span<const double> x, std::span<const double> y,
                                                    const cPoints* pool) const
{
    return judged(x, y, pool, true);
}

ReadContour::Judged ReadContour::judged(std::span<const double> x, std::span<const double> y, const cPoints* pool,
                                        bool withoutSystem) const
{
    // An empty span on either side is no vertices, even when the other has values; spans of
    // unequal length are otherwise cut to the shorter by HeldRing.
    if (x.empty() || y.empty()) return {Flaw::NoVertices, PointPlacement(pool, 0)};
    HeldRing ring(x, y, pool);
    // Only a ring of a file without its system, and with finite coordinates, is tested here; a
    // degree-like extent then outranks every other flaw the ring may have.
    const bool degrees = withoutSystem && ring.finite() && CoordinateUnits::looksLikeDegrees(ring.extent());
    return {degrees ? Flaw::LooksLikeDegrees : flawOf(ring), ring.takePlacement()};
}

// Told as most likely degrees where a ring of no area lies where longitude and latitude can.
ReadContour::Flaw ReadContour::flawOf(const HeldRing& ring) const
{
    const Flaw flaw = flawAsHeld(ring);
    const bool lonLat = CoordinateUnits::withinLongitudeAndLatitude(ring.extent());
    // NoArea is reworded only when the raw extent fits longitude and latitude; every other flaw
    // passes through unchanged.
    return flaw == Flaw::NoArea && lonLat ? Flaw::NoAreaInDegrees : flaw;
}

bool ReadContour::finite(std::span<const double> x, std::span<const double> y)
{
    // Each coordinate is tested alone, without building a ring, so spans of unequal length are
    // checked in full.
    return std::all_of(x.begin(), x.end(), HeldRing::keeps) && std::all_of(y.begin(), y.end(), HeldRing::keeps);
}

bool ReadContour::looksLikeDegrees(std::span<const double> x, std::span<const double> y)
{
    return CoordinateUnits::looksLikeDegrees(CoordinateUnits::Extent::of(x, y));
}

// The ring is judged as the project keeps its points, as a ring read always was (where no
// vertices meet, as read), and then as the files write them.
ReadContour::Flaw ReadContour::flawAsHeld(const HeldRing& ring) const
{
    if (!ring.finite()) return Flaw::NotFinite;
    // The area threshold is one square millimetre, 0.000001 square metres.
    const double square = millimetre() * millimetre();
    // Points on one line (or fewer than three) make a ring that runs back over its own
    // sides: no figure that crosses itself, but none at all.
    if (RingShape::crossesItself(ring.pointsX(), ring.pointsY()))
        return RingShape::hullArea(ring.pointsX(), ring.pointsY()) >= square ? Flaw::SelfIntersecting : Flaw::NoArea;
    // A placed ring with area can still collapse to fewer than three distinct places once rounded
    // to the hundredth.
    if (PolygonMeasure::area(ring.pointsX(), ring.pointsY()) < square || ring.fewerThanThreeWritten())
        return Flaw::NoArea;
    // The area is measured again on the written points. For example, (0,0), (10,0), (5,0.004)
    // holds 0.02 square metres as placed, but the third point is written as (5,0), so the written
    // ring lies on a line and is reported as NoArea.
    const double area = PolygonMeasure::area(ring.writtenX(), ring.writtenY());
    // Finite coordinates can still give an area that is not finite when their products overflow.
    if (!std::isfinite(area)) return Flaw::NotFinite;
    return area >= square ? Flaw::None : Flaw::NoArea;
}

ReadContour::Lies ReadContour::innerLies(const Vertices& outline, const Vertices& inner) const
{
    // The outline is ring 0 and the inner contour ring 1; overlap is tested first, so an inner
    // contour that is partly inside the outline still counts as Crossing.
    const RingNesting nesting({{outline.x, outline.y}, {inner.x, inner.y}}, millimetre());
    if (nesting.overlapping()) return Lies::Crossing;
    // An inner contour that no other ring lies around is reported as Outside.
    return nesting.around(1).empty() ? Lies::Outside : Lies::Within;
}

// Two inner contours may touch, but neither may lie in the other: the land of one would be
// taken off the object twice.
bool ReadContour::apart(const Vertices& one, const Vertices& other) const
{
    const RingNesting nesting({{one.x, one.y}, {other.x, other.y}}, millimetre());
    // The test fails if either ring lies around the other, even without any crossing.
    return !nesting.overlapping() && nesting.around(0).empty() && nesting.around(1).empty();
}

ReadContour::Fit ReadContour::innerFit(const Vertices& inner, const Vertices& outline,
                                       const std::vector<Vertices>& others) const
{
    // The outline is judged without a pool, with its vertices meeting only one another; any flaw
    // other than missing vertices stops the test before the inner contour is looked at.
    const Flaw outlineFlaw = flawOf(outline.x, outline.y);
    if (outlineFlaw == Flaw::NoVertices) return Fit::NoOutline;
    if (outlineFlaw != Flaw::None) return Fit::OutlineFlawed;
    switch (innerLies(outline, inner)) {
    case Lies::Outside: return Fit::InnerOutside;
    case Lies::Crossing: return Fit::InnerCrossesOutline;
    case Lies::Within: break;
    }
    // Other inner contours that are not sound are skipped, and each one is judged afresh on every
    // call.
    const auto meets = [&](const Vertices& other) { return sound(other) && !apart(inner, other); };
    return std::any_of(others.begin(), others.end(), meets) ? Fit::InnerMeetsInner : Fit::Fits;
}

ReadContour::Fit ReadContour::outlineFit(const Vertices& outline, const std::vector<Vertices>& inner) const
{
    // An inner contour that is Outside or Crossing counts as left out; with no sound inner
    // contours the outline fits.
    const auto leftOut = [&](const Vertices& each) { return sound(each) && innerLies(outline, each) != Lies::Within; };
    return std::any_of(inner.begin(), inner.end(), leftOut) ? Fit::InnerLeftOut : Fit::Fits;
}

QStringList ReadContour::pointKeys(cPoints& pool, std::span<const double> x, std::span<const double> y,
                                   const QStringList& names, const PointPlacement* placement) const
{
    // Without a placement the pool is searched for every vertex again.
    return placement ? placement->add(pool, x, y, names) : PointPlacement::addAfresh(pool, x, y, names);
}

ReadContour::Vertices ReadContour::verticesOf(const cPoints& pool, const QStringList& keys)
{
    Vertices vertices;
    for (const QString& key : keys) {
        // A key with no point in the pool is dropped, so the result can hold fewer vertices than
        // there are keys.
        if (const auto point = pool.Item_ID(key)) {
            vertices.x.push_back(point->X_Full());
            vertices.y.push_back(point->Y_Full());
        }
    }
    return vertices;
}

QString ReadContour::reason(Flaw flaw)
{
    switch (flaw) {
    case Flaw::None: break;
    case Flaw::NoVertices: return QStringLiteral("полигон без точек");
    case Flaw::NotFinite: return QStringLiteral("координата не число, бесконечна или слишком велика");
    case Flaw::NoArea:
        return QStringLiteral(
            "полигон без площади (меньше трёх разных точек или все точки на одной прямой с точностью до 0,01, "
            "с которой координаты хранят файлы обмена)");
    // The message joins the no-area text and the degrees text with a colon.
    case Flaw::NoAreaInDegrees: return reason(Flaw::NoArea) + QStringLiteral(": ") + reason(Flaw::LooksLikeDegrees);
    case Flaw::LooksLikeDegrees:
        return QStringLiteral(
            "координаты похожи на градусы долготы и широты, а не на плоские метры квартала (дайте файл в системе "
            "координат квартала)");
    case Flaw::SelfIntersecting: return QStringLiteral("самопересечение контура");
    case Flaw::RingsCross: return QStringLiteral("контуры записи пересекают друг друга");
    }
    // None, and any value that has no case above, gives an empty string.
    return {};
}

QString ReadContour::reason(Fit fit, const QString& owner)
{
    switch (fit) {
    case Fit::Fits: break;
    case Fit::NoOutline: return QStringLiteral("у %1 нет внешнего контура, в котором лежал бы внутренний").arg(owner);
    case Fit::OutlineFlawed:
        return QStringLiteral(
                   "внешний контур %1 сам пересекает себя или не имеет площади: не понять, лежит ли в нём "
                   "внутренний")
            .arg(owner);
    case Fit::InnerOutside: return QStringLiteral("внутренний контур лежит вне внешнего контура %1").arg(owner);
    case Fit::InnerCrossesOutline: return QStringLiteral("внутренний контур пересекает внешний контур %1").arg(owner);
    case Fit::InnerMeetsInner:
        return QStringLiteral("внутренний контур накладывается на другой внутренний контур %1").arg(owner);
    case Fit::InnerLeftOut:
        return QStringLiteral("внутренний контур %1 не лежит внутри нового внешнего контура").arg(owner);
    }
    return {};
}
