#include "geometry/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells per segment the grid aims at, at most: a few, so a query looks at few segments.
constexpr double kCellsPerSegment = 4.0;

struct Extent {
    double minX, minY, maxX, maxY;
};

Extent extentOf(std::span<const SegmentGrid::Segment> segments)
{
    Extent e{segments[0].a.x, segments[0].a.y, segments[0].a.x, segments[0].a.y};
    for (const auto& s : segments) {
        for (const PlanePoint& p : {s.a, s.b}) {
            e.minX = std::min(e.minX, p.x);
            e.minY = std::min(e.minY, p.y);
            e.maxX = std::max(e.maxX, p.x);
            e.maxY = std::max(e.maxY, p.y);
        }
    }
    return e;
}

double meanSpan(std::span<const SegmentGrid::Segment> segments)
{
    double sum = 0.0;
    for (const auto& s : segments) sum += std::max(std::abs(s.b.x - s.a.x), std::abs(s.b.y - s.a.y));
    return sum / static_cast<double>(segments.size());
}

}  // namespace

SegmentGrid::SegmentGrid(std::span<const Segment> segments, double margin)
    : m_margin(margin)
{
    if (segments.empty()) return;
    chooseCells(segments);
    std::vector<std::uint32_t> counts(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows) + 1, 0);
    for (const Segment& s : segments) forEachCell(s, [&](size_t cell) { ++counts[cell + 1]; });
    for (size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
    m_start = counts;
    m_items.resize(counts.back());
    for (size_t i = 0; i < segments.size(); ++i)
        forEachCell(segments[i], [&](size_t cell) { m_items[counts[cell]++] = static_cast<int>(i); });
}

void SegmentGrid::chooseCells(std::span<const Segment> segments)
{
    const Extent e = extentOf(segments);
    m_originX = e.minX - m_margin;
    m_originY = e.minY - m_margin;
    const double width = e.maxX - e.minX + 2 * m_margin;
    const double height = e.maxY - e.minY + 2 * m_margin;
    const double fewest = std::sqrt(width * height / (kCellsPerSegment * static_cast<double>(segments.size())));
    // A side of the grid of no more cells than it files segments keeps far-flung contours cheap.
    const double longest = kCellsPerSegment * static_cast<double>(segments.size()) + 1024;
    m_cell = std::max({meanSpan(segments) + 2 * m_margin, fewest, width / longest, height / longest, 1e-6});
    m_columns = static_cast<int>(width / m_cell) + 1;
    m_rows = static_cast<int>(height / m_cell) + 1;
}

int SegmentGrid::columnOf(double x) const
{
    return std::clamp(static_cast<int>(std::floor((x - m_originX) / m_cell)), 0, m_columns - 1);
}

int SegmentGrid::rowOf(double y) const
{
    return std::clamp(static_cast<int>(std::floor((y - m_originY) / m_cell)), 0, m_rows - 1);
}

SegmentGrid::CellRange SegmentGrid::rowsInColumn(const Segment& s, int column) const
{
    const double segMinX = std::min(s.a.x, s.b.x), segMaxX = std::max(s.a.x, s.b.x);
    const double stripMinX = m_originX + column * m_cell - m_margin;
    const double stripMaxX = stripMinX + m_cell + 2 * m_margin;
    double y0 = s.a.y, y1 = s.b.y;
    if (segMaxX - segMinX > 0) {
        const auto yAt = [&](double x) { return s.a.y + (std::clamp(x, segMinX, segMaxX) - s.a.x) * (s.b.y - s.a.y) / (s.b.x - s.a.x); };
        y0 = yAt(stripMinX);
        y1 = yAt(stripMaxX);
    }
    return {rowOf(std::min(y0, y1) - m_margin), rowOf(std::max(y0, y1) + m_margin)};
}

template <typename Visit>
void SegmentGrid::forEachCell(const Segment& s, Visit visit) const
{
    const int lastColumn = columnOf(std::max(s.a.x, s.b.x) + m_margin);
    for (int column = columnOf(std::min(s.a.x, s.b.x) - m_margin); column <= lastColumn; ++column) {
        const CellRange rows = rowsInColumn(s, column);
        for (int row = rows.first; row <= rows.last; ++row)
            visit(static_cast<size_t>(row) * static_cast<size_t>(m_columns) + static_cast<size_t>(column));
    }
}

void SegmentGrid::near(double minX, double minY, double maxX, double maxY, std::vector<int>& out) const
{
    out.clear();
    if (m_items.empty()) return;
    const int firstRow = rowOf(minY), lastRow = rowOf(maxY);
    const int firstColumn = columnOf(minX), lastColumn = columnOf(maxX);
    for (int row = firstRow; row <= lastRow; ++row) {
        const size_t base = static_cast<size_t>(row) * static_cast<size_t>(m_columns);
        for (size_t cell = base + size_t(firstColumn); cell <= base + size_t(lastColumn); ++cell)
            out.insert(out.end(), m_items.begin() + m_start[cell], m_items.begin() + m_start[cell + 1]);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
