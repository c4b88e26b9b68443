/*
 * Reads the unit of a coordinate system's horizontal axes from WKT with PROJ. It also measures
 * where coordinates lie, so that coordinates without a system can be judged degrees or plane
 * lengths. PROJ objects are held by unique_ptrs that call PROJ's own release functions, all within
 * one context per call of ofWkt. An Extent starts inverted, so the first vertex taken sets all
 * four edges.
 */
#include "platform/plane/CoordinateUnits.h"

#include <algorithm>
#include <cmath>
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
    // Each step hands the child to a new Object, and the parent is freed when its argument goes
    // out of scope, so a bound system over a compound one unwraps fully.
    switch (proj_get_type(crs.get())) {
    case PJ_TYPE_BOUND_CRS: return horizontal(context, Object(proj_get_source_crs(context, crs.get())));
    case PJ_TYPE_COMPOUND_CRS: return horizontal(context, Object(proj_crs_get_sub_crs(context, crs.get(), 0)));
    default: return crs;
    }
}

}  // namespace

namespace CoordinateUnits {

bool Units::metres() const
{
    // Texts print a metre's factor as 1 or 1.0; a foot's differs from it in the first digit.
    return !angular && std::abs(factor - 1) < 1e-9;
}

std::optional<Units> ofWkt(const QByteArray& wkt)
{
    const Context context(proj_context_create());
    // PROJ's diagnostics on malformed text are silenced, so failure shows only as a null object.
    proj_log_level(context.get(), PJ_LOG_NONE);
    const Object crs = horizontal(
        context.get(), Object(proj_create_from_wkt(context.get(), wkt.constData(), nullptr, nullptr, nullptr)));
    const Object system(crs ? proj_crs_get_coordinate_system(context.get(), crs.get()) : nullptr);
    Units units;
    const char* unitName = nullptr;
    // Only axis 0 is read, and its unit is taken as the unit of both horizontal axes.
    if (!system ||
        !proj_cs_get_axis_info(context.get(), system.get(), 0, nullptr, nullptr, nullptr, &units.factor, &unitName,
                               nullptr, nullptr) ||
        !(units.factor > 0))
        return std::nullopt;
    // An ellipsoidal system is geographic, so its unit is angular and its factor is in radians.
    units.angular = proj_cs_get_type(context.get(), system.get()) == PJ_CS_TYPE_ELLIPSOIDAL;
    units.systemName = QString::fromUtf8(proj_get_name(crs.get()));
    units.unitName = QString::fromUtf8(unitName);
    return units;
}

Extent Extent::of(std::span<const double> x, std::span<const double> y)
{
    Extent extent;
    extent.take(x, y);
    return extent;
}

void Extent::take(std::span<const double> x, std::span<const double> y)
{
    // NaN coordinates leave the edges as they were, since std::min and std::max return their first
    // argument when the comparison is false.
    for (const double each : x) west = std::min(west, each), east = std::max(east, each);
    for (const double each : y) south = std::min(south, each), north = std::max(north, each);
}

bool withinLongitudeAndLatitude(const Extent& extent)
{
    // Without any(), an empty extent would pass, since its west and south are +infinity and its
    // east and north are -infinity.
    return extent.any() && extent.west >= -180 && extent.east <= 180 && extent.south >= -90 && extent.north <= 90;
}

bool looksLikeDegrees(const Extent& extent)
{
    // Longitudes 30 to 45 and latitudes 50 to 60 span 15 and 10, so they look like degrees;
    // longitudes 30 to 55 span 25 and do not.
    const bool country = extent.east - extent.west <= LargestDegrees && extent.north - extent.south <= LargestDegrees;
    return withinLongitudeAndLatitude(extent) && country;
}

}  // namespace CoordinateUnits
