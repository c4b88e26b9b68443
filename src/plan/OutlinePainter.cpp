/*
 * Gathers the bitmap positions of a contour's points and draws outlines that may lie far outside
 * the bitmap. An outline is first tested by its box: a box that misses the bitmap plus the pen
 * reach is skipped. A box that stays inside the wider guard is drawn as it is. Any other polygon
 * is cut by four passes, one per guard edge, and a polyline is cut segment by segment into runs.
 * The cut points live in m_pass and m_clipped, which the next call reuses, so a returned reference
 * holds only until then.
 */
#include "plan/OutlinePainter.h"

#include <QPainter>

#include "model/mPoint.h"

namespace {

// The widest pen of the plan (the quarter outline, 4 pixels) reaches this far beyond a line.
constexpr double kPenReach = 4;
// Cut lines run this far outside the bitmap, where no pen reaches into it.
constexpr double kGuardMargin = 16;

// The bitmap spans 0..side on both axes; for example, side 800 with margin 16 gives -16..816.
DeviceBox grown(int side, double margin)
{
    return DeviceBox{-margin, -margin, side + margin, side + margin};
}

QPointF crossingAtX(QPointF a, QPointF b, double x)
{
    // Fraction of the way from a to b where x is reached; clipPass calls it only when a and b lie
    // on different sides of x, so b.x() differs from a.x().
    const double t = (x - a.x()) / (b.x() - a.x());
    return {x, a.y() + t * (b.y() - a.y())};
}

QPointF crossingAtY(QPointF a, QPointF b, double y)
{
    const double t = (y - a.y()) / (b.y() - a.y());
    return {a.x() + t * (b.x() - a.x()), y};
}

// One pass of the polygon cut: keeps what lies on the inner side of one edge of the guard.
template <typename Inside, typename Crossing>
void clipPass(const std::vector<QPointF>& in, std::vector<QPointF>& out, Inside inside, Crossing crossing)
{
    out.clear();
    if (in.empty()) return;
    // Starting from the last vertex makes the closing edge (last to first) the first edge tested.
    QPointF previous = in.back();
    bool previousInside = inside(previous);
    for (const QPointF& current : in) {
        const bool currentInside = inside(current);
        // A crossing is emitted on each change of side, whether entering or leaving; going from
        // outside to inside yields the crossing and then the current vertex.
        if (currentInside != previousInside) out.push_back(crossing(previous, current));
        if (currentInside) out.push_back(current);
        previous = current;
        previousInside = currentInside;
    }
}

// Narrows [t0, t1] of a segment to where q * t <= r holds; false when nothing is left.
bool narrow(double q, double r, double& t0, double& t1)
{
    // A zero q means the segment runs parallel to this edge: it is kept whole when its start is on
    // the inner side (r >= 0) and dropped otherwise.
    if (q == 0) return r >= 0;
    const double t = r / q;
    // A negative q gives a lower bound on t. For the left edge, a.x = -100, minX = -16 and dx =
    // 200 give q = -200 and r = -84, so t0 becomes 0.42, which is x = -16.
    if (q < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
    } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
    }
    return true;
}

}  // namespace

void DeviceBox::add(QPointF point)
{
    // The default box has maxX -1 below minX 0, so the first point sets both ends on each axis.
    if (empty()) {
        minX = maxX = point.x();
        minY = maxY = point.y();
        return;
    }
    minX = std::min(minX, point.x());
    maxX = std::max(maxX, point.x());
    minY = std::min(minY, point.y());
    maxY = std::max(maxY, point.y());
}

// m_reach decides whether anything can show; m_guard is where outlines are cut, far enough out
// that a cut edge never paints into the bitmap.
OutlinePainter::OutlinePainter(int side)
    : m_reach(grown(side, kPenReach))
    , m_guard(grown(side, kGuardMargin))
{
}

DeviceBox OutlinePainter::gather(const std::vector<mPoint*>& points, std::vector<QPointF>& positions)
{
    positions.clear();
    DeviceBox box;
    for (const mPoint* point : points) {
        // Null points are skipped, so positions can be shorter than points.
        if (!point) continue;
        positions.push_back(point->xyPak);
        box.add(point->xyPak);
    }
    return box;
}

bool OutlinePainter::misses(const DeviceBox& box) const
{
    // An empty box counts as a miss, so an outline without any points draws nothing.
    return box.empty() || box.maxX < m_reach.minX || box.minX > m_reach.maxX || box.maxY < m_reach.minY ||
           box.minY > m_reach.maxY;
}

bool OutlinePainter::withinGuard(const DeviceBox& box) const
{
    return box.minX >= m_guard.minX && box.maxX <= m_guard.maxX && box.minY >= m_guard.minY &&
           box.maxY <= m_guard.maxY;
}

const std::vector<QPointF>& OutlinePainter::polygonOf(const std::vector<QPointF>& points, const DeviceBox& box)
{
    // Either the caller's own vector comes back, or m_clipped, which the next clip overwrites.
    if (withinGuard(box)) return points;
    clipPolygon(points);
    return m_clipped;
}

void OutlinePainter::drawPolygon(QPainter& painter, const std::vector<QPointF>& points, const DeviceBox& box)
{
    if (misses(box)) return;
    const std::vector<QPointF>& shown = polygonOf(points, box);
    painter.drawPolygon(shown.data(), int(shown.size()), Qt::OddEvenFill);
}

void OutlinePainter::clipPolygon(const std::vector<QPointF>& points)
{
    // Each pass reads the previous pass's output; alternating m_pass and m_clipped leaves the
    // final result in m_clipped.
    const DeviceBox& g = m_guard;
    clipPass(points, m_pass, [&](QPointF p) { return p.x() >= g.minX; },
             [&](QPointF a, QPointF b) { return crossingAtX(a, b, g.minX); });
    clipPass(m_pass, m_clipped, [&](QPointF p) { return p.x() <= g.maxX; },
             [&](QPointF a, QPointF b) { return crossingAtX(a, b, g.maxX); });
    clipPass(m_clipped, m_pass, [&](QPointF p) { return p.y() >= g.minY; },
             [&](QPointF a, QPointF b) { return crossingAtY(a, b, g.minY); });
    clipPass(m_pass, m_clipped, [&](QPointF p) { return p.y() <= g.maxY; },
             [&](QPointF a, QPointF b) { return crossingAtY(a, b, g.maxY); });
}

// A line that leaves the guard is drawn in runs: the vertices inside keep their joins.
void OutlinePainter::drawPolyline(QPainter& painter, const std::vector<QPointF>& points, const DeviceBox& box)
{
    if (points.size() < 2 || misses(box)) return;
    if (withinGuard(box)) {
        painter.drawPolyline(points.data(), int(points.size()));
        return;
    }
    // m_clipped holds the current run; flush draws it only when it has at least two points, then
    // starts a new run.
    m_clipped.clear();
    const auto flush = [&] {
        if (m_clipped.size() >= 2) painter.drawPolyline(m_clipped.data(), int(m_clipped.size()));
        m_clipped.clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF d = points[i] - a;
        double t0 = 0;
        double t1 = 1;
        const DeviceBox& g = m_guard;
        // One narrow call per guard edge shrinks [t0, t1]; a false result means the segment lies
        // wholly outside, so the open run ends.
        if (!(narrow(-d.x(), a.x() - g.minX, t0, t1) && narrow(d.x(), g.maxX - a.x(), t0, t1) &&
              narrow(-d.y(), a.y() - g.minY, t0, t1) && narrow(d.y(), g.maxY - a.y(), t0, t1))) {
            flush();
            continue;
        }
        // A segment that enters from outside (t0 > 0) starts a new run at its entry point.
        if (t0 > 0) flush();
        // When the run is already open, its last point is this segment's start, so the join is
        // drawn with the pen's round join.
        if (m_clipped.empty()) m_clipped.push_back(a + t0 * d);
        m_clipped.push_back(a + t1 * d);
        // A segment that leaves the guard (t1 < 1) closes its run at the exit point.
        if (t1 < 1) flush();
    }
    // Draws the run still open after the last segment.
    flush();
}
