/*
 * Checks PointNet, which links pool indexes through ring and line contours, and QuarterOutline,
 * which finds a start point and walks the outer boundary of linked parcels. Points are plain plane
 * coordinates addressed by index, and a helper builds the net from parcel rings, finds the start
 * and traces from it. The cases cover neighbour order, missing indexes, the choice of start,
 * clockwise direction, shared sides, parcels touching at one point, dead ends and a grid of
 * parcels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/PointNet.h"
#include "geometry/QuarterOutline.h"

namespace {
using Ring = std::vector<int>;

QuarterOutline::Trace traceParcels(const std::vector<PlanePoint>& points, const std::vector<Ring>& parcels)
{
    // The net is sized to the pool, so every index used in a ring must be below points.size(),
    // apart from -1 for a missing point.
    PointNet net(static_cast<int>(points.size()));
    for (const Ring& ring : parcels) net.addRing(ring);
    QuarterOutline outline(points, net);
    const auto start = outline.findStart();
    // With no start point the result is a default Trace.
    if (!start) return {};
    return outline.trace(*start);
}

TEST(PointNet, RingAndLineNeighboursInOrderOfFirstAddition)
{
    PointNet net(6);
    net.addRing(Ring{0, 1, 2, 3});
    net.addRing(Ring{1, 4, 2});  // shares the side 1-2
    net.addLine(Ring{3, 5, 0});
    // Neighbours of 0: 1 and then 3 from the ring, and then 5, since the line {3, 5, 0} adds both
    // of a point's neighbours, the next first.
    EXPECT_EQ(net.neighbours(0), (Ring{1, 3, 5}));
    EXPECT_EQ(net.neighbours(1), (Ring{2, 0, 4}));
    EXPECT_EQ(net.neighbours(2), (Ring{3, 1, 4}));
    // In a ring, 3's next neighbour wraps round to 0, ahead of its previous neighbour 2.
    EXPECT_EQ(net.neighbours(3), (Ring{0, 2, 5}));
    EXPECT_EQ(net.neighbours(5), (Ring{0, 3}));
}

TEST(PointNet, OpenLineDoesNotJoinItsEnds)
{
    PointNet net(3);
    net.addLine(Ring{0, 1, 2});
    EXPECT_EQ(net.neighbours(0), (Ring{1}));
    EXPECT_EQ(net.neighbours(2), (Ring{1}));
}

TEST(PointNet, MissingKeysAndSinglePointContours)
{
    PointNet net(4);
    // The -1 is skipped, so 0 and 1 become direct neighbours.
    net.addRing(Ring{0, -1, 1});
    net.addRing(Ring{3});
    EXPECT_EQ(net.neighbours(0), (Ring{1}));
    EXPECT_EQ(net.neighbours(1), (Ring{0}));
    // A one-point ring links 3 to itself.
    EXPECT_EQ(net.neighbours(3), (Ring{3}));  // still used, so not purged
    EXPECT_FALSE(net.hasNeighbours(2));
}

// Two 10 m squares side by side, the shared side from (10, 10) to (10, 0).
const std::vector<PlanePoint> kTwoSquares = {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {20, 10}, {20, 0}};

TEST(QuarterOutline, SingleParcelFromItsNorthWestCornerClockwise)
{
    // Listed counterclockwise; the outline runs clockwise from the north-west corner.
    const auto trace = traceParcels({{0, 10}, {0, 0}, {10, 0}, {10, 10}}, {{0, 1, 2, 3}});
    EXPECT_TRUE(trace.closed);
    // Point 0 at (0, 10) is the start; going east first, to 3 at (10, 10), makes the walk
    // clockwise.
    EXPECT_EQ(trace.ring, (Ring{0, 3, 2, 1}));
}

TEST(QuarterOutline, StartFromTheNorthEastCornerGoesSouthFirst)
{
    // The north-east corner comes first in the pool.
    const auto trace = traceParcels({{10, 10}, {0, 10}, {0, 0}, {10, 0}}, {{0, 1, 2, 3}});
    EXPECT_TRUE(trace.closed);
    // Point 0 at (10, 10) shares the northernmost y with point 1 but comes first in the pool, so
    // the walk starts there and turns south to point 3.
    EXPECT_EQ(trace.ring, (Ring{0, 3, 2, 1}));
}

TEST(QuarterOutline, TwoParcelsSharingASideLeaveTheSharedSideOut)
{
    const auto trace = traceParcels(kTwoSquares, {{0, 1, 2, 3}, {1, 4, 5, 2}});
    EXPECT_TRUE(trace.closed);
    EXPECT_EQ(trace.ring, (Ring{0, 1, 4, 5, 2, 3}));
}

TEST(QuarterOutline, ParcelsTouchingAtOnePointAreBothWalkedRound)
{
    // A at the north-west, B at the south-east; they touch at (10, 0) only.
    const std::vector<PlanePoint> points = {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {20, 0}, {20, -10}, {10, -10}};
    const auto trace = traceParcels(points, {{0, 1, 2, 3}, {2, 4, 5, 6}});
    EXPECT_TRUE(trace.closed);
    // The outline passes point 2 twice, walking round B completely before going on along A.
    EXPECT_EQ(trace.ring, (Ring{0, 1, 2, 4, 5, 6, 2, 3}));
}

TEST(QuarterOutline, ParcelsTouchingAtTheStartPoint)
{
    // Two triangles sharing their northern apex, the start point.
    const std::vector<PlanePoint> points = {{10, 10}, {0, 0}, {5, 0}, {15, 0}, {20, 0}};
    const auto trace = traceParcels(points, {{0, 2, 1}, {0, 4, 3}});
    EXPECT_TRUE(trace.closed);
    // From the apex the eastern triangle is walked first; the trace returns to 0 and then walks
    // the western one.
    EXPECT_EQ(trace.ring, (Ring{0, 4, 3, 0, 2, 1}));
}

TEST(QuarterOutline, DeadEndIsWalkedBack)
{
    // A two-point "parcel" hanging below a square's south-east corner.
    const std::vector<PlanePoint> points = {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {10, -5}};
    const auto trace = traceParcels(points, {{0, 1, 2, 3}, {2, 4}});
    EXPECT_TRUE(trace.closed);
    // The hanging point 4 is reached and left along the same side, so 2 appears on both sides of
    // it.
    EXPECT_EQ(trace.ring, (Ring{0, 1, 2, 4, 2, 3}));
}

TEST(QuarterOutline, StartIsTheNorthernmostLinkedPointFirstInPoolOrder)
{
    PointNet net(4);
    net.addRing(Ring{1, 2, 3});
    const std::vector<PlanePoint> points = {{0, 50}, {0, 10}, {5, 10}, {5, 0}};  // point 0 is unlinked
    // Point 0 is the highest but has no links; points 1 and 2 tie at y = 10 and 1 is first in the
    // pool.
    EXPECT_EQ(QuarterOutline(points, net).findStart(), 1);
}

TEST(QuarterOutline, NoLinkedPointGivesNoStart)
{
    PointNet net(2);
    net.addRing(Ring{0});
    const std::vector<PlanePoint> points = {{0, 0}, {1, 1}};
    // A point linked only to itself gives no start.
    EXPECT_FALSE(QuarterOutline(points, net).findStart().has_value());
}

TEST(QuarterOutline, GridOfParcelsGivesItsRectangle)
{
    // 3 x 2 squares of 10 m: the outline runs over the 10 boundary points only.
    std::vector<PlanePoint> points;
    for (int row = 0; row <= 2; ++row)
        for (int col = 0; col <= 3; ++col) points.push_back({col * 10.0, row * 10.0});
    // Index of the point in column col and row row, counted from the south-west; 4 columns of
    // points per row.
    const auto at = [](int col, int row) { return row * 4 + col; };
    std::vector<Ring> parcels;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            parcels.push_back({at(col, row + 1), at(col + 1, row + 1), at(col + 1, row), at(col, row)});
    // Of the 12 points only at(1, 1) and at(2, 1) are interior, so 10 remain on the outline.
    const auto trace = traceParcels(points, parcels);
    EXPECT_TRUE(trace.closed);
    // The start is at(0, 2), the first of the northernmost row in pool order, and the walk runs
    // east along the top row.
    EXPECT_EQ(trace.ring, (Ring{at(0, 2), at(1, 2), at(2, 2), at(3, 2), at(3, 1), at(3, 0), at(2, 0), at(1, 0),
                                at(0, 0), at(0, 1)}));
}
}  // namespace
