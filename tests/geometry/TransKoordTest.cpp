/*
 * Checks clsTransKoord's SK-63 conversions against fixed values and round trips. It covers
 * Gauss-Krüger forward and inverse, SK-63 to WGS84 and back with and without a zone, the zone
 * helpers, rejected input, and the geocentric and Helmert steps. The transforms take radians while
 * the expected angles are written in degrees, so the two helpers convert through the class's own
 * routines. Distances are compared to millimetres and angles to fractions of a microdegree.
 */
#include <gtest/gtest.h>

#include "geometry/clsTransKoord.h"

namespace {
// Goes through clsTransKoord's own converter rather than a local factor, so expected degrees are
// compared exactly as the class produces them.
double degrees(double radians)
{
    double d = 0;
    clsTransKoord::Koord_Rad2Grad(radians, d);
    return d;
}
double radians(double degrees)
{
    double r = 0;
    clsTransKoord::Koord_Grad2Rad(degrees, r);
    return r;
}

// On the central meridian the easting is the zone digit followed by 300000, with no fraction: zone
// 3 at 29.5 degrees gives 3300000 and zone 2 at 26.5 gives 2300000. That is why EXPECT_EQ is used
// without a tolerance.
TEST(TransKoord, ForwardGaussKruegerOnTheCentralMeridian)
{
    double x = 0, y = 0;
    clsTransKoord::Transform_BLToXY63(radians(50), radians(29.5), 3, x, y);
    EXPECT_NEAR(x, 5531729.780, 0.0005);
    EXPECT_EQ(y, 3300000);
    clsTransKoord::Transform_BLToXY63(radians(48), radians(26.5), 2, x, y);
    EXPECT_EQ(y, 2300000);
}

TEST(TransKoord, InverseGaussKrueger)
{
    double b = 0, l = 0;
    // Easting 3300000 is zone 3's central meridian, so the longitude comes back as 29.5 to 1e-12
    // degrees.
    ASSERT_TRUE(clsTransKoord::Transform_XY63ToBL(5600000, 3300000, b, l));
    EXPECT_NEAR(degrees(b), 50.613737, 5e-7);
    EXPECT_NEAR(degrees(l), 29.5, 1e-12);
    // Forward and inverse agree off the central meridian as well.
    double x = 0, y = 0;
    // This point lies 112345.67 m east of zone 3's meridian; going back through zone 3 must
    // reproduce it within 2 mm.
    ASSERT_TRUE(clsTransKoord::Transform_XY63ToBL(5450123.45, 3412345.67, b, l));
    clsTransKoord::Transform_BLToXY63(b, l, 3, x, y);
    EXPECT_NEAR(x, 5450123.45, 0.002);
    EXPECT_NEAR(y, 3412345.67, 0.002);
}

// Each case is checked both ways: latitude and longitude to 5e-7 degrees, then the plane point
// within 2 mm. The third case, easting 4300000, lies in zone 4.
TEST(TransKoord, Sk63ToWgs84AndBack)
{
    clsTransKoord trans;
    const struct {
        double x, y, b, l;
    } cases[] = {
        {5600000, 3300000, 50.613560, 29.498239},
        {5450123.45, 3412345.67, 49.255809, 31.041605},
        {5500000, 4300000, 49.714593, 32.498308},
    };
    for (const auto& c : cases) {
        double b = 0, l = 0;
        ASSERT_TRUE(trans.Transform_XY63ToWGS84(c.x, c.y, b, l));
        EXPECT_NEAR(b, c.b, 5e-7) << c.y;
        EXPECT_NEAR(l, c.l, 5e-7) << c.y;
        // Back in the zone of the input, as the tile loaders place their rasters.
        double x = 0, y = 0;
        // ZoneOfEasting reads the zone from the leading digit (3300000 gives 3, 4300000 gives 4),
        // so the point returns to the zone it came from.
        ASSERT_TRUE(trans.Transform_WGS84ToXY63(b, l, x, y, clsTransKoord::ZoneOfEasting(c.y)));
        EXPECT_NEAR(x, c.x, 0.002) << c.y;
        EXPECT_NEAR(y, c.y, 0.002) << c.y;
    }
}

// With no zone given, the longitude picks the zone whose central meridian is nearest. Forcing zone
// 3 on the zone-4 point gives easting 3516344.736 instead of 4300000, which shows the default did
// not fall back to zone 3.
TEST(TransKoord, WithoutAZoneTheNearestCentralMeridianIsUsed)
{
    clsTransKoord trans;
    double b = 0, l = 0, x = 0, y = 0;
    // Zone 3: the same as computing in zone 3 always did.
    ASSERT_TRUE(trans.Transform_XY63ToWGS84(5600000, 3300000, b, l));
    ASSERT_TRUE(trans.Transform_WGS84ToXY63(b, l, x, y));
    EXPECT_NEAR(x, 5600000, 0.002);
    EXPECT_NEAR(y, 3300000, 0.002);
    // A zone-4 point comes back in zone 4, not 200 km away in zone 3.
    ASSERT_TRUE(trans.Transform_XY63ToWGS84(5500000, 4300000, b, l));
    ASSERT_TRUE(trans.Transform_WGS84ToXY63(b, l, x, y));
    EXPECT_NEAR(x, 5500000, 0.002);
    EXPECT_NEAR(y, 4300000, 0.002);
    // Forced into zone 3 it lands where zone 3 puts it.
    ASSERT_TRUE(trans.Transform_WGS84ToXY63(b, l, x, y, 3));
    EXPECT_NEAR(x, 5504322.435, 0.002);
    EXPECT_NEAR(y, 3516344.736, 0.002);
}

// NearestZone(30.9) gives 3 and NearestZone(32.0) gives 4, one on each side of 31.0, midway
// between the meridians 29.5 and 32.5. Longitudes outside the zones clamp: 22 gives 1 and 60 gives
// 9.
TEST(TransKoord, ZonesAndFailures)
{
    EXPECT_EQ(clsTransKoord::ZoneOfEasting(3300000), 3);
    EXPECT_EQ(clsTransKoord::ZoneOfEasting(10300000), 1);  // only the first digit counts
    EXPECT_EQ(clsTransKoord::ZoneOfEasting(-5), -1);
    EXPECT_EQ(clsTransKoord::NearestZone(29.5), 3);
    EXPECT_EQ(clsTransKoord::NearestZone(30.9), 3);
    EXPECT_EQ(clsTransKoord::NearestZone(32.0), 4);
    EXPECT_EQ(clsTransKoord::NearestZone(22.0), 1);
    EXPECT_EQ(clsTransKoord::NearestZone(60.0), 9);

    clsTransKoord trans;
    // The outputs start at 7 and 8 so the test can see that a rejected conversion (negative
    // easting) leaves them untouched.
    double b = 7, l = 8;
    EXPECT_FALSE(trans.Transform_XY63ToWGS84(5600000, -300000, b, l));
    EXPECT_EQ(b, 7);
    EXPECT_EQ(l, 8);
    double x = 1, y = 2;
    // Zone 0 is refused and x keeps its old value 1.
    EXPECT_FALSE(trans.Transform_WGS84ToXY63(50, 30, x, y, 0));
    EXPECT_EQ(x, 1);
    // A point on the z axis (x = y = 0) at about the polar radius is expected to be reported as a
    // failure.
    EXPECT_FALSE(clsTransKoord::Transform_XYZToBL_WGS84(0, 0, 6356752, b, l, x));
}

// Geodetic to geocentric with the _Kras functions and back must return 50 and 30 degrees at zero
// height. The Helmert shift to WGS84 and back must reach the same geocentric point within a
// millimetre.
TEST(TransKoord, GeocentricAndDatumShiftRoundTrips)
{
    double x = 0, y = 0, z = 0, b = 0, l = 0, h = 0;
    clsTransKoord::Transform_BLToXYZ_Kras(radians(50), radians(30), 0, x, y, z);
    ASSERT_TRUE(clsTransKoord::Transform_XYZToBL_Kras(x, y, z, b, l, h));
    EXPECT_NEAR(degrees(b), 50, 1e-9);
    EXPECT_NEAR(degrees(l), 30, 1e-12);
    EXPECT_NEAR(h, 0, 1e-3);
    double sx = 0, sy = 0, sz = 0, bx = 0, by = 0, bz = 0;
    clsTransKoord::Transform_Helmert63To84(x, y, z, sx, sy, sz);
    clsTransKoord::Transform_Helmert84To63(sx, sy, sz, bx, by, bz);
    EXPECT_NEAR(bx, x, 1e-3);
    EXPECT_NEAR(by, y, 1e-3);
    EXPECT_NEAR(bz, z, 1e-3);
}
}  // namespace
