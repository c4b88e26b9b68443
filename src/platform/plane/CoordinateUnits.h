#pragma once

#include <QByteArray>
#include <optional>

// How long one unit of a file's coordinates is on the ground (metres), so that an allowance
// in metres can be had in the file's own units.
namespace CoordinateUnits {

// The metres of a degree along the equator of WGS 84.
inline constexpr double MetresPerDegree = 6378137.0 * 3.14159265358979323846 / 180;

// Of the coordinate system a WKT text describes (a shapefile's ".prj", in ESRI's dialect or
// OGC's), as PROJ reads it: the unit of a projected system's axes; for a geographic system,
// its angular unit's length along the equator of its ellipsoid. Nothing when PROJ reads no
// coordinate system from the text.
std::optional<double> ofWkt(const QByteArray& wkt);

// Of coordinates that come without their system: degrees when every easting lies within
// ±180 and every northing within ±90, and they spread over no more than LargestDegrees
// either way (a whole country, as this one spans 18 degrees of longitude); metres
// otherwise. A plane system puts coordinates in the hundreds of thousands or millions; a
// survey in a local system with its origin at the first corner can lie within those
// ranges, but its parcels spread over more than twenty metres.
inline constexpr double LargestDegrees = 20;
double ofRange(double west, double south, double east, double north);

}  // namespace CoordinateUnits
