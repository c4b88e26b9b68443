/*
 * Converts SK-63 Gauss-Krueger plane coordinates on the Krasovsky ellipsoid to WGS84 latitude and
 * longitude and back, and places WGS84 points on spherical Mercator web-map tiles. The datum chain
 * runs plane to geodetic on Krasovsky, to Earth-centred XYZ, through a seven-parameter Helmert
 * shift, to XYZ and geodetic on WGS84. Each step is a static method, so the two public directions
 * use the same steps in opposite order. The tile methods read level widths and resolutions from
 * m_levels, which is the only per-object state.
 */
#include "geometry/clsTransKoord.h"

#include <QString>
#include <algorithm>
#include <cmath>

const clsTransKoord::Ellipsoid clsTransKoord::kKrasovsky{6378245.0, 298.3};
const clsTransKoord::Ellipsoid clsTransKoord::kWgs84{6378137.0, 298.2572236};

namespace {
// Gauss-Krueger constants of SK-63 on the Krasovsky ellipsoid.
constexpr double kMeridianArc = 6367558.4969;
constexpr double kFalseNorthing = -9214.688;
constexpr double kZoneEasting = 1000000.0;
constexpr double kFalseEasting = 300000.0;
constexpr int kFirstZone = 1;
constexpr int kLastZone = 9;  // an easting carries its zone in one leading digit

// Datum shift SK-63 -> WGS84: metres and arc seconds.
constexpr double kShiftX = 25.0;
constexpr double kShiftY = -141.0;
constexpr double kShiftZ = -78.5;
constexpr double kRotationX = 0.0;
constexpr double kRotationY = -0.35;
constexpr double kRotationZ = -0.736;
constexpr double kScale = 0.0;
// Turns the rotations, which are given in arc seconds, into radians inside helmert.
constexpr double kArcSecond = 4.8481368110954e-6;

// Half the equator in Mercator metres, as the way back from metres uses it.
constexpr double kHalfEquator = 40075016.68557844 / 2;

// The first eccentricity squared, from the flattening f = 1/inverseFlattening: e² = 2f − f².
double eccentricitySquared(const clsTransKoord::Ellipsoid& e)
{
    const double f = 1.0 / e.inverseFlattening;
    return 2 * f - f * f;
}

// The central meridian of a zone, in radians: 23.5 degrees for zone 1 and 3 degrees more for each
// zone after it, so zone 4 lies at 32.5.
double centralMeridian(int zone)
{
    double radians = 0.0;
    clsTransKoord::Koord_Grad2Rad(3.0 * (zone - 1) + 23.5, radians);
    return radians;
}
}  // namespace

int clsTransKoord::ZoneOfEasting(double y)
{
    // Fifteen significant digits make the first character the easting's leading digit: 4312345.67
    // gives zone 4, while a negative value begins with '-' and gives -1.
    const QString text = QString::number(y, 'g', 15);
    if (text.isEmpty() || !text[0].isDigit()) return -1;
    return text[0].digitValue();
}

int clsTransKoord::NearestZone(double longitudeDegrees)
{
    // Counts 3-degree steps from zone 1's meridian, rounds to the nearest whole step and clamps to
    // 1..9. For 30 degrees: (30 − 23.5)/3 + 0.5 = 2.67, floored to 2, giving zone 3, whose
    // meridian is at 29.5.
    const double zone = std::floor((longitudeDegrees - 23.5) / 3.0 + 0.5) + 1;
    return static_cast<int>(std::clamp(zone, static_cast<double>(kFirstZone), static_cast<double>(kLastZone)));
}

// Gauss-Krueger series on the Krasovsky ellipsoid. dl is the longitude from the zone's central
// meridian and n the prime-vertical radius of curvature. The a-coefficients are polynomials in
// cos²B. gx is the northing and gy the easting measured from the central meridian.
void clsTransKoord::Transform_BLToXY63(double b, double l, int zone, double& x, double& y)
{
    const double e2 = eccentricitySquared(kKrasovsky);
    const double sinB = std::sin(b);
    const double cosB = std::cos(b);
    const double n = kKrasovsky.a / std::sqrt(1 - e2 * sinB * sinB);
    const double dl = l - centralMeridian(zone);
    const double l2 = dl * dl;
    const double c = cosB * cosB;
    const double a0 = 32140.404 - (135.3302 - (0.7092 - 0.004 * c) * c) * c;
    const double a4 = (0.25 + 0.00252 * c) * c - 0.04166;
    const double a6 = (0.166 * c - 0.084) * c;
    const double a3 = (0.3333333 + 0.001123 * c) * c - 0.1666667;
    const double a5 = 0.0083 - (0.1667 - (0.1968 + 0.004 * c) * c) * c;
    const double gx = kMeridianArc * b - (a0 - (0.5 + (a4 + a6 * l2) * l2) * l2 * n) * sinB * cosB;
    const double gy = (1 + (a3 + a5 * l2) * l2) * dl * n * cosB;
    x = gx + kFalseNorthing;
    // The false easting keeps gy positive, and zone × 1 000 000 puts the zone in the leading digit
    // that ZoneOfEasting reads back. Zone 4 with gy 12345.67 gives 4312345.67, and
    // Transform_XY63ToBL subtracts the same offsets again.
    y = gy + kFalseEasting + kZoneEasting * zone;
}

bool clsTransKoord::Transform_XY63ToBL(double x, double y, double& b, double& l)
{
    // The zone is taken from the easting itself; only a value that does not start with a digit
    // stops the conversion, and then b and l are left unchanged.
    const int zone = ZoneOfEasting(y);
    if (zone < 0) return false;
    const double gx = x - kFalseNorthing;
    const double gy = y - kFalseEasting - kZoneEasting * zone;
    const double beta = gx / kMeridianArc;
    const double cBeta = std::cos(beta) * std::cos(beta);
    // beta is the northing taken as a meridian arc in radians. b0 corrects it with a series in
    // cos²(beta). The lines below then correct b0 by powers of z, which is the central-meridian
    // easting divided by the radius of the parallel at b0.
    const double b0 =
        beta + (50221746 + (293622 + (2350 + 22 * cBeta) * cBeta) * cBeta) * 1e-10 * std::sin(beta) * std::cos(beta);
    const double e2 = eccentricitySquared(kKrasovsky);
    const double sinB0 = std::sin(b0);
    const double cosB0 = std::cos(b0);
    const double n0 = kKrasovsky.a / std::sqrt(1 - e2 * sinB0 * sinB0);
    const double z = gy / (n0 * cosB0);
    const double z2 = z * z;
    const double c = cosB0 * cosB0;
    const double b2 = (0.5 + 0.003369 * c) * sinB0 * cosB0;
    const double b3 = 0.333333 - (0.166667 - 0.001123 * c) * c;
    const double b4 = 0.25 + (0.16161 + 0.00562 * c) * c;
    const double b5 = 0.2 - (0.1667 - 0.0088 * c) * c;
    b = b0 - z2 * (1 - (b4 - 0.12 * z2) * z2) * b2;
    // The longitude is returned as an absolute value, with the zone's central meridian added back.
    l = centralMeridian(zone) + (1 - (b3 - b5 * z2) * z2) * z;
    return true;
}

// Geodetic latitude, longitude (in radians) and ellipsoidal height to Earth-centred Cartesian
// metres; the z line equals (n(1 − e²) + h)·sinB.
void clsTransKoord::blToXyz(const Ellipsoid& e, double b, double l, double h, double& x, double& y, double& z)
{
    const double e2 = eccentricitySquared(e);
    const double sinB = std::sin(b);
    const double n = e.a / std::sqrt(1 - e2 * sinB * sinB);
    x = (n + h) * std::cos(b) * std::cos(l);
    y = (n + h) * std::cos(b) * std::sin(l);
    z = (n + h) * sinB - e2 * n * sinB;
}

// Inverse of blToXyz by iteration. p is the distance from the polar axis; on the axis (p = 0) the
// longitude is undefined, so the method returns false and leaves its outputs untouched.
bool clsTransKoord::xyzToBl(const Ellipsoid& e, double x, double y, double z, double& b, double& l, double& h)
{
    const double p = std::sqrt(x * x + y * y);
    if (p == 0.0) return false;
    const double e2 = eccentricitySquared(e);
    const auto normal = [&](double latitude) { return e.a / std::sqrt(1 - e2 * std::sin(latitude) * std::sin(latitude)); };
    // Starts from the latitude a point at height zero would have. Each of the four passes
    // recomputes the height from the current latitude and then the latitude from that height; the
    // height returned uses the final latitude.
    double latitude = std::atan(z / ((1 - e2) * p));
    for (int i = 0; i < 4; ++i) {
        const double n = normal(latitude);
        const double height = p / std::cos(latitude) - n;
        latitude = std::atan(z / (p * (1 - e2 / (1 + height / n))));
    }
    b = latitude;
    l = std::atan2(y, x);
    h = p / std::cos(latitude) - normal(latitude);
    return true;
}

// One Helmert shift serves both directions: sign +1 applies the SK-63 to WGS84 parameters, and −1
// applies the same parameters negated for the way back. The rotations enter as a small-angle
// rotation matrix. Because kScale and kRotationX are 0, m and wx contribute nothing at present.
void clsTransKoord::helmert(double sign, double x, double y, double z, double& rx, double& ry, double& rz)
{
    const double wx = sign * kRotationX * kArcSecond;
    const double wy = sign * kRotationY * kArcSecond;
    const double wz = sign * kRotationZ * kArcSecond;
    const double m = sign * kScale;
    rx = x + sign * kShiftX - wy * z + wz * y + m * x;
    ry = y + sign * kShiftY + wx * z - wz * x + m * y;
    rz = z + sign * kShiftZ - wx * y + wy * x + m * z;
}

void clsTransKoord::Transform_BLToXYZ_Kras(double b, double l, double h, double& x, double& y, double& z)
{
    blToXyz(kKrasovsky, b, l, h, x, y, z);
}

void clsTransKoord::Transform_BLToXYZ_WGS84(double b, double l, double h, double& x, double& y, double& z)
{
    blToXyz(kWgs84, b, l, h, x, y, z);
}

bool clsTransKoord::Transform_XYZToBL_Kras(double x, double y, double z, double& b, double& l, double& h)
{
    return xyzToBl(kKrasovsky, x, y, z, b, l, h);
}

bool clsTransKoord::Transform_XYZToBL_WGS84(double x, double y, double z, double& b, double& l, double& h)
{
    return xyzToBl(kWgs84, x, y, z, b, l, h);
}

void clsTransKoord::Transform_Helmert63To84(double x, double y, double z, double& rx, double& ry, double& rz)
{
    helmert(1.0, x, y, z, rx, ry, rz);
}

void clsTransKoord::Transform_Helmert84To63(double x, double y, double z, double& rx, double& ry, double& rz)
{
    helmert(-1.0, x, y, z, rx, ry, rz);
}

// The full chain from a plane SK-63 point: geodetic on Krasovsky, Cartesian at height 0, the shift
// to WGS84, geodetic on WGS84, then degrees. The WGS84 height is discarded, and rB and rL are
// written only after every step has succeeded.
bool clsTransKoord::Transform_XY63ToWGS84(double iX, double iY, double& rB, double& rL) const
{
    double b = 0, l = 0, h = 0, x = 0, y = 0, z = 0, sx = 0, sy = 0, sz = 0;
    if (!Transform_XY63ToBL(iX, iY, b, l)) return false;
    Transform_BLToXYZ_Kras(b, l, 0.0, x, y, z);
    Transform_Helmert63To84(x, y, z, sx, sy, sz);
    if (!Transform_XYZToBL_WGS84(sx, sy, sz, b, l, h)) return false;
    Koord_Rad2Grad(b, rB);
    Koord_Rad2Grad(l, rL);
    return true;
}

namespace {
// The shared first half of both WGS84-to-plane overloads: degrees to radians, Cartesian on WGS84
// at height 0, the reverse shift, then geodetic on Krasovsky. b and l are overwritten even when it
// fails, so callers pass locals.
bool wgs84ToKrasovsky(double iB, double iL, double& b, double& l)
{
    double x = 0, y = 0, z = 0, sx = 0, sy = 0, sz = 0, h = 0;
    clsTransKoord::Koord_Grad2Rad(iB, b);
    clsTransKoord::Koord_Grad2Rad(iL, l);
    clsTransKoord::Transform_BLToXYZ_WGS84(b, l, 0.0, x, y, z);
    clsTransKoord::Transform_Helmert84To63(x, y, z, sx, sy, sz);
    return clsTransKoord::Transform_XYZToBL_Kras(sx, sy, sz, b, l, h);
}
}  // namespace

bool clsTransKoord::Transform_WGS84ToXY63(double iB, double iL, double& rx, double& rY) const
{
    double b = 0, l = 0, longitude = 0;
    if (!wgs84ToKrasovsky(iB, iL, b, l)) return false;
    // The zone choice needs the Krasovsky longitude in degrees, while the plane series still uses
    // the radians.
    Koord_Rad2Grad(l, longitude);
    Transform_BLToXY63(b, l, NearestZone(longitude), rx, rY);
    return true;
}

bool clsTransKoord::Transform_WGS84ToXY63(double iB, double iL, double& rx, double& rY, int zone) const
{
    // An explicit zone outside 1..9 is refused before any conversion takes place.
    if (zone < kFirstZone || zone > kLastZone) return false;
    double b = 0, l = 0;
    if (!wgs84ToKrasovsky(iB, iL, b, l)) return false;
    Transform_BLToXY63(b, l, zone, rx, rY);
    return true;
}

double clsTransKoord::GetScalePixelLevel(int numLevel) const
{
    // Levels outside 1..23 give 0, the same value TileLevels stores for level 23, which has no
    // tile rasters.
    return TileLevels::isLevel(numLevel) ? m_levels.scalePixelLevel(numLevel) : 0.0;
}

// Computes pixel coordinates in a world of width pixels, which is 2^(level−1) tiles of 256 on each
// side. px grows east from −180 degrees and py grows south from the north edge. Flooring by the
// tile size gives the tile. Its north-west corner is shifted by half the width, so the metres are
// centred on 0,0. Example at level 2 (512 px, half 256) with B = L = 0: px = py = 256, giving
// column 1, row 1 and a corner at 0 m, 0 m.
bool clsTransKoord::Transform_WGS84ToMerkatorSphera(double iB, double iL, double& rx, double& rY, int zoomLevel,
                                                    std::int32_t& numBlX, std::int32_t& numBlY) const
{
    if (!TileLevels::isLevel(zoomLevel)) return false;
    const double width = m_levels.pixelsLevel(zoomLevel);
    const double resolution = m_levels.resolutionLevel(zoomLevel);
    const double half = width / 2;
    double b = 0, l = 0;
    Koord_Grad2Rad(iB, b);
    Koord_Grad2Rad(iL, l);
    const double px = (l / kPi + 1) * half;
    // ln((1 + sinB)/(1 − sinB))/2 is the isometric latitude, which grows without bound towards the
    // poles.
    const double py = half * (1 - std::log((1 + std::sin(b)) / (1 - std::sin(b))) * 0.5 / kPi);
    // At a pole py becomes infinite or NaN; this check returns false before any output is written.
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    const double tile = TileLevels::kTileSize;
    numBlX = static_cast<std::int32_t>(std::floor(px / tile));
    numBlY = static_cast<std::int32_t>(std::floor(py / tile));
    rx = (numBlX * tile - half) * resolution;
    rY = (half - numBlY * tile) * resolution;
    return true;
}

// Rows here count from the south. lastRow = 2^(level−1) − 1 is the highest row index, so lastRow −
// numBlY is the row counted from the north, which gives the tile's top edge; one row further gives
// its bottom edge. Example at level 2 (half 256): numBlY 0 gives top 1 and bottom 2, so rY = 0 and
// lY = −256·resolution; numBlY 1 gives rY = 256·resolution and lY = 0.
bool clsTransKoord::Transform_Blocks2MerkatorSphera(std::int32_t numBlX, std::int32_t numBlY, double& lX, double& lY,
                                                    double& rx, double& rY, int zoomLevel) const
{
    if (!TileLevels::isLevel(zoomLevel)) return false;
    const double width = m_levels.pixelsLevel(zoomLevel);
    const double resolution = m_levels.resolutionLevel(zoomLevel);
    const double half = width / 2;
    const double tile = TileLevels::kTileSize;
    const double lastRow = std::pow(2.0, zoomLevel - 1) - 1;
    const double top = std::fabs(lastRow - numBlY);
    const double bottom = std::fabs(lastRow - (numBlY - 1.0));
    lX = (numBlX * tile - half) * resolution;
    rx = (numBlX * tile + tile - half) * resolution;
    rY = (half - top * tile) * resolution;
    lY = (half - bottom * tile) * resolution;
    return true;
}

// Inverse spherical Mercator. Longitude is linear in x, with ±kHalfEquator mapping to ±180
// degrees. Latitude is 2·atan(exp(π·y/kHalfEquator)) − 90 degrees, so y = 0 gives 0.
void clsTransKoord::Meters2LatLon_MercatorSh(double x, double y, double& rezB, double& rezL)
{
    rezB = (2 * std::atan(std::exp(y / kHalfEquator * 180 * kPi / 180)) - kPi / 2) * (180 / kPi);
    rezL = x / kHalfEquator * 180;
}
