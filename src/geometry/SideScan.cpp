#include "geometry/SideScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/mdlGeomKv.h"

namespace {
// How far from the segment's line, along the northing, a point can still pass the side
// test: the test's bound divided by the easting extent, plus what rounding can add to the
// large products of the line equation.
double acrossTolerance(const PlanePoint& p1, const PlanePoint& p2, double tolerance)
{
    const double a = std::fabs(p2.y - p1.y);
    const double b = std::fabs(p1.x - p2.x);
    if (b == 0.0) return std::numeric_limits<double>::infinity();
    const double largest = std::max(std::fabs(p1.x), std::fabs(p2.x)) * a + std::max(std::fabs(p1.y), std::fabs(p2.y)) * b +
                           std::fabs(p2.x * p1.y) + std::fabs(p2.y * p1.x);
    const double rounding = 8 * std::numeric_limits<double>::epsilon() * largest;
    return (tolerance + rounding) / b + 1e-9;
}
}  // namespace

SideScan::SideScan(std::span<const PlanePoint> points, double tolerance)
    : m_points(points)
    , m_tolerance(tolerance)
    , m_grid(points)
    , m_excluded(points.size(), 0)
{
}

bool SideScan::beginContour(std::span<const int> ring)
{
    const int count = static_cast<int>(m_points.size());
    if (std::any_of(ring.begin(), ring.end(), [count](int p) { return p < 0 || p >= count; })) return false;
    ++m_serial;
    if (m_serial == 0) {  // the counter wrapped: forget every old mark
        std::fill(m_excluded.begin(), m_excluded.end(), 0);
        m_serial = 1;
    }
    for (int p : ring) exclude(p);
    return true;
}

std::vector<int> SideScan::candidatesOn(int a, int b) const
{
    std::vector<int> found;
    const PlanePoint& p1 = m_points[static_cast<size_t>(a)];
    const PlanePoint& p2 = m_points[static_cast<size_t>(b)];
    m_grid.forEachNearSegment(p1, p2, acrossTolerance(p1, p2, m_tolerance), [&](int c) {
        if (!isCandidate(c)) return;
        const PlanePoint& q = m_points[static_cast<size_t>(c)];
        if (mdlGeomKv::PrinadlPointOtr(p1, p2, q.x, q.y, m_tolerance)) found.push_back(c);
    });
    return found;
}

int SideScan::firstCandidateOn(int a, int b) const
{
    const std::vector<int> found = candidatesOn(a, b);
    return found.empty() ? -1 : *std::min_element(found.begin(), found.end());
}

void SideScan::insertOnSide(int a, int b, std::vector<int>& out)
{
    // Each found point splits its side; the part before it is finished first. An explicit
    // stack keeps long runs of points on one side off the call stack.
    struct Step {
        int from;
        int to;
        bool emitOnly;  // true: `from` is a found point to append
    };
    std::vector<Step> pending{{a, b, false}};
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        if (step.emitOnly) {
            out.push_back(step.from);
            continue;
        }
        const int c = firstCandidateOn(step.from, step.to);
        if (c < 0) continue;
        exclude(c);
        pending.push_back({c, step.to, false});
        pending.push_back({c, c, true});
        pending.push_back({step.from, c, false});
    }
}

std::optional<std::vector<int>> SideScan::corrected(std::span<const int> ring)
{
    if (!beginContour(ring)) return std::nullopt;
    std::vector<int> out;
    out.reserve(ring.size());
    for (size_t k = 0; k < ring.size(); ++k) {
        out.push_back(ring[k]);
        insertOnSide(ring[k], ring[(k + 1) % ring.size()], out);
    }
    return out;
}

std::optional<std::vector<int>> SideScan::pointsOnSides(std::span<const int> ring)
{
    if (!beginContour(ring)) return std::nullopt;
    std::vector<int> marked;
    for (size_t k = 0; k < ring.size(); ++k) {
        for (int c : candidatesOn(ring[k], ring[(k + 1) % ring.size()])) {
            exclude(c);
            marked.push_back(c);
        }
    }
    std::sort(marked.begin(), marked.end());
    return marked;
}
