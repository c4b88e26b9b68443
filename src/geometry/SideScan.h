#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "geometry/PlanePoint.h"
#include "geometry/PlaneGrid.h"

// Finds the pool points that lie on the sides of a contour without being its vertices,
// through a spatial index of the pool. A contour is a ring of pool positions; the side
// test is mdlGeomKv::PrinadlPointOtr with the given tolerance. A contour holding -1 (a
// key without a point) is not scanned.
class SideScan {
public:
    SideScan(std::span<const PlanePoint> points, double tolerance);

    // The ring with every candidate point inserted into the side it lies on, as the
    // correction does it: the lowest side first, on a side the first candidate in pool
    // order, which splits the side, the part before it scanned first; no point twice.
    std::optional<std::vector<int>> corrected(std::span<const int> ring);

    // The candidate points lying on any side of the ring, in pool order; the ring stays.
    std::optional<std::vector<int>> pointsOnSides(std::span<const int> ring);

    const PlaneGrid& grid() const { return m_grid; }

private:
    bool beginContour(std::span<const int> ring);
    bool isCandidate(int point) const { return m_excluded[static_cast<size_t>(point)] != m_serial; }
    void exclude(int point) { m_excluded[static_cast<size_t>(point)] = m_serial; }
    // The candidates on the side from point a to point b, in any order.
    std::vector<int> candidatesOn(int a, int b) const;
    int firstCandidateOn(int a, int b) const;
    void insertOnSide(int a, int b, std::vector<int>& out);

    std::span<const PlanePoint> m_points;
    double m_tolerance;
    PlaneGrid m_grid;
    std::vector<std::uint32_t> m_excluded;  // == m_serial: not a candidate for this contour
    std::uint32_t m_serial = 0;
};
