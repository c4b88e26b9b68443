/*
 * Cuts every contour of the table into sides, each tagged with its 1-based column, and builds a
 * segment grid over all of them with a cell size of twice the table's tolerance. near() asks that
 * grid for candidate side ids and then drops those of the skipped column.
 */
#include "cad/stateact/AdjacencyIndex.h"

#include <algorithm>

AdjacencyIndex::AdjacencyIndex(std::shared_ptr<const ContourTable> table)
    : m_table(std::move(table))
{
    const auto& columns = m_table->columns;
    for (size_t i = 0; i < columns.size(); ++i)
        addContour(columns[i], static_cast<int>(i) + 1, static_cast<int>(i) < m_table->ringCount);
    m_grid = std::make_unique<SegmentGrid>(m_sides, 2 * m_table->tolerance);
}

void AdjacencyIndex::addContour(const ContourColumn& contour, int column, bool closed)
{
    const size_t n = std::min(contour.x.size(), contour.y.size());
    // A ring of n > 2 vertices gets n sides, the last joining back to vertex 0; anything else gets
    // n − 1 (an open line of 3 vertices gives 2, one vertex gives 0).
    const size_t sides = closed && n > 2 ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < sides; ++i) {
        const size_t j = (i + 1) % n;
        const SegmentGrid::Segment side{{contour.x[i], contour.y[i]}, {contour.x[j], contour.y[j]}};
        if (side.a == side.b) continue;
        // Both lists grow together, so one index names a side and its column.
        m_sides.push_back(side);
        m_columns.push_back(column);
    }
}

void AdjacencyIndex::near(const PlanePoint& a, const PlanePoint& b, int skipColumn, std::vector<int>& out) const
{
    m_grid->near(a, b, out);
    std::erase_if(out, [&](int id) { return column(id) == skipColumn; });
}
