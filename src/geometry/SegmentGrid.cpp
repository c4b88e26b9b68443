/*
 * Indexes segments in a sorted cell table. Each segment is filed under every cell its
 * margin-widened path crosses, and the (cell, segment) pairs are sorted. Three flat arrays follow:
 * keys, run starts and segment positions. near walks the query path's own cells and
 * binary-searches each key. Cells are the mean larger extent of a segment plus twice the margin.
 */
#include "geometry/SegmentGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

std::uint64_t cellKey(std::int64_t column, std::int64_t row)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) | static_cast<std::uint32_t>(row);
}

// Cells about as wide as a segment reaches: most segments fill one or two of them.
double cellSizeFor(std::span<const SegmentGrid::Segment> segments, double margin)
{
    double sum = 0.0;
    for (const auto& s : segments) sum += std::max(std::abs(s.b.x - s.a.x), std::abs(s.b.y - s.a.y));
    // Segments reaching 4 m and 6 m with margin 0.5 give 5 + 1 = 6 m cells. With no segments, the
    // size is twice the margin, but never below 1e-6.
    return std::max(sum / static_cast<double>(std::max<size_t>(segments.size(), 1)) + 2 * margin, 1e-6);
}

}  // namespace

SegmentGrid::SegmentGrid(std::span<const Segment> segments, double margin)
    : m_margin(margin)
    , m_cell(cellSizeFor(segments, margin))
{
    std::vector<std::pair<std::uint64_t, int>> filed;
    filed.reserve(segments.size() * 3);
    for (size_t i = 0; i < segments.size(); ++i)
        forEachCell(segments[i], m_margin, [&](std::uint64_t key) { filed.emplace_back(key, static_cast<int>(i)); });
    std::sort(filed.begin(), filed.end());
    m_items.reserve(filed.size());
    for (size_t i = 0; i < filed.size(); ++i) {
        if (i == 0 || filed[i].first != filed[i - 1].first) {
            m_keys.push_back(filed[i].first);
            m_start.push_back(static_cast<std::uint32_t>(i));
        }
        m_items.push_back(filed[i].second);
    }
    // The closing entry makes m_start[cell + 1] the end of every cell, including the last.
    m_start.push_back(static_cast<std::uint32_t>(m_items.size()));
}

SegmentGrid::Cell SegmentGrid::cellOf(double v) const
{
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<Cell>(std::clamp(std::floor(v / m_cell), -limit, limit));
}

SegmentGrid::Rows SegmentGrid::rowsInColumn(const Segment& s, Cell column, double widen) const
{
    const double minX = std::min(s.a.x, s.b.x), maxX = std::max(s.a.x, s.b.x);
    double y0 = s.a.y, y1 = s.b.y;
    // A segment of constant easting keeps its full northing range. Otherwise the line is evaluated
    // at the strip's edges, clamped to the segment's ends, so rows beyond the segment are not
    // visited.
    if (maxX > minX) {
        const double stripMinX = static_cast<double>(column) * m_cell - widen;
        const double stripMaxX = stripMinX + m_cell + 2 * widen;
        const double slope = (s.b.y - s.a.y) / (s.b.x - s.a.x);
        y0 = s.a.y + (std::clamp(stripMinX, minX, maxX) - s.a.x) * slope;
        y1 = s.a.y + (std::clamp(stripMaxX, minX, maxX) - s.a.x) * slope;
    }
    return {cellOf(std::min(y0, y1) - widen), cellOf(std::max(y0, y1) + widen)};
}

template <typename Visit>
void SegmentGrid::forEachCell(const Segment& s, double widen, Visit visit) const
{
    const Cell lastColumn = cellOf(std::max(s.a.x, s.b.x) + widen);
    for (Cell column = cellOf(std::min(s.a.x, s.b.x) - widen); column <= lastColumn; ++column) {
        const Rows rows = rowsInColumn(s, column, widen);
        for (Cell row = rows.first; row <= rows.last; ++row) visit(cellKey(column, row));
    }
}

void SegmentGrid::near(const PlanePoint& a, const PlanePoint& b, std::vector<int>& out) const
{
    out.clear();
    // The query path is not widened, since the margin was already added when filing.
    forEachCell({a, b}, 0.0, [&](std::uint64_t key) {
        const auto found = std::lower_bound(m_keys.begin(), m_keys.end(), key);
        if (found == m_keys.end() || *found != key) return;
        const size_t cell = static_cast<size_t>(found - m_keys.begin());
        out.insert(out.end(), m_items.begin() + m_start[cell], m_items.begin() + m_start[cell + 1]);
    });
    // A segment filed in several visited cells is collected once per cell, and sorting then unique
    // leave each position once, ascending.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
