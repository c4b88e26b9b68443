#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/PlanePoint.h"

// A grid over the segments of many contours, so that the segments near a place are found
// without testing every one. A segment is filed under every cell that its path, widened by
// the margin, crosses; a long segment costs cells along its path, not over its box.
class SegmentGrid {
public:
    struct Segment {
        PlanePoint a;
        PlanePoint b;
    };

    // margin: how far from a segment a place may lie and still find it.
    SegmentGrid(std::span<const Segment> segments, double margin);

    // The positions (in the span given) of the segments that may come within the margin of
    // the box, ascending, each once: a superset that the caller tests.
    void near(double minX, double minY, double maxX, double maxY, std::vector<int>& out) const;

private:
    struct CellRange {
        int first;
        int last;
    };
    void chooseCells(std::span<const Segment> segments);
    int columnOf(double x) const;
    int rowOf(double y) const;
    // The rows the segment, widened by the margin, crosses within one column of cells.
    CellRange rowsInColumn(const Segment& s, int column) const;
    template <typename Visit>
    void forEachCell(const Segment& s, Visit visit) const;

    double m_margin;
    double m_originX = 0.0;
    double m_originY = 0.0;
    double m_cell = 1.0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::uint32_t> m_start;  // per cell its first entry in m_items; one more at the end
    std::vector<int> m_items;
};
