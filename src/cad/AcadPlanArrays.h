#pragma once

#include <vector>

// Vertex arrays of a plan on the sheet.
namespace mdlAcad {

// The closed vertex array of the contour x/y (world metres, every entry a vertex) through
// the sheet transform at the scale: x, y, 0 for each vertex and once more for the first;
// empty for an empty contour. A y list shorter than the x list is refused.
std::vector<double> KoorToArrayPlan(const std::vector<double>& x, const std::vector<double>& y, double scale);

}  // namespace mdlAcad
