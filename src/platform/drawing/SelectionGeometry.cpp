/*
 * Decides whether a selection shape counts as enclosed by, or touching, a window or polygon area.
 * Orientation tests with a small tolerance (side, meet, crossProperly) and even-odd ray casting
 * underlie both queries. SelectionArea keeps its polygon implicitly closed, since each edge loop
 * pairs index i with the previous one and starts from the last vertex. Window selection (encloses)
 * needs every point inside and no segment leaving the area. Crossing selection (touches) needs any
 * point inside, any segment meeting the border, or, for a filled shape, the area lying in it.
 */
#include "platform/drawing/SelectionGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/plane/PlaneDistance.h"

namespace {

// Values within 1e-9 of zero count as collinear, and points within this of a segment's box count
// as on it.
constexpr double Tolerance = 1e-9;

double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

int side(const QPointF& o, const QPointF& a, const QPointF& b)
{
    const double c = cross(o, a, b);
    return c > Tolerance ? 1 : (c < -Tolerance ? -1 : 0);
}

bool onSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    return std::min(a.x(), b.x()) - Tolerance <= p.x() && p.x() <= std::max(a.x(), b.x()) + Tolerance
        && std::min(a.y(), b.y()) - Tolerance <= p.y() && p.y() <= std::max(a.y(), b.y()) + Tolerance;
}

// Segments ab and cd share a point (touching counts).
bool meet(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    // When all four sides are strictly opposite the segments cross; otherwise an end lying on the
    // other segment's line counts only if it is also within that segment's extent.
    const int d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && onSegment(a, c, d)) || (d2 == 0 && onSegment(b, c, d)) || (d3 == 0 && onSegment(c, a, b))
        || (d4 == 0 && onSegment(d, a, b));
}

// Segments ab and cd cross each other, each passing from one side of the other to the other.
bool crossProperly(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    // Unlike meet, a touch at an end or a collinear overlap yields a zero side and is not counted.
    return side(c, d, a) * side(c, d, b) < 0 && side(a, b, c) * side(a, b, d) < 0;
}

// Even-odd rule over the closed chains of a shape.
bool insideShape(const SelectionShape& shape, const QPointF& p)
{
    // Each path is walked as consecutive pairs without wrapping, so a chain is closed only if it
    // repeats its first point; a horizontal ray to the right toggles the state at each edge it
    // crosses.
    bool inside = false;
    for (const auto& path : shape.paths)
        for (size_t i = 1; i < path.size(); ++i) {
            const QPointF& a = path[i - 1];
            const QPointF& b = path[i];
            if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
                inside = !inside;
        }
    return inside;
}

template <typename Test>
bool anySegment(const SelectionShape& shape, Test test)
{
    for (const auto& path : shape.paths)
        for (size_t i = 1; i < path.size(); ++i)
            if (test(path[i - 1], path[i])) return true;
    return false;
}

}  // namespace

// With no points the bounding box keeps its zeros.
SelectionArea::SelectionArea(std::vector<QPointF> polygon) : m_polygon(std::move(polygon))
{
    if (m_polygon.empty()) return;
    m_minX = m_maxX = m_polygon.front().x();
    m_minY = m_maxY = m_polygon.front().y();
    for (const QPointF& p : m_polygon) {
        m_minX = std::min(m_minX, p.x());
        m_maxX = std::max(m_maxX, p.x());
        m_minY = std::min(m_minY, p.y());
        m_maxY = std::max(m_maxY, p.y());
    }
}

SelectionArea SelectionArea::rectangle(const QPointF& corner1, const QPointF& corner2)
{
    // The four corners go around the rectangle in order, so its edges are the rectangle's sides
    // whichever two opposite corners are given.
    return SelectionArea({corner1, {corner2.x(), corner1.y()}, corner2, {corner1.x(), corner2.y()}});
}

bool SelectionArea::contains(const QPointF& p) const
{
    bool inside = false;
    const size_t n = m_polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const QPointF& a = m_polygon[i];
        const QPointF& b = m_polygon[j];
        // A point on an edge returns at once, keeping border points inside where ray casting alone
        // could go either way.
        if (side(a, b, p) == 0 && onSegment(p, a, b)) return true;
        if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

bool SelectionArea::meetsBorder(const QPointF& a, const QPointF& b) const
{
    const size_t n = m_polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if (meet(a, b, m_polygon[j], m_polygon[i])) return true;
    return false;
}

// Where the segment meets the border, the segment's end points are inside or on it; between
// two such places the segment lies wholly on one side, which its middle tells. A segment that
// leaves a concave area through its vertices only meets the border there, without crossing.
bool SelectionArea::leavesArea(const QPointF& a, const QPointF& b) const
{
    // Contacts are positions along ab from 0 at a to 1 at b. For crossings at 0.25 and 0.75 the
    // middles 0.125, 0.5 and 0.875 are tested.
    std::vector<double> contacts{0.0, 1.0};
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const auto along = [&](const QPointF& p) { return length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0; };
    const size_t n = m_polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const QPointF& c = m_polygon[j];
        const QPointF& d = m_polygon[i];
        if (crossProperly(a, b, c, d)) {
            // cross(c, d, p) changes linearly along ab, so its zero lies where it changes sign;
            // for values 2 at a and -6 at b, t = 2 / 8 = 0.25.
            const double t = cross(c, d, a) / (cross(c, d, a) - cross(c, d, b));
            contacts.push_back(t);
        }
        for (const QPointF& corner : {c, d})
            if (side(a, b, corner) == 0 && onSegment(corner, a, b)) contacts.push_back(along(corner));
    }
    std::sort(contacts.begin(), contacts.end());
    for (size_t k = 1; k < contacts.size(); ++k) {
        const double middle = (contacts[k - 1] + contacts[k]) / 2;
        // Gaps no longer than the tolerance are skipped so that coinciding contacts do not test a
        // point on the border.
        if (contacts[k] - contacts[k - 1] > Tolerance && !contains(a + middle * ab)) return true;
    }
    return false;
}

double SelectionArea::distanceToBorder(const QPointF& p) const
{
    double nearest = INFINITY;
    const size_t n = m_polygon.size();
    // The least PlaneDistance::toSegment value over all edges, including the closing one; it stays
    // infinite for an empty polygon.
    for (size_t i = 0, j = n - 1; i < n; j = i++) nearest = std::min(nearest, PlaneDistance::toSegment(p, m_polygon[j], m_polygon[i]));
    return nearest;
}

// The circle's curve meets an edge when the edge comes within the radius of the centre and
// does not lie wholly inside the circle.
bool SelectionArea::circleMeetsBorder(const SelectionShape& circle) const
{
    const auto distance = [&](const QPointF& p) { return std::hypot(p.x() - circle.centre.x(), p.y() - circle.centre.y()); };
    const size_t n = m_polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        // An edge whose farther end is closer than the radius lies wholly inside the circle and
        // never reaches its curve.
        const double far = std::max(distance(m_polygon[i]), distance(m_polygon[j]));
        if (PlaneDistance::toSegment(circle.centre, m_polygon[j], m_polygon[i]) <= circle.radius + Tolerance
            && far >= circle.radius - Tolerance)
            return true;
    }
    return false;
}

bool SelectionArea::encloses(const SelectionShape& shape) const
{
    // Fewer than three points enclose no area, so both queries refuse such an area.
    if (m_polygon.size() < 3) return false;
    // A circle is enclosed when its centre is inside and no edge comes closer than the radius.
    if (shape.isCircle) return contains(shape.centre) && distanceToBorder(shape.centre) >= shape.radius - Tolerance;
    if (shape.paths.empty()) return false;
    for (const auto& path : shape.paths)
        for (const QPointF& p : path)
            if (!contains(p)) return false;
    // Points inside are not enough for a concave area, where a segment between two inside points
    // can still pass outside.
    return !anySegment(shape, [&](const QPointF& a, const QPointF& b) { return leavesArea(a, b); });
}

bool SelectionArea::touches(const SelectionShape& shape) const
{
    if (m_polygon.size() < 3) return false;
    if (shape.isCircle)
        return circleMeetsBorder(shape) || contains({shape.centre.x() + shape.radius, shape.centre.y()});
    for (const auto& path : shape.paths)
        for (const QPointF& p : path)
            if (contains(p)) return true;
    if (anySegment(shape, [&](const QPointF& a, const QPointF& b) { return meetsBorder(a, b); })) return true;
    // A filled shape can hold the whole area without any of its points or segments reaching it;
    // one vertex of the area then decides.
    return shape.filled && insideShape(shape, m_polygon.front());
}
