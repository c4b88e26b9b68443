#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <limits>
#include <optional>
#include <span>

// What unit a file's coordinates are in, so that a reader can tell plane metres, which a
// quarter holds, from anything else.
namespace CoordinateUnits {

// The eastings' and northings' unit of a coordinate system.
struct Units {
    // Angles (a geographic system: longitude and latitude) rather than lengths.
    bool angular = false;
    // How long a unit is: metres for lengths, radians for angles.
    double factor = 1;
    QString systemName;  // as the system's text names it
    QString unitName;  // as the text names the unit

    // Lengths of one metre each, within rounding of the factor as texts print it.
    bool metres() const;
};

// Of the coordinate system a WKT text describes (a shapefile's ".prj", in ESRI's dialect or
// OGC's), as PROJ reads it: the unit of its horizontal axes. Nothing when PROJ reads no
// coordinate system from the text.
std::optional<Units> ofWkt(const QByteArray& wkt);

// Where coordinates lie; none taken yet, it lies nowhere.
struct Extent {
    double west = std::numeric_limits<double>::infinity();
    double south = std::numeric_limits<double>::infinity();
    double east = -std::numeric_limits<double>::infinity();
    double north = -std::numeric_limits<double>::infinity();

    // Where the vertices of eastings x and northings y lie.
    static Extent of(std::span<const double> x, std::span<const double> y);
    // Takes in the vertices of eastings x and northings y.
    void take(std::span<const double> x, std::span<const double> y);
    // Takes in one vertex.
    void take(double x, double y)
    {
        west = std::min(west, x), east = std::max(east, x);
        south = std::min(south, y), north = std::max(north, y);
    }
    bool any() const { return west <= east; }
};

// Whether coordinates lie where longitude and latitude can: every easting within ±180 and
// every northing within ±90. An extent of no coordinates does not.
bool withinLongitudeAndLatitude(const Extent& extent);
// Whether coordinates that come without their system are longitudes and latitudes: they lie
// where those can, spread over no more than LargestDegrees either way (a whole country, as
// this one spans 18 degrees of longitude). A plane system puts coordinates in the hundreds
// of thousands or millions; a survey in a local system with its origin at the first corner
// can lie within those ranges, and though the whole survey spreads over more than twenty
// metres, a small parcel of it near the origin does not: such a file needs its ".prj".
inline constexpr double LargestDegrees = 20;
bool looksLikeDegrees(const Extent& extent);

}  // namespace CoordinateUnits
