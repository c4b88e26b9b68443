#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "geometry/PlaneGrid.h"
#include "geometry/SideScan.h"
#include "geometry/mdlGeomKv.h"
#include "geometry/mdlTestPoint.h"

namespace {
using Ring = std::vector<int>;
constexpr double kTolerance = 3.0;

// The correction as plainly stated: candidates in pool order, passes over the sides from
// the first, the first hit inserted, and a new pass after every insertion.
Ring referenceCorrection(const std::vector<PlanePoint>& points, Ring ring, double tolerance)
{
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (std::find(ring.begin(), ring.end(), i) == ring.end()) candidates.push_back(i);
    for (bool inserted = true; inserted;) {
        inserted = false;
        for (size_t k = 0; k < ring.size() && !inserted; ++k) {
            const PlanePoint& p1 = points[static_cast<size_t>(ring[k])];
            const PlanePoint& p2 = points[static_cast<size_t>(ring[(k + 1) % ring.size()])];
            for (auto c = candidates.begin(); c != candidates.end(); ++c) {
                const PlanePoint& q = points[static_cast<size_t>(*c)];
                if (mdlGeomKv::PrinadlPointOtr(p1, p2, q.x, q.y, tolerance)) {
                    ring.insert(ring.begin() + static_cast<long>(k) + 1, *c);
                    candidates.erase(c);
                    inserted = true;
                    break;
                }
            }
        }
    }
    return ring;
}

// A 10 m square (clockwise from north-west) at plane coordinates, and extra points.
std::vector<PlanePoint> squareWith(std::initializer_list<PlanePoint> extra)
{
    std::vector<PlanePoint> points = {{3300000, 5600010}, {3300010, 5600010}, {3300010, 5600000}, {3300000, 5600000}};
    points.insert(points.end(), extra);
    return points;
}
const Ring kSquare = {0, 1, 2, 3};

TEST(SideScan, CorrectionCases)
{
    const struct {
        const char* name;
        std::vector<PlanePoint> points;
        Ring expected;
    } cases[] = {
        {"nothingOnASide", squareWith({{3300005, 5600005}, {3300020, 5600010}}), kSquare},
        // Pool order is the reverse of the order along the northern side.
        {"twoOnOneSideInTheirOrderAlongIt", squareWith({{3300007, 5600010}, {3300003, 5600010}}), {0, 5, 4, 1, 2, 3}},
        {"onTheClosingSide", squareWith({{3300000, 5600004}}), {0, 1, 2, 3, 4}},
        {"atTheVertexPlaceUnderAnotherKey", squareWith({{3300010, 5600010}}), kSquare},
        // Off an east-west or north-south side nothing counts, whatever the tolerance.
        {"offAStraightSide", squareWith({{3300010.001, 5600005}}), kSquare},
    };
    for (const auto& c : cases) {
        SideScan scan(c.points, kTolerance);
        const auto result = scan.corrected(kSquare);
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(*result, c.expected) << c.name;
        EXPECT_EQ(*result, referenceCorrection(c.points, kSquare, kTolerance)) << c.name;
    }
}

TEST(SideScan, ObliqueSideAcceptsPointsWithinTheTolerance)
{
    // |A x + B y + C| of the side is 2 for the first extra point and 4 for the second.
    const std::vector<PlanePoint> points = {
        {3300000, 5600000}, {3300010, 5600010}, {3300010, 5600000}, {3300005.1, 5600004.9}, {3300005.2, 5600004.8}};
    SideScan scan(points, kTolerance);
    EXPECT_EQ(scan.corrected(Ring{0, 1, 2}), (Ring{0, 3, 1, 2}));
    EXPECT_EQ(scan.pointsOnSides(Ring{0, 1, 2}), (Ring{3}));
}

TEST(SideScan, CommonSidePointGoesIntoBothContours)
{
    // Two squares sharing the side x = 10; a pool point on it belongs to neither yet.
    const std::vector<PlanePoint> points = {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {20, 10}, {20, 0}, {10, 4}};
    SideScan scan(points, kTolerance);
    EXPECT_EQ(scan.corrected(Ring{0, 1, 2, 3}), (Ring{0, 1, 6, 2, 3}));
    EXPECT_EQ(scan.corrected(Ring{1, 4, 5, 2}), (Ring{1, 4, 5, 2, 6}));
}

TEST(SideScan, ContourWithAMissingPointIsLeftAlone)
{
    const auto points = squareWith({{3300005, 5600010}});
    SideScan scan(points, kTolerance);
    EXPECT_FALSE(scan.corrected(Ring{0, 1, -1, 3}).has_value());
    EXPECT_FALSE(scan.pointsOnSides(Ring{0, 1, 99}).has_value());
}

TEST(SideScan, AgreesWithThePlainPassesOnRandomData)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(0.0, 1.0);
    std::uniform_int_distribution<int> pick(0, 3);
    for (int trial = 0; trial < 40; ++trial) {
        // A random quadrilateral around (3300050, 5600050) and points on, near and off its sides.
        std::vector<PlanePoint> points;
        for (int v = 0; v < 4; ++v) {
            const double angle = (trial * 0.37) - v * 1.5707963 + along(random) * 0.5;
            const double radius = 20 + along(random) * 60;
            points.push_back({3300050 + radius * std::cos(angle), 5600050 + radius * std::sin(angle)});
        }
        for (int i = 0; i < 60; ++i) {
            const int side = pick(random);
            const PlanePoint& a = points[static_cast<size_t>(side)];
            const PlanePoint& b = points[static_cast<size_t>((side + 1) % 4)];
            const double t = along(random);
            const double off = (along(random) - 0.5) * (i % 3 == 0 ? 0.2 : 0.01);
            points.push_back({a.x + (b.x - a.x) * t + off, a.y + (b.y - a.y) * t - off});
        }
        SideScan scan(points, kTolerance);
        const Ring ring{0, 1, 2, 3};
        EXPECT_EQ(scan.corrected(ring), referenceCorrection(points, ring, kTolerance)) << "trial " << trial;
    }
}

TEST(SideScan, PointsOnSidesOfForeignContoursAreFound)
{
    // Point 6 lies on the first square's eastern side and is a vertex of the second only.
    const std::vector<PlanePoint> points = {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {20, 10}, {20, 0}, {10, 4}};
    SideScan scan(points, kTolerance);
    EXPECT_EQ(scan.pointsOnSides(Ring{0, 1, 2, 3}), (Ring{6}));
    EXPECT_EQ(scan.pointsOnSides(Ring{1, 4, 5, 2, 6}), Ring{});
    // After the correction the same contour has nothing left to flag.
    const Ring corrected = *scan.corrected(Ring{0, 1, 2, 3});
    EXPECT_EQ(scan.pointsOnSides(corrected), Ring{});
}

TEST(PointAnalysis, NearPointExists)
{
    const std::vector<PlanePoint> points = {{100, 100}, {100.005, 100}, {200, 200}, {200, 200}, {0, 0}, {0.01, 0}};
    PlaneGrid grid(points);
    EXPECT_TRUE(mdlTestPoint::NearPointExists(grid, 100, 100));
    EXPECT_TRUE(mdlTestPoint::NearPointExists(grid, 100.005, 100));
    EXPECT_FALSE(mdlTestPoint::NearPointExists(grid, 200, 200));  // the same place does not count
    EXPECT_FALSE(mdlTestPoint::NearPointExists(grid, 0, 0));  // 0.01 is not below 0.01
}

TEST(PlaneGrid, FindsEveryPointInABoxAcrossCellBorders)
{
    std::vector<PlanePoint> points;
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 50; ++j) points.push_back({i * 0.5, j * 0.5});
    PlaneGrid grid(points, 1.0);
    int found = 0;
    grid.forEachInBox(2.0, 3.0, 4.0, 5.0, [&](int) { ++found; });
    EXPECT_GE(found, 25);  // a superset of the 5 x 5 points inside, bounds included
    int inside = 0;
    grid.forEachInBox(2.0, 3.0, 4.0, 5.0, [&](int i) {
        const PlanePoint& p = points[static_cast<size_t>(i)];
        if (p.x >= 2 && p.x <= 4 && p.y >= 3 && p.y <= 5) ++inside;
    });
    EXPECT_EQ(inside, 25);
}
}  // namespace
