#pragma once

#include <cstddef>
#include <span>
#include <vector>

// How the rings of one figure lie to one another, decided by GEOS's exact predicates (the
// engine GDAL asks the same questions of): the rings each ring lies in, or that two of them
// overlap.
//
// A ring lies in another when no point of it lies outside the other and their sides meet at
// single points at most (a corner on a side, or corners on each other). Two rings lie apart
// when their insides do not meet, though they may touch at a point or along a side. Any
// other two rings overlap, however their sides meet (crossing, running along each other, a
// corner on a side): so do two rings that lie each in the other, and a ring that lies in
// another but runs along its side for a stretch (the rings of a polygon, as simple features
// have them, meet at points only).
//
// Coordinates kept to a last digit leave a vertex meant to lie on another ring's side a
// little off it, to either side. Two rings that overlap are therefore looked at once more,
// each snapped to the other's vertices within the rounding allowance (GEOS's snapping: a
// vertex moves onto a vertex near it, a side bends through a vertex near it), and lie as
// they lie then; rings that still overlap overlap.
//
// Only rings whose extents share some area are held against each other (an STR tree), so
// a figure of thousands of rings costs its pairs of neighbours, however the rings lie.
class RingNesting {
public:
    // A ring's eastings and northings in order; a closing vertex that repeats the first may
    // be there or not. The ring must not cross itself and must have area.
    struct Ring {
        std::span<const double> x;
        std::span<const double> y;
    };

    // allowance: how far a vertex may lie off another ring's side and still be on it, in
    // the rings' units.
    RingNesting(const std::vector<Ring>& rings, double allowance);

    bool overlapping() const { return m_overlapping; }
    // The rings that ring lies in, by position; none once two rings overlap.
    const std::vector<std::size_t>& around(std::size_t ring) const { return m_around[ring]; }

private:
    std::vector<std::vector<std::size_t>> m_around;
    bool m_overlapping = false;
};
