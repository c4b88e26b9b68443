#include "platform/plane/RingShape.h"

#include <cstring>

#include "platform/plane/GeosContext.h"

namespace {

// What GEOS names a ring whose touches part its inside (lobes that meet at a vertex, a hole
// opened to the ring at two vertices). Allowed to touch itself, a ring is asked for crossings
// first, so GEOS names this only of a ring that does not cross itself.
constexpr const char* InsideParted = "Interior is disconnected";

}  // namespace

bool RingShape::crossesItself(std::span<const double> x, std::span<const double> y)
{
    const GeosContext& geos = GeosContext::ofThisThread();
    const GeosContext::Geometry polygon = geos.polygon(x, y);
    if (!polygon) return true;
    const GEOSContextHandle_t handle = geos.handle();
    char* reason = nullptr;
    GEOSGeometry* location = nullptr;
    const char valid = GEOSisValidDetail_r(handle, polygon.get(), GEOSVALID_ALLOW_SELFTOUCHING_RING_FORMING_HOLE,
                                           &reason, &location);
    const bool onlyTouching = valid == 1 || (valid == 0 && reason && std::strcmp(reason, InsideParted) == 0);
    GEOSFree_r(handle, reason);
    const GeosContext::Geometry whereFound = geos.own(location);  // not asked for; freed with it
    return !onlyTouching;
}

double RingShape::hullArea(std::span<const double> x, std::span<const double> y)
{
    const GeosContext& geos = GeosContext::ofThisThread();
    const GeosContext::Geometry polygon = geos.polygon(x, y);
    const GeosContext::Geometry hull = geos.own(polygon ? GEOSConvexHull_r(geos.handle(), polygon.get()) : nullptr);
    double area = 0;
    if (!hull || GEOSArea_r(geos.handle(), hull.get(), &area) != 1) return 0;
    return area;
}
