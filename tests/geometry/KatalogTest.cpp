/*
 * Tests RaschetKatalog, which builds a coordinate catalogue from contour points and a coordinate
 * format. Its arrays are indexed from 1: slot 0 stays zero, so each array has one slot more than
 * katKol. katX holds northings and katY eastings. Coordinates are rounded to the format before
 * lengths, directions, inner angles, perimeter and area are derived. A missing point, or one at
 * (0, 0), ends the run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "geometry/mdlRaschet.h"

using mdlRaschet::RaschetKatalog;

namespace {
// Points given as (northing, easting), the catalogue's order.
std::vector<std::optional<PlanePoint>> contour(std::initializer_list<std::pair<double, double>> northEast)
{
    std::vector<std::optional<PlanePoint>> points;
    // PlanePoint takes easting first, while the list gives northing first, hence the swap.
    for (const auto& [north, east] : northEast) points.push_back(PlanePoint{east, north});
    return points;
}

// The 10 m square, clockwise from its north-west corner, placed away from the origin.
const auto kClockwiseSquare = contour({{5010, 3000}, {5010, 3010}, {5000, 3010}, {5000, 3000}});
// The same square walked the other way, down the west side first.
const auto kCounterclockwiseSquare = contour({{5010, 3000}, {5000, 3000}, {5000, 3010}, {5010, 3010}});

void expectPositions(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    // Each position must match within 1e-9.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << "[" << i << "]";
}

TEST(Katalog, SquareClockwise)
{
    // Side i runs from point i to point i+1, and the last side returns to the first point. Around
    // this square that is due east, south, west, then north, giving directions 90, 180, 270 and 0.
    // Area is 0.01 for the 100 m² square, and "0.00" yields "#0.00" for the minute and length
    // formats.
    const Katalog k = RaschetKatalog(kClockwiseSquare, "0.00");
    EXPECT_EQ(k.katKol, 4);
    expectPositions(k.katX, {0, 5010, 5010, 5000, 5000}, "katX");
    expectPositions(k.katY, {0, 3000, 3010, 3010, 3000}, "katY");
    expectPositions(k.katDirUgol, {0, 90, 180, 270, 0}, "katDirUgol");
    expectPositions(k.katDlina, {0, 10, 10, 10, 10}, "katDlina");
    expectPositions(k.katUgolVn, {0, 90, 90, 90, 90}, "katUgolVn");
    expectPositions(k.katUgolVnGrad, {0, 90, 90, 90, 90}, "katUgolVnGrad");
    expectPositions(k.katUgolVnMin, {0, 0, 0, 0, 0}, "katUgolVnMin");
    expectPositions(k.katDirGrad, {0, 90, 180, 270, 0}, "katDirGrad");
    EXPECT_DOUBLE_EQ(k.katPerimetr, 40);
    EXPECT_DOUBLE_EQ(k.katPlosad, 0.01);
    EXPECT_EQ(k.katFmtMin, "#0.00");
    EXPECT_EQ(k.katFmtDlina, "#0.00");
    EXPECT_EQ(k.katFmtKoord, "0.00");
}

TEST(Katalog, SquareCounterclockwiseGivesOuterAngles)
{
    const Katalog k = RaschetKatalog(kCounterclockwiseSquare, "0.000");
    // Walking the other way gives 270 at every corner, the angle on the outer side.
    expectPositions(k.katUgolVn, {0, 270, 270, 270, 270}, "katUgolVn");
    expectPositions(k.katDirUgol, {0, 180, 90, 0, 270}, "katDirUgol");
    EXPECT_DOUBLE_EQ(k.katPerimetr, 40);
    EXPECT_DOUBLE_EQ(k.katPlosad, 0.01);
    EXPECT_EQ(k.katFmtKoord, "0.000");
}

TEST(Katalog, ClosingCopyKeepsOnlyItsCoordinates)
{
    auto points = kClockwiseSquare;
    // The repeated first point counts as a fifth point: it keeps its coordinates, but its side,
    // direction and angle stay zero, and the perimeter and area do not change.
    points.push_back(points.front());
    const Katalog k = RaschetKatalog(points, "0.00");
    EXPECT_EQ(k.katKol, 5);
    expectPositions(k.katDirUgol, {0, 90, 180, 270, 0, 0}, "katDirUgol");
    expectPositions(k.katUgolVn, {0, 90, 90, 90, 90, 0}, "katUgolVn");
    expectPositions(k.katDlina, {0, 10, 10, 10, 10, 0}, "katDlina");
    EXPECT_DOUBLE_EQ(k.katX[5], 5010);
    EXPECT_DOUBLE_EQ(k.katY[5], 3000);
    EXPECT_DOUBLE_EQ(k.katPerimetr, 40);
    EXPECT_DOUBLE_EQ(k.katPlosad, 0.01);
}

TEST(Katalog, CoordinatesAreRoundedBeforeEverythingElse)
{
    // 0.004 m off the square disappears in "0.00" and stays in "0.000".
    const auto points = contour({{5010.004, 3000}, {5010, 3010.004}, {5000, 3010}, {5000, 3000}});
    EXPECT_DOUBLE_EQ(RaschetKatalog(points, "0.00").katDlina[1], 10);
    EXPECT_DOUBLE_EQ(RaschetKatalog(points, "0.000").katX[1], 5010.004);
}

TEST(Katalog, MinutesOfSixtyCarryIntoTheDegrees)
{
    // Direction of the first side: 59.99999 degrees; its minutes round to 60.00.
    const auto points = contour({{5000, 3000}, {6000, 4732.05}, {5000, 4732.05}});
    const Katalog k = RaschetKatalog(points, "0.00");
    ASSERT_GT(k.katDirUgol[1], 59.9999);
    ASSERT_LT(k.katDirUgol[1], 60);
    EXPECT_EQ(k.katDirGrad[1], 60);
    EXPECT_EQ(k.katDirMin[1], 0);
}

TEST(Katalog, RepeatedPointGivesSideOfLengthZeroAndDirectionZero)
{
    // The duplicate makes side 2 zero-length with direction 0. Side 4 runs from (5000, 3000) to
    // (5010, 3000) in north-east order, which is due north.
    const auto points = contour({{5010, 3000}, {5010, 3010}, {5010, 3010}, {5000, 3000}});
    const Katalog k = RaschetKatalog(points, "0.00");
    EXPECT_EQ(k.katDlina[2], 0);
    EXPECT_EQ(k.katDirUgol[2], 0);
    EXPECT_NEAR(k.katDirUgol[1], 90, 1e-12);  // due east
    EXPECT_NEAR(k.katDirUgol[4], 0, 1e-12);   // due north, the closing side
}

TEST(Katalog, EarlyStopLeavesNothingOfAnEarlierRun)
{
    // A point at (0, 0) ends the run; whatever was computed before is not carried over.
    auto points = kClockwiseSquare;
    // Point 3 rounds to (0, 0), which ends the run. katKol stays 4 and the points before it keep
    // their coordinates, but every derived array is zero, and so are the perimeter and area.
    points[2] = PlanePoint{0.001, -0.004};  // rounds to (0, 0)
    const Katalog k = RaschetKatalog(points, "0.00");
    EXPECT_EQ(k.katKol, 4);
    expectPositions(k.katX, {0, 5010, 5010, 0, 0}, "katX");
    for (const auto* array : {&k.katDlina, &k.katDirUgol, &k.katUgolVn, &k.katUgolVnGrad, &k.katUgolVnMin,
                              &k.katDirGrad, &k.katDirMin})
        expectPositions(*array, {0, 0, 0, 0, 0}, "cleared");
    EXPECT_EQ(k.katPerimetr, 0);
    EXPECT_EQ(k.katPlosad, 0);
}

TEST(Katalog, MissingPointEndsTheRunWithTheCoordinatesReadSoFar)
{
    auto points = kClockwiseSquare;
    // The missing second point ends the run, so only the first point's easting is recorded.
    points[1] = std::nullopt;
    const Katalog k = RaschetKatalog(points, "0.00");
    expectPositions(k.katY, {0, 3000, 0, 0, 0}, "katY");
    EXPECT_EQ(k.katPlosad, 0);
}

TEST(Katalog, SingleAndNoPoint)
{
    // A single point still fills two slots with zero length. No points leaves only slot 0.
    const Katalog one = RaschetKatalog(contour({{5000, 3000}}), "0.00");
    EXPECT_EQ(one.katKol, 1);
    expectPositions(one.katDlina, {0, 0}, "katDlina");
    EXPECT_EQ(one.katPerimetr, 0);
    EXPECT_EQ(one.katPlosad, 0);
    const Katalog none = RaschetKatalog({}, "0.00");
    EXPECT_EQ(none.katKol, 0);
    EXPECT_EQ(none.katX.size(), 1u);
}
}  // namespace
