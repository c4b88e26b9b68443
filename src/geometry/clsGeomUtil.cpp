/*
 * Orientation, area and vertex angles for rings given as coordinate arrays; the work is done by
 * PolygonMeasure and mdlGeometry.
 */
#include "geometry/clsGeomUtil.h"

#include "geometry/mdlGeometry.h"
#include "platform/plane/PolygonMeasure.h"

bool clsGeomUtil::IsClockwise(std::span<const double> x, std::span<const double> y) const
{
    if (x.size() < 3) return false;
    // Only the sign of the doubled area matters here, so it is never halved.
    return PolygonMeasure::twiceSignedArea(x, y) < 0;
}

double clsGeomUtil::PolygonArea(std::span<const double> x, std::span<const double> y) const
{
    return PolygonMeasure::area(x, y);
}

double clsGeomUtil::VertexAngle(const std::array<double, 3>& vertex, const std::array<double, 3>& first,
                                const std::array<double, 3>& second) const
{
    return mdlGeometry::AngleThreePoints(vertex[0], vertex[1], first[0], first[1], second[0], second[1]);
}
