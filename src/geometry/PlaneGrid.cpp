/*
 * Indexes a span of points in a hash grid. Each point gets a cell key, and the positions are
 * sorted by key, so each cell owns one contiguous run of m_order, stored as [begin, end) in
 * m_cells. Queries turn a box or a segment's strip into columns and, per column, a row range, then
 * visit every position of each occupied cell. The span is only a view, so the points must outlive
 * the grid and stay unchanged.
 */
#include "geometry/PlaneGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Ranges are widened by this much so that points on a cell border are not missed.
constexpr double kMargin = 1e-6;
// Packs the low 32 bits of column and row into one key. cellOf clamps cells to the int32 range, so
// the truncation keeps distinct cells apart.
std::uint64_t cellKey(std::int64_t column, std::int64_t row)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) | static_cast<std::uint32_t>(row);
}

double chooseCellSize(std::span<const PlanePoint> points)
{
    if (points.empty()) return 1.0;
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const PlanePoint& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Each extent is floored at 1 mm so collinear or coincident points still give an area. A size
    // of sqrt(2·area/n) gives about two points a cell: 100 points over 100×50 m give sqrt(100) =
    // 10 m.
    const double area = std::max(maxX - minX, 1e-3) * std::max(maxY - minY, 1e-3);
    return std::max(std::sqrt(2.0 * area / static_cast<double>(points.size())), 1e-3);
}
}  // namespace

PlaneGrid::PlaneGrid(std::span<const PlanePoint> points, double cellSize)
    : m_points(points)
    , m_cellSize(cellSize > 0 ? cellSize : chooseCellSize(points))
{
    std::vector<std::pair<std::uint64_t, int>> keyed;
    keyed.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        keyed.emplace_back(cellKey(cellOf(points[i].x), cellOf(points[i].y)), static_cast<int>(i));
    // Pairs sort by key and then by position, which keeps pool order inside a cell.
    std::sort(keyed.begin(), keyed.end());
    m_order.reserve(keyed.size());
    m_cells.reserve(keyed.size());
    for (size_t i = 0; i < keyed.size(); ++i) {
        // A new key opens a cell at i, and every entry then moves that cell's end past itself.
        if (i == 0 || keyed[i].first != keyed[i - 1].first)
            m_cells[keyed[i].first] = {static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i)};
        m_order.push_back(keyed[i].second);
        m_cells[keyed[i].first].second = static_cast<std::uint32_t>(i + 1);
    }
}

std::int64_t PlaneGrid::cellOf(double v) const
{
    // Clamping before the conversion maps huge coordinates to the outermost cell instead of
    // overflowing the integer.
    const double cell = std::floor(v / m_cellSize);
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int64_t>(std::clamp(cell, -limit, limit));
}

void PlaneGrid::visitCell(std::int64_t column, std::int64_t row, const std::function<void(int)>& visit) const
{
    const auto found = m_cells.find(cellKey(column, row));
    if (found == m_cells.end()) return;
    for (std::uint32_t i = found->second.first; i < found->second.second; ++i) visit(m_order[i]);
}

void PlaneGrid::visitColumnRange(std::int64_t column, double minY, double maxY, const std::function<void(int)>& visit) const
{
    const std::int64_t lastRow = cellOf(maxY + kMargin);
    for (std::int64_t row = cellOf(minY - kMargin); row <= lastRow; ++row) visitCell(column, row, visit);
}

void PlaneGrid::forEachInBox(double minX, double minY, double maxX, double maxY, const std::function<void(int)>& visit) const
{
    if (m_points.empty()) return;
    const std::int64_t lastColumn = cellOf(maxX + kMargin);
    for (std::int64_t column = cellOf(minX - kMargin); column <= lastColumn; ++column)
        visitColumnRange(column, minY, maxY, visit);
}

void PlaneGrid::forEachNearSegment(const PlanePoint& p1, const PlanePoint& p2, double across,
                                   const std::function<void(int)>& visit) const
{
    if (m_points.empty()) return;
    const double minX = std::min(p1.x, p2.x), maxX = std::max(p1.x, p2.x);
    const double minY = std::min(p1.y, p2.y), maxY = std::max(p1.y, p2.y);
    // A side of constant easting has no slope, so its whole box is its path.
    if (p1.x == p2.x) {
        forEachInBox(minX, minY, maxX, maxY, visit);
        return;
    }
    const double slope = (p2.y - p1.y) / (p2.x - p1.x);
    const std::int64_t lastColumn = cellOf(maxX + kMargin);
    for (std::int64_t column = cellOf(minX - kMargin); column <= lastColumn; ++column) {
        // Per column, the segment's line is evaluated at the column's x-range clipped to the
        // segment. The northing span between, widened by `across` and cut to the segment's box,
        // gives the rows.
        const double left = std::max(minX, static_cast<double>(column) * m_cellSize - kMargin);
        const double right = std::min(maxX, static_cast<double>(column + 1) * m_cellSize + kMargin);
        const double yLeft = p1.y + (left - p1.x) * slope;
        const double yRight = p1.y + (right - p1.x) * slope;
        const double low = std::max(minY, std::min(yLeft, yRight) - across);
        const double high = std::min(maxY, std::max(yLeft, yRight) + across);
        if (low <= high) visitColumnRange(column, low, high, visit);
    }
}
