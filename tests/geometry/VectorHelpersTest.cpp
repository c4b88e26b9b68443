/*
 * Pins the plane helpers of mdlGeometry, clsGeomUtil and clsArrayUtil to values worked by hand. It
 * covers the counterclockwise vertex angle in degrees, the turning direction of the two rotations,
 * shifting and turning point lists, ring orientation and area, distance, and the reference vertex.
 * Two tests move small figures to SK-63 magnitudes, in the millions of metres. They check that
 * angle, area and orientation are not lost to rounding there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/clsArrayUtil.h"
#include "geometry/clsGeomUtil.h"
#include "geometry/mdlGeometry.h"

using namespace mdlGeometry;

namespace {
// The vertex is the origin and the angle turns counterclockwise from the arm to (x2,y2) to the arm
// to (x3,y3), in [0,360). From +x, +y gives 90 and -y gives 270. If either arm has zero length, as
// in the last two cases, the result is 0.
TEST(VectorHelpers, AngleThreePointsInAllQuadrants)
{
    const struct {
        double x2, y2, x3, y3, angle;
    } cases[] = {
        {1, 0, 0, 1, 90},   {1, 0, 2, 0, 0},     {1, 0, -1, 0, 180},  {1, 0, 0, -1, 270},
        {1, 0, 1, 1, 45},   {1, 0, -1, 1, 135},  {1, 0, -1, -1, 225}, {1, 0, 1, -1, 315},
        {0, 1, -1, 0, 90},  {-1, -1, 1, 1, 180}, {0, 0, 1, 1, 0},     {1, 1, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AngleThreePoints(0, 0, c.x2, c.y2, c.x3, c.y3), c.angle, 1e-9)
            << c.x2 << "," << c.y2 << " -> " << c.x3 << "," << c.y3;
}

TEST(VectorHelpers, AngleThreePointsNearTheAxesAtPlaneCoordinates)
{
    // Nearly straight on and nearly square corners at SK-63 magnitudes: the angle must stay
    // near 180 and 90, never collapse to 0.
    const double x = 3412345.67, y = 5450123.45;
    // The first arm is tilted by 1e-9 on coordinates near 3.4 and 5.4 million; the angle to the
    // opposite arm must still read 180, not collapse.
    EXPECT_NEAR(AngleThreePoints(x, y, x + 100, y + 1e-9, x - 100, y), 180, 1e-6);
    EXPECT_NEAR(AngleThreePoints(x, y, x + 100, y, x + 1e-9, y + 100), 90, 1e-6);
    // The third point lies 1e-9 below the first arm, so the counterclockwise angle is just under
    // 360 rather than wrapping to 0.
    EXPECT_NEAR(AngleThreePoints(x, y, x + 100, y, x + 100, y - 1e-9), 360 - 1e-9, 1e-6);
    // Identical second and third points give 0.
    EXPECT_NEAR(AngleThreePoints(x, y, x + 30.125, y + 17.25, x + 30.125, y + 17.25), 0, 1e-9);
}

TEST(VectorHelpers, RotateXYTurnsClockwiseAndRotatePointCounterclockwise)
{
    double outX = 0, outY = 0;
    // RotateXY turns (1,0) by 90 to (0,-1), a clockwise turn. RotatePoint, further on, turns the
    // same point about the origin to (0,1), counterclockwise.
    RotateXY(1, 0, 90, outX, outY);
    EXPECT_NEAR(outX, 0, 1e-12);
    EXPECT_NEAR(outY, -1, 1e-12);
    double x = 1, y = 0;
    RotatePoint(x, y, 90, 0, 0);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    x = 12, y = 10;
    // A half turn of (12,10) about (11,10) lands one unit on the other side, at (10,10).
    RotatePoint(x, y, 180, 11, 10);
    EXPECT_NEAR(x, 10, 1e-12);
    EXPECT_NEAR(y, 10, 1e-12);
    // VectorSub subtracts the second pair from the first: (5,7) - (2,3) = (3,4).
    VectorSub(5, 7, 2, 3, outX, outY);
    EXPECT_EQ(outX, 3);
    EXPECT_EQ(outY, 4);
    VectorAdd(5, 7, 2, 3, outX, outY);
    EXPECT_EQ(outX, 7);
    EXPECT_EQ(outY, 10);
}

TEST(VectorHelpers, TransformPointsShiftsThenTurns)
{
    std::vector<PlanePoint> points = {{10, 20}, {11, 20}};
    // The shift is given north first, then east: 5 north and 2 east move (10,20) to (12,25), so y
    // is north and x is east.
    TransformPoints(points, 5, 2, 0, 0, 0);  // north 5, east 2
    EXPECT_EQ(points[0], (PlanePoint{12, 25}));
    EXPECT_EQ(points[1], (PlanePoint{13, 25}));
    // A turn of -90 about (12,25) carries (13,25), one unit east, to (12,26), one unit north:
    // negative angles turn counterclockwise here.
    TransformPoints(points, 0, 0, -90, 12, 25);  // a quarter turn counterclockwise about the first
    EXPECT_NEAR(points[0].x, 12, 1e-9);
    EXPECT_NEAR(points[0].y, 25, 1e-9);
    EXPECT_NEAR(points[1].x, 12, 1e-9);
    EXPECT_NEAR(points[1].y, 26, 1e-9);
}

TEST(GeomUtil, OrientationAreaAndVertexAngle)
{
    clsGeomUtil geom;
    // Listed north-west, north-east, south-east, south-west, with x east and y north, the square
    // runs clockwise.
    const std::vector<double> x = {0, 10, 10, 0};  // north-west, north-east, south-east, south-west
    const std::vector<double> y = {10, 10, 0, 0};
    EXPECT_TRUE(geom.IsClockwise(x, y));
    std::vector<double> rx = x, ry = y;
    // ReverseXY reverses both lists in place. x is symmetric and stays {0,10,10,0}, while y
    // becomes {0,0,10,10}, turning the ring counterclockwise.
    clsArrayUtil().ReverseXY(rx, ry);
    EXPECT_EQ(rx, (std::vector<double>{0, 10, 10, 0}));
    EXPECT_EQ(ry, (std::vector<double>{0, 0, 10, 10}));
    EXPECT_FALSE(geom.IsClockwise(rx, ry));
    // The area is 100 in both directions, so PolygonArea returns the size without orientation's
    // sign.
    EXPECT_DOUBLE_EQ(geom.PolygonArea(x, y), 100);
    EXPECT_DOUBLE_EQ(geom.PolygonArea(rx, ry), 100);
    // Two points enclose nothing and are not reported as clockwise.
    EXPECT_FALSE(geom.IsClockwise(std::vector<double>{0, 1}, std::vector<double>{0, 1}));
    // With the first point 10 units along +x the angle is the direction of the second.
    EXPECT_NEAR(geom.VertexAngle({5, 5, 0}, {15, 5, 0}, {5, 0, 0}), 270, 1e-9);
}

// Shifted to SK-63 coordinates a ring keeps its area to a millionth of a square metre and
// its orientation; the plain shoelace products of such numbers lose up to a hundredth.
TEST(GeomUtil, AreaAndOrientationKeptAtLargeCoordinates)
{
    // The rings are an irregular quadrilateral, an L shape and a sliver triangle of area 0.3 (base
    // 30, height 0.02). All are shifted by 5435342 in x and 1318311 in y and must keep their area
    // to 1e-6 and their orientation.
    const struct {
        std::vector<double> x, y;
        bool clockwise;
    } rings[] = {
        {{0.36, 0.81, 11.79, 11.42}, {0.75, 7.67, 7.57, 0.09}, true},
        {{0, 0, 10, 10, 100, 100}, {0, 100, 100, 10, 10, 0}, true},
        {{0, 30, 0.01}, {0, 0, 0.02}, false},
    };
    clsGeomUtil geom;
    for (const auto& ring : rings) {
        std::vector<double> x = ring.x, y = ring.y;
        for (double& value : x) value += 5435342;
        for (double& value : y) value += 1318311;
        EXPECT_NEAR(geom.PolygonArea(x, y), geom.PolygonArea(ring.x, ring.y), 1e-6);
        EXPECT_EQ(geom.IsClockwise(x, y), ring.clockwise);
    }
}

TEST(GeomUtil, DistanceAndReferenceVertex)
{
    clsArrayUtil arrays;
    // (1,1) to (4,5) spans 3 by 4, so the distance is 5.
    EXPECT_DOUBLE_EQ(arrays.PointDistance(1, 1, 4, 5), 5);
    // For points (5,1), (2,9), (2,3), (7,0) the zero-based index 2, the point (2,3), is expected;
    // empty lists give -1.
    EXPECT_EQ(arrays.ReferenceVertex(std::vector<double>{5, 2, 2, 7}, std::vector<double>{1, 9, 3, 0}), 2);
    EXPECT_EQ(arrays.ReferenceVertex(std::vector<double>{}, std::vector<double>{}), -1);
}
}  // namespace
