#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "model/mVnutrKontur.h"
#include "plan/AdjacentLine.h"

namespace {

using AdjacentLine::Outcome;

// A quarter outline of six points and a parcel with a triangular hole.
class AdjacentLineTest : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        outline = addPoints(*project, {{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}});
        project->ColMetric = outline;
        auto parcel = addParcel(*project, {{10, 10}, {90, 10}, {90, 90}});
        hole = std::make_shared<mVnutrKontur>();
        hole->ColMetric = addPoints(*project, {{20, 20}, {40, 20}, {40, 40}});
        parcel->ColVn.Add("V_1", hole);
        adjacent = addAdjacent(*project, {});
        adjacent->ColMetric = QStringList{"old"};
    }
    const mPoint& point(const QString& key) const { return *project->colPoints.Item_ID(key); }
    Outcome build(const QString& start, const QString& end, PlanePoint startBranch = {-5, -5},
                  PlanePoint endBranch = {-6, -6})
    {
        return AdjacentLine::build(*adjacent, point(start), point(end), startBranch, endBranch);
    }
    // The keys of the line without its two branches.
    QStringList stretch() const { return adjacent->ColMetric.mid(1, adjacent->ColMetric.size() - 2); }

    QStringList outline;
    std::shared_ptr<mVnutrKontur> hole;
    std::shared_ptr<mSmejnik> adjacent;
};

struct StretchCase {
    int start;
    int end;
    std::vector<int> positions;
};

TEST_F(AdjacentLineTest, StretchFollowsTheRingFromStartToEnd)
{
    const StretchCase cases[] = {
        {1, 3, {1, 2, 3}},
        {4, 1, {4, 5, 0, 1}},  // across the closing
        {2, 2, {2, 3, 4, 5, 0, 1, 2}},  // the whole ring, the start at both ends
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        ASSERT_EQ(build(outline.at(c.start), outline.at(c.end)), Outcome::Built);
        QStringList want;
        for (int i : c.positions) want << outline.at(i);
        EXPECT_EQ(stretch(), want);
    }
}

TEST_F(AdjacentLineTest, BranchesMakeNewPointsOnEmptyPlanAndReuseExistingOnes)
{
    const int before = project->colPoints.Count();
    ASSERT_EQ(build(outline.at(0), outline.at(1), {-5, -5}, {100, -20}), Outcome::Built);
    EXPECT_EQ(project->colPoints.Count(), before + 2);
    const auto first = project->colPoints.Item_ID(adjacent->ColMetric.first());
    EXPECT_EQ(first->X_Full(), -5);
    EXPECT_EQ(project->colPoints.Item_ID(adjacent->ColMetric.last())->Y_Full(), -20);

    ASSERT_EQ(build(outline.at(0), outline.at(1), {-5, -5}, {200, 100}), Outcome::Built);
    EXPECT_EQ(adjacent->ColMetric.first(), first->p_Id);
    EXPECT_EQ(adjacent->ColMetric.last(), outline.at(3));
}

TEST_F(AdjacentLineTest, InnerContourGivesItsOwnStretch)
{
    const QStringList ring = hole->ColMetric;
    ASSERT_EQ(build(ring.at(2), ring.at(1)), Outcome::Built);
    EXPECT_EQ(stretch(), (QStringList{ring.at(2), ring.at(0), ring.at(1)}));
}

TEST_F(AdjacentLineTest, PointsOnTwoContoursOrOffEveryContourLeaveTheOldLine)
{
    const QString free = project->colPoints.Add(500, 500)->p_Id;
    EXPECT_EQ(build(outline.at(1), hole->ColMetric.at(0)), Outcome::Wrong);
    EXPECT_EQ(build(hole->ColMetric.at(0), outline.at(1)), Outcome::Wrong);
    EXPECT_EQ(build(outline.at(1), free), Outcome::Wrong);
    EXPECT_EQ(build(free, outline.at(1)), Outcome::StartMissing);
    EXPECT_EQ(adjacent->ColMetric, QStringList{"old"});

    // A point of another project's pool under a key this pool also uses.
    auto other = open();
    const auto foreign = other->colPoints.Add(7, 7);
    ASSERT_TRUE(project->colPoints.Item_ID(foreign->p_Id));
    EXPECT_EQ(AdjacentLine::build(*adjacent, *foreign, point(outline.at(1)), {}, {}), Outcome::Wrong);
    EXPECT_EQ(adjacent->ColMetric, QStringList{"old"});
}

}  // namespace
