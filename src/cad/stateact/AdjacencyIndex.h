#pragma once

#include <memory>
#include <vector>

#include "cad/stateact/ContourTable.h"
#include "geometry/SegmentGrid.h"

// The sides of every contour of a contour table with a grid over them: the closing side of
// a ring included, an open line's ends left unjoined, sides of no length left out. Built
// once per table and kept while the calculator works on the same table.
class AdjacencyIndex {
public:
    explicit AdjacencyIndex(std::shared_ptr<const ContourTable> table);

    const std::shared_ptr<const ContourTable>& table() const { return m_table; }
    double tolerance() const { return m_table->tolerance; }

    // The sides that may come within twice the tolerance of a point of the path from a to b,
    // those of the column `skipColumn` (from 1) left out.
    void near(const PlanePoint& a, const PlanePoint& b, int skipColumn, std::vector<int>& out) const;

    const SegmentGrid::Segment& side(int id) const { return m_sides[static_cast<size_t>(id)]; }
    // The column (from 1) the side belongs to.
    int column(int id) const { return m_columns[static_cast<size_t>(id)]; }

private:
    void addContour(const ContourColumn& contour, int column, bool closed);

    std::shared_ptr<const ContourTable> m_table;
    std::vector<SegmentGrid::Segment> m_sides;
    std::vector<int> m_columns;
    std::unique_ptr<SegmentGrid> m_grid;
};
