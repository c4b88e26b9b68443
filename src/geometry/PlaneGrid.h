#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "geometry/PlanePoint.h"

// A hash grid over the points of a pool, so that the points near a side or near a place
// are found without testing every point. Within a cell points keep pool order.
class PlaneGrid {
public:
    // `cellSize` 0 picks a size from the points' spread (about two points a cell).
    explicit PlaneGrid(std::span<const PlanePoint> points, double cellSize = 0.0);

    // Every point in the axis-parallel box (bounds included), in no particular order.
    void forEachInBox(double minX, double minY, double maxX, double maxY, const std::function<void(int)>& visit) const;

    // Every point that may lie within `across` metres of the line through p1 and p2,
    // measured along the northing, inside the segment's box (a superset: callers test).
    void forEachNearSegment(const PlanePoint& p1, const PlanePoint& p2, double across,
                            const std::function<void(int)>& visit) const;

    std::span<const PlanePoint> points() const { return m_points; }

private:
    std::int64_t cellOf(double v) const;
    void visitCell(std::int64_t column, std::int64_t row, const std::function<void(int)>& visit) const;
    void visitColumnRange(std::int64_t column, double minY, double maxY, const std::function<void(int)>& visit) const;

    std::span<const PlanePoint> m_points;
    double m_cellSize = 1.0;
    std::vector<int> m_order;  // point positions grouped by cell, pool order inside a cell
    std::unordered_map<std::uint64_t, std::pair<std::uint32_t, std::uint32_t>> m_cells;  // cell -> [begin, end)
};
