/*
 * Area by a fan of triangles about the first vertex, and perimeter with the closing side.
 */
#include "platform/plane/PolygonMeasure.h"

#include <cmath>

namespace PolygonMeasure {

double twiceSignedArea(std::span<const double> x, std::span<const double> y)
{
    const size_t n = x.size();
    if (n < 3 || y.size() != n) return 0.0;
    double sum = 0.0;
    // For the unit square (0,0), (1,0), (1,1), (0,1), i = 1 adds 1 and i = 2 adds 1, so twice the
    // area is 2.
    for (size_t i = 1; i + 1 < n; ++i)
        sum += (x[i] - x[0]) * (y[i + 1] - y[0]) - (x[i + 1] - x[0]) * (y[i] - y[0]);
    return sum;
}

double area(std::span<const double> x, std::span<const double> y)
{
    return std::fabs(twiceSignedArea(x, y)) / 2.0;
}

double perimeter(std::span<const double> x, std::span<const double> y)
{
    const size_t n = x.size();
    if (n == 0) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i + 1 < n; ++i) sum += std::hypot(x[i + 1] - x[i], y[i + 1] - y[i]);
    // Added even when the last vertex repeats the first; that side is then of zero length.
    return sum + std::hypot(x[0] - x[n - 1], y[0] - y[n - 1]);
}

}  // namespace PolygonMeasure
