#include "platform/plane/CoordinateUnits.h"

#include <memory>
#include <proj.h>

namespace {

struct ContextFree {
    void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct ObjectFree {
    void operator()(PJ* object) const { proj_destroy(object); }
};
using Context = std::unique_ptr<PJ_CONTEXT, ContextFree>;
using Object = std::unique_ptr<PJ, ObjectFree>;

// The system the coordinates' eastings and northings are on: a bound system's source, a
// compound system's horizontal part, any other system itself.
Object horizontal(PJ_CONTEXT* context, Object crs)
{
    if (!crs) return crs;
    switch (proj_get_type(crs.get())) {
    case PJ_TYPE_BOUND_CRS: return horizontal(context, Object(proj_get_source_crs(context, crs.get())));
    case PJ_TYPE_COMPOUND_CRS: return horizontal(context, Object(proj_crs_get_sub_crs(context, crs.get(), 0)));
    default: return crs;
    }
}

// The metres per radian along the equator of the system's ellipsoid: its semi-major axis.
std::optional<double> equatorRadius(PJ_CONTEXT* context, const PJ& crs)
{
    const Object ellipsoid(proj_get_ellipsoid(context, &crs));
    double semiMajor = 0;
    if (!ellipsoid || !proj_ellipsoid_get_parameters(context, ellipsoid.get(), &semiMajor, nullptr, nullptr, nullptr))
        return std::nullopt;
    return semiMajor;
}

}  // namespace

namespace CoordinateUnits {

std::optional<double> ofWkt(const QByteArray& wkt)
{
    const Context context(proj_context_create());
    proj_log_level(context.get(), PJ_LOG_NONE);
    const Object crs = horizontal(
        context.get(), Object(proj_create_from_wkt(context.get(), wkt.constData(), nullptr, nullptr, nullptr)));
    const Object system(crs ? proj_crs_get_coordinate_system(context.get(), crs.get()) : nullptr);
    double factor = 0;  // metres, or radians, per unit
    if (!system ||
        !proj_cs_get_axis_info(context.get(), system.get(), 0, nullptr, nullptr, nullptr, &factor, nullptr, nullptr,
                               nullptr) ||
        !(factor > 0))
        return std::nullopt;
    if (proj_cs_get_type(context.get(), system.get()) != PJ_CS_TYPE_ELLIPSOIDAL) return factor;
    const std::optional<double> radius = equatorRadius(context.get(), *crs);
    if (!radius) return std::nullopt;
    return *radius * factor;
}

double ofRange(double west, double south, double east, double north)
{
    const bool lonLat = west >= -180 && east <= 180 && south >= -90 && north <= 90;
    const bool country = east - west <= LargestDegrees && north - south <= LargestDegrees;
    return lonLat && country ? MetresPerDegree : 1.0;
}

}  // namespace CoordinateUnits
