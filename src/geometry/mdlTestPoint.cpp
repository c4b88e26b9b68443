#include "geometry/mdlTestPoint.h"

#include <cmath>

namespace mdlTestPoint {

namespace {
constexpr double kNearDistance = 0.01;
}

bool NearPointExists(const PlaneGrid& grid, double x, double y)
{
    bool found = false;
    const auto points = grid.points();
    grid.forEachInBox(x - kNearDistance, y - kNearDistance, x + kNearDistance, y + kNearDistance, [&](int i) {
        const PlanePoint& q = points[static_cast<size_t>(i)];
        const double d = std::sqrt(std::fabs((q.x - x) * (q.x - x) + (q.y - y) * (q.y - y)));
        if (d != 0.0 && d < kNearDistance) found = true;
    });
    return found;
}

}  // namespace mdlTestPoint
