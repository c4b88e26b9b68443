/*
 * Helpers on a contour's easting and northing arrays: reversing their vertex order, the plane
 * distance between two points, and picking the vertex that anchors a drawing.
 */
#include "geometry/clsArrayUtil.h"

#include <algorithm>
#include <cmath>

void clsArrayUtil::ReverseXY(std::vector<double>& x, std::vector<double>& y) const
{
    std::reverse(x.begin(), x.end());
    std::reverse(y.begin(), y.end());
}

double clsArrayUtil::PointDistance(double x1, double y1, double x2, double y2) const
{
    return std::hypot(x2 - x1, y2 - y1);
}

int clsArrayUtil::ReferenceVertex(std::span<const double> x, std::span<const double> y) const
{
    if (x.empty() || x.size() != y.size()) return -1;
    size_t best = 0;
    // Example: x {3, 1, 1} and y {0, 5, 2} give 2, the lower of the two westernmost vertices.
    for (size_t i = 1; i < x.size(); ++i)
        if (x[i] < x[best] || (x[i] == x[best] && y[i] < y[best])) best = i;
    return static_cast<int>(best);
}
