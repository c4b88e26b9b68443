/*
 * Traces the outer boundary of a point net. findStart picks the linked point closest to the
 * greatest northing, and trace walks from it. At each point, trace takes the neighbour with the
 * largest AngleTwoSegments value against the way back, until it would repeat its first side. The
 * span and the net are held by reference and must outlive the outline.
 */
#include "geometry/QuarterOutline.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "geometry/mdlGeomKv.h"

namespace {
// The walk starts as if it came from 100 m due west of the start point.
constexpr double kVirtualPredecessorOffset = 100.0;

// Sides are directed: from→to and to→from differ, so a walked-back dead end does not count as a
// repeat.
std::uint64_t sideKey(int from, int to)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) | static_cast<std::uint32_t>(to);
}
}  // namespace

QuarterOutline::QuarterOutline(std::span<const PlanePoint> points, const PointNet& net)
    : m_points(points)
    , m_net(net)
{
}

std::optional<int> QuarterOutline::findStart() const
{
    if (m_points.empty()) return std::nullopt;
    double greatestNorthing = m_points[0].y;
    for (const PlanePoint& p : m_points) greatestNorthing = std::max(greatestNorthing, p.y);

    std::optional<int> start;
    double best = 1e100;
    const int count = std::min(static_cast<int>(m_points.size()), m_net.pointCount());
    for (int i = 0; i < count; ++i) {
        const auto& neighbours = m_net.neighbours(i);
        // A self-link from a one-point contour does not make a point linked.
        const bool linked = std::any_of(neighbours.begin(), neighbours.end(), [i](int n) { return n != i; });
        if (!linked) continue;
        // Because only a strictly smaller squared gap replaces the best, equal northings keep the
        // first in pool order.
        const double d = (m_points[static_cast<size_t>(i)].y - greatestNorthing) * (m_points[static_cast<size_t>(i)].y - greatestNorthing);
        if (d < best) {
            best = d;
            start = i;
        }
    }
    return start;
}

int QuarterOutline::nextPoint(int current, const PlanePoint& previous, int previousIndex) const
{
    const PlanePoint& here = m_points[static_cast<size_t>(current)];
    int choice = -1;
    double bestAngle = 0.0;
    bool cameFromNeighbour = false;
    for (int n : m_net.neighbours(current)) {
        if (n == previousIndex) cameFromNeighbour = true;
        const double angle = mdlGeomKv::AngleTwoSegments(here, previous, m_points[static_cast<size_t>(n)]);
        if (angle > bestAngle) {
            bestAngle = angle;
            choice = n;
        }
    }
    // If no neighbour scored above 0 but the walk came from one, it turns back as at a dead end. A
    // point with no neighbours gives -1.
    if (choice < 0 && cameFromNeighbour) choice = previousIndex;
    return choice;
}

QuarterOutline::Trace QuarterOutline::trace(int start) const
{
    Trace result;
    if (start < 0 || start >= m_net.pointCount() || start >= static_cast<int>(m_points.size())) return result;

    const PlanePoint& startPoint = m_points[static_cast<size_t>(start)];
    // The first turn is measured against a point 100 m due west. previousIndex -1 matches no
    // neighbour, so the start is never taken for a dead end.
    PlanePoint previous{startPoint.x - kVirtualPredecessorOffset, startPoint.y};
    int previousIndex = -1;
    int current = start;
    result.ring.push_back(start);

    std::unordered_set<std::uint64_t> walked;
    std::optional<std::uint64_t> firstSide;
    for (;;) {
        const int next = nextPoint(current, previous, previousIndex);
        if (next < 0) return result;
        const std::uint64_t side = sideKey(current, next);
        // Closure is tested on the first side rather than the start point, so a boundary passing
        // its start twice walks on.
        if (firstSide && side == *firstSide) {
            result.ring.pop_back();  // the start, reached again
            result.closed = true;
            return result;
        }
        // Sides that leave a point in the same direction can make the walk circle
        // without coming back to its first side; it then stops unclosed.
        if (!walked.insert(side).second) return result;
        if (!firstSide) firstSide = side;
        previous = m_points[static_cast<size_t>(current)];
        previousIndex = current;
        current = next;
        result.ring.push_back(current);
    }
}
