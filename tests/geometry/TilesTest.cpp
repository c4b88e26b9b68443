/*
 * Checks clsTransKoord's tile level tables and its conversions between latitude and longitude,
 * spherical Mercator meters and tile column and row. Level 1 is one tile of 256 pixels, so each
 * level doubles the pixels across and halves the meters per pixel. The tests trace one point to
 * its level-18 tile, convert that tile's corner back to degrees, rebuild the tile's edges from a
 * row counted from the south, and cover the level-boundary and failure cases.
 */
#include <gtest/gtest.h>

#include "geometry/clsTransKoord.h"

namespace {
TEST(Tiles, LevelTables)
{
    const TileLevels levels;
    EXPECT_EQ(levels.pixelsLevel(1), 256);
    // 256 × 2^22 = 2^30 pixels across at level 23.
    EXPECT_EQ(levels.pixelsLevel(23), 1073741824);
    EXPECT_DOUBLE_EQ(levels.resolutionLevel(1), 156543.03392804062);
    // Level 1's resolution divided by 2^17 gives level 18's, and by 2^19 level 20's.
    EXPECT_DOUBLE_EQ(levels.resolutionLevel(18), 1.1943285669558763);
    EXPECT_DOUBLE_EQ(levels.resolutionLevel(20), 0.2985821417389691);

    clsTransKoord trans;
    const std::pair<int, double> scales[] = {{20, 0.205807421875}, {3, 1},  {0, 0},   {23, 0},
                                             {24, 0},              {6, 3958.091878125}, {21, 0.1029037109375},
                                             {22, 0.05145185546875}, {14, 13.204178125}};
    // Levels 0, 23 and 24 give 0; level 21 is half of level 20 and level 22 half of level 21.
    for (const auto& [level, scale] : scales) EXPECT_DOUBLE_EQ(trans.GetScalePixelLevel(level), scale) << level;
}

TEST(Tiles, TileOfAPointAtLevel18AndItsEdges)
{
    clsTransKoord trans;
    double x = 0, y = 0;
    std::int32_t column = 0, row = 0;
    // Arguments are latitude, then longitude; x and y come back as the north-west corner of the
    // tile, which is why they match west and north below.
    ASSERT_TRUE(trans.Transform_WGS84ToMerkatorSphera(50.45, 30.52, x, y, 18, column, row));
    EXPECT_EQ(column, 76647);
    EXPECT_EQ(row, 44196);
    EXPECT_NEAR(x, 3397167.285, 0.0005);
    EXPECT_NEAR(y, 6524664.734, 0.0005);

    double b = 0, l = 0;
    clsTransKoord::Meters2LatLon_MercatorSh(x, y, b, l);
    EXPECT_NEAR(b, 50.450509, 5e-7);
    // The corner lies a little north and west of the input point.
    EXPECT_NEAR(l, 30.517273, 5e-7);

    // Level 18 has 2^17 rows; the block call counts rows from the south, so 131071 - 44196 =
    // 86875.
    const std::int32_t rowFromSouth = (1 << 17) - 1 - row;
    ASSERT_EQ(rowFromSouth, 86875);
    double west = 0, south = 0, east = 0, north = 0;
    ASSERT_TRUE(trans.Transform_Blocks2MerkatorSphera(column, rowFromSouth, west, south, east, north, 18));
    EXPECT_NEAR(west, 3397167.285, 0.0005);
    EXPECT_NEAR(south, 6524358.986, 0.0005);
    EXPECT_NEAR(east, 3397473.033, 0.0005);
    EXPECT_NEAR(north, 6524664.734, 0.0005);
    // A tile spans 256 pixels at that level's resolution, about 305.75 m.
    EXPECT_NEAR(east - west, 256 * trans.levels().resolutionLevel(18), 1e-6);
}

TEST(Tiles, LevelOneAndBoundariesAndFailures)
{
    clsTransKoord trans;
    double x = 0, y = 0;
    std::int32_t column = -1, row = -1;
    ASSERT_TRUE(trans.Transform_WGS84ToMerkatorSphera(50.45, 30.52, x, y, 1, column, row));
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 0);
    // The single tile's corner is the north-west corner of the whole projection.
    EXPECT_NEAR(x, -20037508.34, 0.01);
    EXPECT_NEAR(y, 20037508.34, 0.01);
    // On the boundary between the two columns of level 2 (longitude 0): the eastern one.
    ASSERT_TRUE(trans.Transform_WGS84ToMerkatorSphera(10, 0, x, y, 2, column, row));
    EXPECT_EQ(column, 1);
    // The equator is the boundary between the rows of level 2: the southern one.
    ASSERT_TRUE(trans.Transform_WGS84ToMerkatorSphera(0, 10, x, y, 2, column, row));
    EXPECT_EQ(row, 1);

    // Level 24 and latitude 90 fail, as does a block at level 0.
    EXPECT_FALSE(trans.Transform_WGS84ToMerkatorSphera(50, 30, x, y, 24, column, row));
    EXPECT_FALSE(trans.Transform_WGS84ToMerkatorSphera(90, 30, x, y, 10, column, row));
    double w = 0, s = 0, e = 0, n = 0;
    EXPECT_FALSE(trans.Transform_Blocks2MerkatorSphera(0, 0, w, s, e, n, 0));
}
}  // namespace
