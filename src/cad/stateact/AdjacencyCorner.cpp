#include "cad/stateact/AdjacencyCorner.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "cad/stateact/AdjacencyIndex.h"

namespace {

// Directions closer than this (radians) to a side of the corner count as along it.
constexpr double kAngleMargin = 1e-9;

PlanePoint vertexOf(const ContourColumn& boundary, size_t i)
{
    return {boundary.x[i], boundary.y[i]};
}

PlanePoint minus(const PlanePoint& a, const PlanePoint& b)
{
    return {a.x - b.x, a.y - b.y};
}

double length(const PlanePoint& v)
{
    return std::hypot(v.x, v.y);
}

// The angle turning counterclockwise from one direction to the other, 0 to 2π.
double turn(const PlanePoint& from, const PlanePoint& to)
{
    const double angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// The direction from the corner to the first vertex after it (or before it, going back)
// that lies apart from it.
PlanePoint towardsDistinct(const ContourColumn& boundary, size_t vertex, bool forward, double tolerance)
{
    const size_t n = boundary.x.size();
    const PlanePoint at = vertexOf(boundary, vertex);
    size_t i = vertex;
    for (size_t k = 1; k < n; ++k) {
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        const PlanePoint d = minus(vertexOf(boundary, i), at);
        if (length(d) > tolerance) return d;
    }
    return {0.0, 0.0};
}

}  // namespace

AdjacencyCorner::AdjacencyCorner(const AdjacencyIndex& index, int subject, const ContourColumn& boundary, size_t vertex,
                                 bool clockwise)
    : m_index(index)
    , m_subject(subject)
    , m_clockwise(clockwise)
    , m_at(vertexOf(boundary, vertex))
    , m_toNext(towardsDistinct(boundary, vertex, true, index.tolerance()))
    , m_toPrevious(towardsDistinct(boundary, vertex, false, index.tolerance()))
{
    // The outside of a clockwise boundary turns counterclockwise from the next side to the
    // previous one; that of a counterclockwise boundary the other way round.
    m_outside = clockwise ? turn(m_toNext, m_toPrevious) : turn(m_toPrevious, m_toNext);
    if (m_outside == 0) m_outside = 2 * std::numbers::pi;
}

PlanePoint AdjacencyCorner::outerPoint(int neighbour, int previousNeighbour) const
{
    if (auto end = leavingEnd(neighbour, true)) return *end;
    if (auto end = leavingEnd(previousNeighbour, false)) return *end;
    return bisectorPoint();
}

std::optional<PlanePoint> AdjacencyCorner::leavingEnd(int column, bool nearestToNext) const
{
    if (column == 0) return std::nullopt;
    const double tolerance = m_index.tolerance();
    std::vector<int> sides;
    m_index.near(m_at, m_at, m_subject, sides);
    std::optional<PlanePoint> best;
    double bestAngle = 0;
    for (int id : sides) {
        if (m_index.column(id) != column) continue;
        const auto& side = m_index.side(id);
        for (const auto& [end, far] : {std::pair{side.a, side.b}, std::pair{side.b, side.a}}) {
            if (length(minus(end, m_at)) > tolerance) continue;
            const double angle = outwardAngle(minus(far, m_at));
            if (angle < 0) continue;
            if (!best || (nearestToNext ? angle < bestAngle : angle > bestAngle)) best = far, bestAngle = angle;
        }
    }
    return best;
}

double AdjacencyCorner::outwardAngle(const PlanePoint& direction) const
{
    if (length(direction) <= m_index.tolerance()) return -1;
    if (alongSide(direction, m_toNext) || alongSide(direction, m_toPrevious)) return -1;
    const double angle = m_clockwise ? turn(m_toNext, direction) : m_outside - turn(m_toPrevious, direction);
    return angle > kAngleMargin && angle < m_outside - kAngleMargin ? angle : -1;
}

// A direction whose far end lies within twice the tolerance of a side's line, ahead of the
// corner, runs along that side rather than away from the parcel.
bool AdjacencyCorner::alongSide(const PlanePoint& direction, const PlanePoint& side) const
{
    const double sideLength = length(side);
    if (sideLength == 0) return false;
    const double across = std::abs(side.x * direction.y - side.y * direction.x) / sideLength;
    return across <= 2 * m_index.tolerance() && side.x * direction.x + side.y * direction.y > 0;
}

PlanePoint AdjacencyCorner::bisectorPoint() const
{
    const PlanePoint& from = m_clockwise ? m_toNext : m_toPrevious;
    const double fromLength = length(from);
    if (fromLength == 0) return m_at;
    const double angle = std::atan2(from.y, from.x) + m_outside / 2;
    const double distance = (length(m_toNext) + length(m_toPrevious)) / 2;
    return {m_at.x + distance * std::cos(angle), m_at.y + distance * std::sin(angle)};
}
