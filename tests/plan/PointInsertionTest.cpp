/*
 * Tests PointInsertion. liesOnSide decides whether a point falls on a contour side: strictly
 * between its ends and within a band around it. insert uses that test to put a point into a
 * contour's list of point keys. It places the new key between the ends of the side the point lies
 * on, or appends it for the closing side from the last point back to the first. It reuses a pool
 * point already standing at that spot, and for a vertex or a point off every side it returns false
 * and changes nothing.
 */
#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "plan/PointInsertion.h"

namespace {

// One side from a to b, the point t being tested, and whether t should count as on the side.
struct SideCase {
    PlanePoint a;
    PlanePoint b;
    PlanePoint t;
    bool onSide;
};

// The band is measured in fractions of the side. On the diagonal, relative positions along x and y
// that differ by 0.05 pass and by 0.11 fail. Beside a 100-long horizontal side, 9.9 off passes and
// 10 off fails.
TEST(PointInsertionTest, SideTestKeepsItsBandAndAcceptsSidesAlongTheAxes)
{
    const SideCase cases[] = {
        {{0, 0}, {100, 100}, {50, 55}, true},  // relative positions differ by 0.05
        {{0, 0}, {100, 100}, {50, 61}, false},  // by 0.11
        {{0, 0}, {100, 100}, {100, 100}, false},  // a vertex: not strictly inside
        {{100, 100}, {0, 0}, {30, 28}, true},  // either direction
        {{0, 0}, {100, 100}, {120, 120}, false},  // on the line beyond the side
        {{0, 0}, {100, 0}, {40, 0}, true},  // horizontal
        {{0, 0}, {100, 0}, {40, 9.9}, true},  // off by less than 0.1 of the length
        {{0, 0}, {100, 0}, {40, -10}, false},    {{0, 0}, {100, 0}, {0, 0}, false},  // its end
        {{0, 0}, {100, 0}, {-5, 0}, false},      {{5, 50}, {5, 10}, {5.5, 20}, true},  // vertical
        {{5, 50}, {5, 10}, {5, 60}, false},      {{5, 5}, {5, 5}, {5, 5}, false},  // no side at all
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t.x << ", " << c.t.y << " on " << c.a.x << "," << c.a.y << " - " << c.b.x
                                        << "," << c.b.y);
        EXPECT_EQ(PointInsertion::liesOnSide(c.a, c.b, c.t), c.onSide);
    }
}

// Every test here starts from the rectangle (0, 0), (40, 0), (40, 30), (0, 30), whose keys are
// listed in that order.
class PointInsertionContour : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        keys = addPoints(*project, {{0, 0}, {40, 0}, {40, 30}, {0, 30}});
    }
    QStringList keys;
};

// (40, 10) lies on the side from key 1 to key 2, so it comes in at index 2 and the old keys 2 and
// 3 move up by one.
TEST_F(PointInsertionContour, PointGoesBetweenTheEndsOfItsSideOrAfterTheLast)
{
    QStringList contour = keys;
    ASSERT_TRUE(PointInsertion::insert(project->colPoints, contour, {40, 10}));
    EXPECT_EQ(contour.size(), 5);
    EXPECT_EQ(contour.mid(0, 2), keys.mid(0, 2));
    EXPECT_EQ(contour.mid(3), keys.mid(2));
    EXPECT_EQ(project->colPoints.Item_ID(contour.at(2))->X_Full(), 40);

    // The closing side from (0, 30) back to (0, 0).
    ASSERT_TRUE(PointInsertion::insert(project->colPoints, contour, {0, 12}));
    EXPECT_EQ(project->colPoints.Item_ID(contour.last())->Y_Full(), 12);
    EXPECT_EQ(contour.first(), keys.first());
}

// (40, 30) is a vertex and (20, 15) lies inside, off every side, so neither call may change the
// contour or add to the pool.
TEST_F(PointInsertionContour, VertexOrOutsidePointChangesNothingAndAnExistingPointIsShared)
{
    QStringList contour = keys;
    const int before = project->colPoints.Count();
    EXPECT_FALSE(PointInsertion::insert(project->colPoints, contour, {40, 30}));
    EXPECT_FALSE(PointInsertion::insert(project->colPoints, contour, {20, 15}));
    EXPECT_EQ(contour, keys);
    EXPECT_EQ(project->colPoints.Count(), before);

    const QString existing = project->colPoints.Add(20, 0)->p_Id;
    // (20, 0) is on the first side and a point already stands there, so the contour takes that
    // point's key instead of a new one.
    ASSERT_TRUE(PointInsertion::insert(project->colPoints, contour, {20, 0}));
    EXPECT_EQ(contour.at(1), existing);
}

}  // namespace
