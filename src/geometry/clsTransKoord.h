#pragma once

#include <cstdint>

#include "geometry/TileLevels.h"

// The coordinate transformer: SK-63 plane coordinates (X the northing, Y the easting,
// the zone number leading the easting) to WGS84 latitude and longitude and back, and
// WGS84 to web-map tiles in spherical Mercator. Angles are decimal degrees at the public
// ends and radians inside the chain. Operations that can fail return false and leave
// their outputs as they were.
class clsTransKoord {
public:
    // An ellipsoid by its semi-major axis and inverse flattening.
    struct Ellipsoid {
        double a;
        double inverseFlattening;
    };
    static const Ellipsoid kKrasovsky;
    static const Ellipsoid kWgs84;
    static constexpr double kPi = 3.14159265358979;

    // --- SK-63 and WGS84 -----------------------------------------------------------
    // SK-63 X (northing) and Y (easting, zone from its first digit) to WGS84 degrees.
    // False for an easting that does not begin with a digit (a negative one).
    bool Transform_XY63ToWGS84(double iX, double iY, double& rB, double& rL) const;

    // WGS84 degrees to SK-63 in the zone whose central meridian is nearest the
    // longitude, or in the given zone (1 to 9), e.g. that of the area being mapped.
    bool Transform_WGS84ToXY63(double iB, double iL, double& rx, double& rY) const;
    bool Transform_WGS84ToXY63(double iB, double iL, double& rx, double& rY, int zone) const;

    static void Koord_Grad2Rad(double ishGr, double& rezRad) { rezRad = ishGr / 180.0 * kPi; }
    static void Koord_Rad2Grad(double ishRad, double& rezGrad) { rezGrad = ishRad * 180.0 / kPi; }

    // The zone an easting belongs to (its first digit); -1 when it does not begin with one.
    static int ZoneOfEasting(double y);
    // The zone whose central meridian (3(k-1) + 23.5 degrees) is nearest the longitude.
    static int NearestZone(double longitudeDegrees);

    // Steps of the chain (radians, metres).
    static void Transform_BLToXY63(double b, double l, int zone, double& x, double& y);
    static bool Transform_XY63ToBL(double x, double y, double& b, double& l);
    static void Transform_BLToXYZ_Kras(double b, double l, double h, double& x, double& y, double& z);
    static void Transform_BLToXYZ_WGS84(double b, double l, double h, double& x, double& y, double& z);
    static bool Transform_XYZToBL_Kras(double x, double y, double z, double& b, double& l, double& h);
    static bool Transform_XYZToBL_WGS84(double x, double y, double z, double& b, double& l, double& h);
    static void Transform_Helmert63To84(double x, double y, double z, double& rx, double& ry, double& rz);
    static void Transform_Helmert84To63(double x, double y, double z, double& rx, double& ry, double& rz);

    // --- Spherical Mercator and tiles --------------------------------------------------
    // The plan metres a tile raster of the level gives one pixel; 0 outside levels 1..23.
    double GetScalePixelLevel(int numLevel) const;

    // The tile of the level holding the point (column from the west, row from the north)
    // and the Mercator metres of its north-west corner. False for a level outside 1..23
    // or a latitude of +-90 degrees.
    bool Transform_WGS84ToMerkatorSphera(double iB, double iL, double& rx, double& rY, int zoomLevel,
                                         std::int32_t& numBlX, std::int32_t& numBlY) const;

    // The edges in Mercator metres of the tile in column numBlX and row numBlY counted
    // from the south: west lX, south lY, east rx, north rY. False for a level outside 1..23.
    bool Transform_Blocks2MerkatorSphera(std::int32_t numBlX, std::int32_t numBlY, double& lX, double& lY, double& rx,
                                         double& rY, int zoomLevel) const;

    // Mercator metres to latitude and longitude in degrees.
    static void Meters2LatLon_MercatorSh(double x, double y, double& rezB, double& rezL);

    const TileLevels& levels() const { return m_levels; }

private:
    static void blToXyz(const Ellipsoid& e, double b, double l, double h, double& x, double& y, double& z);
    static bool xyzToBl(const Ellipsoid& e, double x, double y, double z, double& b, double& l, double& h);
    static void helmert(double sign, double x, double y, double z, double& rx, double& ry, double& rz);

    TileLevels m_levels;
};
