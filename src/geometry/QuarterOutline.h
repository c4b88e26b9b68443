#pragma once

#include <optional>
#include <span>
#include <vector>

#include "geometry/PlanePoint.h"
#include "geometry/PointNet.h"

// The outer boundary of the parcels, walked through their point net: from the
// northernmost linked point, always along the first side met when turning clockwise
// from the way back, so the outside stays on the left and the walk runs clockwise.
class QuarterOutline {
public:
    struct Trace {
        std::vector<int> ring;  // pool positions in boundary order, the start not repeated
        bool closed = false;    // false: the walk could not come back to its first side
    };

    QuarterOutline(std::span<const PlanePoint> points, const PointNet& net);

    // The northernmost point that has a neighbour other than itself, the first in pool
    // order among equals; none when no point is linked.
    std::optional<int> findStart() const;

    // Walks the boundary from `start`. A point where parcels touch is passed as often as
    // the boundary passes it; the walk ends when it would repeat its first side. A dead
    // end (a point whose only neighbour is where the walk came from) is walked back.
    Trace trace(int start) const;

private:
    int nextPoint(int current, const PlanePoint& previous, int previousIndex) const;

    std::span<const PlanePoint> m_points;
    const PointNet& m_net;
};
