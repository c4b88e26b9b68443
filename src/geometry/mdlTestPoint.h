#pragma once

#include "geometry/PlaneGrid.h"

// The point analysis: points lying on foreign contour sides and near-duplicate points.
namespace mdlTestPoint {

// True when some point of the grid lies at a distance d from (x, y) with 0 < d < 0.01 m;
// points at exactly the same place do not count.
bool NearPointExists(const PlaneGrid& grid, double x, double y);

}  // namespace mdlTestPoint
