/*
 * Tests the mdlGeomKv contour measures: ring area and perimeter, the angle between two segments,
 * whether a point lies on a segment or inside its box, and removing repeated point keys.
 * PerimetrPoly reports errors through the app's prompts, so those cases run on FreshApp and
 * inspect prompts.shown().
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/mdlGeomKv.h"
#include "support/FreshApp.h"

using namespace mdlGeomKv;

namespace {
// Vertices need no closing copy. Area is expected positive in either direction around the ring.
struct RingCase {
    const char* name;
    std::vector<double> x;
    std::vector<double> y;
    double area;
    double perimeter;
};

// Inherits FreshApp because PerimetrPoly takes app() and may show a message through it.
class RingMeasures : public FreshApp, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingMeasures, AreaAndPerimeter)
{
    const RingCase& c = GetParam();
    EXPECT_NEAR(PlosadPoly(c.x, c.y), c.area, 1e-9);
    EXPECT_NEAR(PerimetrPoly(c.x, c.y, app()), c.perimeter, 1e-9);
    EXPECT_TRUE(prompts.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rings, RingMeasures,
    ::testing::Values(RingCase{"unitSquareClockwise", {0, 0, 1, 1}, {0, 1, 1, 0}, 1, 4},
                      RingCase{"unitSquareCounterclockwise", {0, 1, 1, 0}, {0, 0, 1, 1}, 1, 4},
                      RingCase{"firstVertexRepeated", {0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}, 1, 4},
                      RingCase{"planeCoordinates", {3300000, 3300010, 3300010, 3300000},
                               {5600010, 5600010, 5600000, 5600000}, 100, 40},
                      RingCase{"singleVertex", {5}, {7}, 0, 0},
                      RingCase{"twoVertices", {0, 3}, {0, 4}, 0, 10},
                      RingCase{"empty", {}, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreshApp, UnequalArraysGiveZeroAndThePerimeterReportsIt)
{
    const std::vector<double> x{0, 1, 1};
    const std::vector<double> y{0, 1};
    EXPECT_EQ(PlosadPoly(x, y), 0.0);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(PerimetrPoly(x, y, app()), 0.0);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Ошибка вычисления периметра"));
}

TEST(ContourMeasures, LargeContourIsNotCutAtSixteenBits)
{
    // A ring of 40000 vertices along the sides of a 10000 m square.
    std::vector<double> x, y;
    // 40000 vertices go past what 16 bits can count. Cutting them short would change the 1e8 m²
    // area of the 10000 m square.
    for (int i = 0; i < 10000; ++i) x.push_back(i), y.push_back(0);
    for (int i = 0; i < 10000; ++i) x.push_back(10000), y.push_back(i);
    for (int i = 0; i < 10000; ++i) x.push_back(10000 - i), y.push_back(10000);
    for (int i = 0; i < 10000; ++i) x.push_back(0), y.push_back(10000 - i);
    EXPECT_DOUBLE_EQ(PlosadPoly(x, y), 1e8);
}

struct AngleCase {
    PlanePoint c, p, n;
    double angle;
};

TEST(ContourMeasures, AngleTwoSegmentsCountsCounterclockwiseFromTheWayBack)
{
    // The angle at C is measured counterclockwise from the direction towards P to the direction
    // towards N, in degrees from 0 to below 360. With P due west and N due south that is 90, and a
    // right turn is 270. An N at C or equal to P gives 0, and a P at C counts as direction 0.
    const AngleCase cases[] = {
        {{0, 0}, {-100, 0}, {-100, 0}, 0},   // N equal to P
        {{0, 0}, {-100, 0}, {0, -10}, 90},   // P due west, N due south
        {{0, 0}, {-100, 0}, {10, 0}, 180},   // straight on
        {{0, 0}, {-100, 0}, {0, 10}, 270},   // turning right
        {{0, 0}, {-100, 0}, {0, 0}, 0},      // N at the place of C
        {{0, 0}, {0, 0}, {0, 5}, 90},        // P at C: its direction counts as 0
        {{0, 0}, {1, 1}, {-1, 1}, 90},       // both oblique
        {{0, 0}, {-1, 1}, {1, 1}, 270},
        {{5, 5}, {6, 6}, {4, 4}, 180},
        {{0, 0}, {1, 0}, {1, -1}, 315},
    };
    for (const AngleCase& c : cases)
        EXPECT_NEAR(AngleTwoSegments(c.c, c.p, c.n), c.angle, 1e-9)
            << c.n.x << "," << c.n.y << " from " << c.p.x << "," << c.p.y;
}

struct OnSegmentCase {
    const char* name;
    PlanePoint p1, p2;
    double x, y, tolerance;
    bool on;
};

TEST(ContourMeasures, PointOnSegment)
{
    // Ends of the segment and zero-length segments never count as on it. Horizontal and vertical
    // sides reject a point 1 mm off even with tolerance 1000. On oblique sides the allowance
    // shrinks as the side grows longer.
    const OnSegmentCase cases[] = {
        {"atAnEnd", {0, 0}, {10, 10}, 0, 0, 3, false},
        {"atTheOtherEnd", {0, 0}, {10, 10}, 10, 10, 3, false},
        {"middleOfOblique", {0, 0}, {10, 10}, 5, 5, 3, true},
        {"offHorizontalByAMillimetre", {0, 5}, {10, 5}, 5, 5.001, 1000, false},
        {"onHorizontal", {0, 5}, {10, 5}, 5, 5, 3, true},
        {"beyondHorizontalEnd", {0, 5}, {10, 5}, 11, 5, 3, false},
        {"onVertical", {7, 0}, {7, 10}, 7, 3, 3, true},
        {"offVertical", {7, 0}, {7, 10}, 7.001, 3, 1000, false},
        // 0.001 m off a 14.1 m oblique side: 0.001 * length is below 3, not below 0.01.
        {"nearObliqueWithinTolerance", {0, 0}, {10, 10}, 5.0007, 4.9993, 3, true},
        {"nearObliqueBeyondTolerance", {0, 0}, {10, 10}, 5.0007, 4.9993, 0.01, false},
        // A 100 m side with tolerance 3 accepts points up to 0.03 m from the line.
        {"longSideTighter", {0, 0}, {100, 100}, 50.03, 49.97, 3, false},
        {"zeroLength", {4, 4}, {4, 4}, 4, 4, 3, false},
        {"outsideBox", {0, 0}, {10, 10}, 12, 12, 3, false},
    };
    for (const OnSegmentCase& c : cases) EXPECT_EQ(PrinadlPointOtr(c.p1, c.p2, c.x, c.y, c.tolerance), c.on) << c.name;
}

TEST(ContourMeasures, BoxTestExcludesTheBoxEdges)
{
    // Points on the box's edge are outside (y = 4, x = 0). Swapping the segment's ends does not
    // change the box.
    EXPECT_TRUE(PointInSegmentBox({0, 0}, {10, 4}, 3, 1));
    EXPECT_FALSE(PointInSegmentBox({0, 0}, {10, 4}, 3, 4));
    EXPECT_FALSE(PointInSegmentBox({0, 0}, {10, 4}, 0, 2));
    EXPECT_TRUE(PointInSegmentBox({10, 4}, {0, 0}, 9.5, 3.5));
}

TEST(ContourMeasures, DelDublPointId)
{
    // Runs of the same key shrink to one, and one closing key equal to the first is dropped. So
    // {A} and {A,A} both become empty, while an A inside the list stays.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"A", "B", "B", "C", "A"}, {"A", "B", "C"}},
        {{"A", "B", "A", "C"}, {"A", "B", "A", "C"}},
        {{"A", "B", "C", "A", "A"}, {"A", "B", "C"}},
        {{"A"}, {}},
        {{"A", "A"}, {}},
        {{}, {}},
        {{"A", "B", "C", "A", "B", "A"}, {"A", "B", "C", "A", "B"}},  // only one closing copy goes
        {{"_1", "_2", "_2", "_2", "_3"}, {"_1", "_2", "_3"}},
        {{"a", "A"}, {"a", "A"}},  // keys compare case-sensitively
    };
    for (const auto& [input, expected] : cases) {
        QStringList keys = input;
        DelDublPointId(keys);
        EXPECT_EQ(keys, expected) << input.join(' ').toStdString();
    }
}

}  // namespace
