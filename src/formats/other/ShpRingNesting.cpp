/*
 * Works out which rings of a polygon record lie in which, and whether any cross. The constructor
 * first sweeps all sides for a crossing between different rings. Only if none is found does it
 * sweep the rings' extents, widened by Touching, and ask liesIn both ways for each pair whose
 * extents meet. A point locator is built for a ring on first use and then reused across pairs.
 */
#include "formats/other/ShpRingNesting.h"

#include <QPointF>
#include <cmath>

#include "platform/plane/ExtentSweep.h"
#include "platform/plane/PlaneDistance.h"
#include "platform/plane/PolygonMeasure.h"

namespace {

using Ring = ShpRing;
using Extent = ExtentSweep::Extent;

// One side of a ring, with the index of the ring it belongs to, so the sweep can skip pairs from
// the same ring.
struct Side {
    std::size_t ring;
    QPointF from;
    QPointF to;
};

// Positive when c lies left of the line from a to b, negative right, 0 on it.
double turn(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

// Signs must be strictly opposite, so a zero (a point on the line) never counts; sides meeting at
// an end or running along each other do not cross here.
bool onEitherSide(double one, double other)
{
    return (one > 0 && other < 0) || (one < 0 && other > 0);
}

// The sides cross each other, and not within touching distance of any of their ends: a
// vertex a millimetre off the other's side is on it.
bool crossFar(const Side& one, const Side& other)
{
    const QPointF &a = one.from, &b = one.to, &c = other.from, &d = other.to;
    if (!onEitherSide(turn(a, b, c), turn(a, b, d)) || !onEitherSide(turn(c, d, a), turn(c, d, b))) return false;
    constexpr double touching = ShpRingNesting::Touching;
    return PlaneDistance::toSegment(a, c, d) > touching && PlaneDistance::toSegment(b, c, d) > touching &&
           PlaneDistance::toSegment(c, a, b) > touching && PlaneDistance::toSegment(d, a, b) > touching;
}

}  // namespace

ShpRingNesting::ShpRingNesting(const std::vector<Ring>& rings)
    : m_rings(rings), m_locators(rings.size()), m_around(rings.size())
{
    for (const Ring& ring : rings) m_signedArea.push_back(PolygonMeasure::twiceSignedArea(ring.X, ring.Y));
    m_crossing = sidesCross();
    if (m_crossing) return;
    std::vector<Extent> extents;
    for (const Ring& ring : rings) extents.push_back(Extent::ofPoints(ring.X, ring.Y));
    // The lambda returns true to stop the sweep at the first crossing. Two rings that each lie In
    // the other cover each other and count as crossing too.
    m_crossing = ExtentSweep(std::move(extents), Touching).any([this](std::size_t one, std::size_t other) {
        const Lies oneInOther = liesIn(one, other);
        const Lies otherInOne = liesIn(other, one);
        if (oneInOther == Lies::Across || otherInOne == Lies::Across) return true;
        if (oneInOther == Lies::In && otherInOne == Lies::In) return true;
        if (oneInOther == Lies::In) m_around[one].push_back(other);
        if (otherInOne == Lies::In) m_around[other].push_back(one);
        return false;
    });
    // Pairs swept before the crossing may already have recorded nestings, so these are cleared to
    // keep around() empty whenever crossing() holds.
    if (m_crossing)
        for (auto& around : m_around) around.clear();
}

// Every side of every ring in one sweep; only sides of different rings are held against
// each other (a ring's own sides are the self-intersection's concern).
bool ShpRingNesting::sidesCross() const
{
    std::vector<Side> sides;
    std::vector<Extent> extents;
    for (std::size_t ring = 0; ring < m_rings.size(); ++ring) {
        const std::vector<double>& x = m_rings[ring].X;
        const std::vector<double>& y = m_rings[ring].Y;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // The modulo joins the last vertex back to the first. With the closing vertex kept,
            // that side has zero length and is dropped below, as are repeated vertices.
            const std::size_t next = (i + 1) % x.size();
            if (x[i] == x[next] && y[i] == y[next]) continue;
            sides.push_back({ring, {x[i], y[i]}, {x[next], y[next]}});
            extents.push_back(Extent::ofSegment(x[i], y[i], x[next], y[next]));
        }
    }
    // No margin is needed here, because a proper crossing lies within both sides' extents.
    return ExtentSweep(std::move(extents), 0).any([&sides](std::size_t one, std::size_t other) {
        return sides[one].ring != sides[other].ring && crossFar(sides[one], sides[other]);
    });
}

ShpRingNesting::Lies ShpRingNesting::liesIn(std::size_t ring, std::size_t other)
{
    const RingLocator& where = locator(other);
    const Ring& vertices = m_rings[ring];
    bool in = false, out = false;
    for (std::size_t i = 0; i < vertices.X.size() && !(in && out); ++i) {
        switch (where.locate(vertices.X[i], vertices.Y[i], Touching)) {
        case RingLocator::Where::Inside: in = true; break;
        case RingLocator::Where::Outside: out = true; break;
        case RingLocator::Where::OnBoundary: break;
        }
    }
    if (in && out) return Lies::Across;
    if (in || out) return in ? Lies::In : Lies::Out;
    return byInnerPoint(ring, other);
}

ShpRingNesting::Lies ShpRingNesting::byInnerPoint(std::size_t ring, std::size_t other)
{
    const std::optional<QPointF> point = locator(ring).innerPoint();
    // A ring without area is refused for that.
    if (!point) return Lies::Out;
    switch (locator(other).locate(point->x(), point->y(), Touching)) {
    case RingLocator::Where::Inside: return Lies::In;
    case RingLocator::Where::Outside: return Lies::Out;
    case RingLocator::Where::OnBoundary: break;
    }
    const bool wound = onEitherSide(m_signedArea[ring], m_signedArea[other]);
    // Example: a ring of twice signed area -4 against one of +10 has opposite signs and 4 < 10, so
    // it lies In. With equal signs, or as the larger ring, it lies Out.
    return wound && std::abs(m_signedArea[ring]) < std::abs(m_signedArea[other]) ? Lies::In : Lies::Out;
}

const RingLocator& ShpRingNesting::locator(std::size_t ring)
{
    std::optional<RingLocator>& made = m_locators[ring];
    if (!made) made.emplace(m_rings[ring].X, m_rings[ring].Y);
    return *made;
}
