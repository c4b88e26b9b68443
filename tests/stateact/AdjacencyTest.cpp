/*
 * Tests the adjacency calculator, which splits a subject contour's boundary into stretches: one
 * for each neighbouring column, plus those with no neighbour. Each run sets the subject, then the
 * contour table, then calculates. The results are read back as the boundary, which may gain
 * vertices, the neighbour columns, the 1-based start vertex of each neighbour's stretch, and a
 * table of stretches, each with a start vertex and an outer point. The layouts are squares 10
 * units a side unless given otherwise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ActProject.h"
#include "cad/stateact/clsAdjacency.h"

namespace {

// One expected stretch: its exact start vertex and its outer point, which is compared within 1e-9.
struct Expected {
    PlanePoint start;
    PlanePoint outer;
};

// Runs the calculator for one column in the order the state act calls it.
struct Determination {
    clsAdjacency calculator;

    Determination(const std::shared_ptr<const ContourTable>& table, int subject)
    {
        calculator.SetSubject(subject);
        calculator.SetKontur(table);
        calculator.Calculate();
    }
    std::vector<PlanePoint> boundary() const
    {
        std::vector<PlanePoint> points;
        // After Calculate the contour holds the subject's boundary, including any vertices taken
        // from neighbours.
        const ContourColumn& b = calculator.GetKontur();
        for (size_t i = 0; i < b.x.size(); ++i) points.push_back({b.x[i], b.y[i]});
        return points;
    }
};

// Every stretch starts exactly at a vertex of the boundary, and the start indexes name it.
void expectStartsOnTheBoundary(const clsAdjacency& calculator)
{
    const ContourColumn& b = calculator.GetKontur();
    for (const auto& stretch : calculator.GetSmegTable()) {
        bool found = false;
        // Compared exactly, so a start near a vertex but not on it fails.
        for (size_t i = 0; i < b.x.size(); ++i) found = found || (b.x[i] == stretch.startX && b.y[i] == stretch.startY);
        EXPECT_TRUE(found) << stretch.startX << ", " << stretch.startY;
    }
    // Only neighbour stretches have start indexes; they are 1-based, so 0 or a value past the last
    // vertex fails.
    for (int start : calculator.GetSmegStart()) {
        ASSERT_GE(start, 1);
        ASSERT_LE(start, static_cast<int>(b.x.size()));
    }
}

void expectStretches(const clsAdjacency& calculator, const std::vector<Expected>& expected)
{
    const auto& table = calculator.GetSmegTable();
    ASSERT_EQ(table.size(), expected.size());
    for (size_t k = 0; k < table.size(); ++k) {
        EXPECT_EQ(table[k].startX, expected[k].start.x) << "stretch " << k;
        EXPECT_EQ(table[k].startY, expected[k].start.y) << "stretch " << k;
        EXPECT_NEAR(table[k].outerX, expected[k].outer.x, 1e-9) << "stretch " << k;
        EXPECT_NEAR(table[k].outerY, expected[k].outer.y, 1e-9) << "stretch " << k;
    }
    expectStartsOnTheBoundary(calculator);
}

// Outer point used when no side leaves a start outward: 10 units out along the corner's diagonal,
// for example (-7.07, -7.07) for the lone square's corner (0, 0).
const double kHalfDiagonal = 10.0 / std::sqrt(2.0);

TEST(AdjacencyTest, CornerParcelOfATwoByTwoGrid)
{
    // 1 top-left (the subject), 2 top-right, 3 bottom-left, 4 bottom-right touching only at a corner.
    const auto table = tableOf({squareAt(0, 10), squareAt(10, 10), squareAt(0, 0), squareAt(10, 0)}, 4);
    Determination run(table, 1);
    EXPECT_EQ(run.boundary(), (std::vector<PlanePoint>{{0, 10}, {0, 20}, {10, 20}, {10, 10}}));
    EXPECT_EQ(run.calculator.GetSmegNeighbours(), (std::vector<int>{2, 3}));
    // Index 3 is (10,20), where parcel 2's shared side begins, and index 4 is (10,10), where
    // parcel 3's begins; parcel 4 meets only at a corner and is no neighbour.
    EXPECT_EQ(run.calculator.GetSmegStart(), (std::vector<int>{3, 4}));
    // The stretch without a neighbour starts where the bottom-left parcel ends; its outer
    // point lies on that parcel's side leaving the corner.
    expectStretches(run.calculator, {{{0, 10}, {0, 0}}, {{10, 20}, {20, 20}}, {{10, 10}, {10, 0}}});
}

TEST(AdjacencyTest, CentreOfAPlusHasFourStretches)
{
    std::vector<ContourColumn> squares = {squareAt(10, 10)};
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 10}, {10, 20}, {20, 10}, {10, 0}})
        squares.push_back(squareAt(x, y));
    Determination run(tableOf(squares, 5), 1);
    // Neighbours follow the boundary order, left, top, right, bottom, starting at vertices 1 to 4.
    EXPECT_EQ(run.calculator.GetSmegNeighbours(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(run.calculator.GetSmegStart(), (std::vector<int>{1, 2, 3, 4}));
    // Each neighbour's side leaving the corner outwards divides it from the one before.
    expectStretches(run.calculator,
                    {{{10, 10}, {0, 10}}, {{10, 20}, {10, 30}}, {{20, 20}, {30, 20}}, {{20, 10}, {20, 0}}});
}

TEST(AdjacencyTest, TJunctionInsertsTheNeighboursVertex)
{
    const auto table =
        tableOf({contourOf({{0, 0}, {0, 10}, {20, 10}, {20, 0}}), contourOf({{0, 10}, {0, 20}, {8, 20}, {8, 10}}),
                 contourOf({{8, 10}, {8, 20}, {20, 20}, {20, 10}})},
                3);
    Determination run(table, 1);
    // Neighbour 2 ends at (8,10) on the subject's north side, so that vertex is inserted and
    // neighbour 3's stretch starts there, at index 3.
    EXPECT_EQ(run.boundary(), (std::vector<PlanePoint>{{0, 0}, {0, 10}, {8, 10}, {20, 10}, {20, 0}}));
    EXPECT_EQ(run.calculator.GetSmegNeighbours(), (std::vector<int>{2, 3}));
    EXPECT_EQ(run.calculator.GetSmegStart(), (std::vector<int>{2, 3}));
    expectStretches(run.calculator, {{{0, 10}, {0, 20}}, {{8, 10}, {8, 20}}, {{20, 10}, {20, 20}}});
}

TEST(AdjacencyTest, LoneParcelIsOneStretchWithoutNeighbour)
{
    Determination run(tableOf({squareAt(0, 0)}, 1), 1);
    // With no neighbour, the whole boundary is one stretch, and it appears only in the stretch
    // table.
    EXPECT_TRUE(run.calculator.GetSmegNeighbours().empty());
    EXPECT_TRUE(run.calculator.GetSmegStart().empty());
    expectStretches(run.calculator, {{{0, 0}, {-kHalfDiagonal, -kHalfDiagonal}}});
}

TEST(AdjacencyTest, ParcelInsideOneNeighbourIsOneStretchWithIt)
{
    // The neighbour's ring runs round the parcel and back along the same sides.
    const auto table = tableOf({squareAt(0, 0), contourOf({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {-5, -5}})}, 2);
    Determination run(table, 1);
    EXPECT_EQ(run.calculator.GetSmegNeighbours(), (std::vector<int>{2}));
    EXPECT_EQ(run.calculator.GetSmegStart(), (std::vector<int>{1}));
    // The outer point is the neighbour's vertex after it leaves the shared corner, (-5,-5).
    expectStretches(run.calculator, {{{0, 0}, {-5, -5}}});
}

TEST(AdjacencyTest, StoredAdjacentLineIsOpen)
{
    // The adjacent parcel's line runs along the north and east sides; its ends are not
    // joined, so the south side has no neighbour.
    const auto table = tableOf({squareAt(0, 0), contourOf({{0, 10}, {10, 10}, {10, 0}})}, 1);
    Determination run(table, 1);
    EXPECT_EQ(run.calculator.GetSmegNeighbours(), (std::vector<int>{2}));
    EXPECT_EQ(run.calculator.GetSmegStart(), (std::vector<int>{2}));
    // Both outer points are the diagonal points off the corners, as for a lone parcel: the stretch
    // along the line starts at (0,10) and the one without a neighbour starts at (10,0).
    expectStretches(run.calculator,
                    {{{0, 10}, {-kHalfDiagonal, 10 + kHalfDiagonal}}, {{10, 0}, {10 + kHalfDiagonal, -kHalfDiagonal}}});
}

TEST(AdjacencyTest, LowestColumnCoveringASideIsItsNeighbour)
{
    // A stored adjacent line along the same side as a document's parcel: the document wins.
    const auto table = tableOf({squareAt(0, 0), squareAt(0, 10), contourOf({{0, 10}, {10, 10}})}, 2);
    Determination run(table, 1);
    EXPECT_EQ(run.calculator.GetSmegNeighbours(), (std::vector<int>{2}));
}

TEST(AdjacencyTest, VertexOnASideWithinTheTolerance)
{
    struct Case {
        double offset;     // of the neighbours' shared corner above the subject's side
        double tolerance;  // of the table
        bool inserted;
    };
    for (const Case c : {Case{0.008, 0.01, true}, Case{0.01, 0.01, true}, Case{0.02, 0.01, false},
                         Case{0.008, 0.001, false}, Case{0.0008, 0.001, true}}) {
        const double y = 10 + c.offset;
        const auto table =
            tableOf({contourOf({{0, 0}, {0, 10}, {20, 10}, {20, 0}}), contourOf({{0, 10}, {0, 20}, {8, 20}, {8, y}}),
                     contourOf({{8, y}, {8, 20}, {20, 20}, {20, 10}})},
                    3, c.tolerance);
        Determination run(table, 1);
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << ", tolerance " << c.tolerance);
        if (c.inserted) {
            // The inserted vertex is the neighbours' corner as given, (8, y), not a point moved
            // onto the side.
            EXPECT_EQ(run.boundary(), (std::vector<PlanePoint>{{0, 0}, {0, 10}, {8, y}, {20, 10}, {20, 0}}));
            EXPECT_EQ(run.calculator.GetSmegNeighbours(), (std::vector<int>{2, 3}));
            expectStretches(run.calculator, {{{0, 10}, {0, 20}}, {{8, y}, {8, 20}}, {{20, 10}, {20, 20}}});
        } else {
            // Without the insert, no neighbour's side matches the subject's, so the boundary keeps
            // its four vertices and no neighbour is found.
            EXPECT_EQ(run.boundary().size(), 4u);
            EXPECT_TRUE(run.calculator.GetSmegNeighbours().empty());
            expectStartsOnTheBoundary(run.calculator);
        }
    }
}

TEST(AdjacencyTest, CounterClockwiseSubjectFindsTheSameOuterPoints)
{
    // A stored adjacent parcel may be the subject, in its own orientation.
    const auto table =
        tableOf({squareAt(10, 10), squareAt(0, 0), contourOf({{0, 10}, {10, 10}, {10, 20}, {0, 20}})}, 2);
    Determination run(table, 3);
    // Column 3 runs counter-clockwise, and neighbours come in its boundary order: column 2 along
    // the south side first, then column 1 along the east side.
    EXPECT_EQ(run.calculator.GetSmegNeighbours(), (std::vector<int>{2, 1}));
    EXPECT_EQ(run.calculator.GetSmegStart(), (std::vector<int>{1, 2}));
    expectStretches(run.calculator, {{{0, 10}, {0, 0}}, {{10, 10}, {20, 10}}, {{10, 20}, {20, 20}}});
}

TEST(AdjacencyTest, TheSameTableGivesTheSameResultForEveryColumn)
{
    const auto table = tableOf({squareAt(0, 10), squareAt(10, 10), squareAt(0, 0), squareAt(10, 0)}, 4);
    clsAdjacency calculator;
    // One calculator is reused across subjects and back to 1; each square of the grid has two
    // neighbours sharing a side.
    for (int subject : {1, 2, 3, 4, 1}) {
        calculator.SetSubject(subject);
        calculator.SetKontur(table);
        calculator.Calculate();
        EXPECT_EQ(calculator.GetSmegNeighbours().size(), 2u) << subject;
        expectStartsOnTheBoundary(calculator);
    }
    // A new one-square table then yields no neighbours, so nothing from the earlier runs carries
    // over.
    calculator.SetSubject(1);
    calculator.SetKontur(tableOf({squareAt(0, 0)}, 1));
    calculator.Calculate();
    EXPECT_TRUE(calculator.GetSmegNeighbours().empty());
}

TEST(AdjacencyTest, RefusesWhatIsNotABoundary)
{
    clsAdjacency calculator;
    calculator.SetSubject(1);
    EXPECT_THROW(calculator.Calculate(), clsAdjacency::Failure);
    // Column 1 has only two points, so as subject 1 it is refused.
    calculator.SetKontur(tableOf({contourOf({{0, 0}, {1, 1}}), squareAt(0, 0)}, 2));
    EXPECT_THROW(calculator.Calculate(), clsAdjacency::Failure);
    // Subjects outside 1 to the column count throw as well.
    for (int subject : {0, 3}) {
        calculator.SetSubject(subject);
        EXPECT_THROW(calculator.Calculate(), clsAdjacency::Failure);
    }
    // The same table still works for its square, column 2, giving one stretch.
    calculator.SetSubject(2);
    calculator.Calculate();
    EXPECT_EQ(calculator.GetSmegTable().size(), 1u);
}

}  // namespace
