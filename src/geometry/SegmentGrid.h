#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/PlanePoint.h"

// A grid over the segments of many contours, so that the segments near a place or a path
// are found without testing every one. A segment is filed under every cell its path,
// widened by the margin, crosses, and a query visits the cells its own path crosses: a
// long segment costs cells along it, not over its box, and empty cells cost nothing.
class SegmentGrid {
public:
    struct Segment {
        PlanePoint a;
        PlanePoint b;
    };

    // margin: how far from a segment a place may lie and still find it.
    SegmentGrid(std::span<const Segment> segments, double margin);

    // The positions (in the span given) of the segments that may come within the margin of
    // a point of the path from a to b (a place when a is b), ascending, each once: a
    // superset that the caller tests.
    void near(const PlanePoint& a, const PlanePoint& b, std::vector<int>& out) const;

private:
    using Cell = std::int64_t;
    struct Rows {
        Cell first;
        Cell last;
    };
    Cell cellOf(double v) const;
    // The rows the path, widened by `widen`, crosses within one column of cells.
    Rows rowsInColumn(const Segment& s, Cell column, double widen) const;
    template <typename Visit>
    void forEachCell(const Segment& s, double widen, Visit visit) const;

    double m_margin;
    double m_cell = 1.0;
    std::vector<std::uint64_t> m_keys;   // the cells holding segments, ascending
    std::vector<std::uint32_t> m_start;  // per cell its first entry in m_items; one more at the end
    std::vector<int> m_items;
};
