#include "geometry/clsGeomUtil.h"

#include <cmath>

#include "geometry/mdlGeometry.h"

double clsGeomUtil::shoelaceSum(std::span<const double> x, std::span<const double> y)
{
    const size_t n = x.size();
    if (n == 0 || y.size() != n) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const size_t next = (i + 1) % n;
        sum += x[i] * y[next] - x[next] * y[i];
    }
    return sum;
}

bool clsGeomUtil::IsClockwise(std::span<const double> x, std::span<const double> y) const
{
    if (x.size() < 3) return false;
    return shoelaceSum(x, y) < 0;
}

double clsGeomUtil::PolygonArea(std::span<const double> x, std::span<const double> y) const
{
    return std::fabs(shoelaceSum(x, y)) / 2.0;
}

double clsGeomUtil::VertexAngle(const std::array<double, 3>& vertex, const std::array<double, 3>& first,
                                const std::array<double, 3>& second) const
{
    return mdlGeometry::AngleThreePoints(vertex[0], vertex[1], first[0], first[1], second[0], second[1]);
}
