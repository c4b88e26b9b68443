#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "model/mVnutrKontur.h"
#include "plan/ContourTransform.h"

namespace {

// A square parcel sharing its east side with a neighbour, with a hole and a land use that
// shares the parcel's south-west corner, and an adjacent parcel on that corner.
class ContourTransformTest : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        parcel = addParcel(*project, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        neighbour = addParcel(*project, {{10, 0}, {20, 0}, {20, 10}, {10, 10}});
        hole = std::make_shared<mVnutrKontur>();
        hole->ColMetric = addPoints(*project, {{2, 2}, {4, 2}, {4, 4}});
        parcel->ColVn.Add("V_1", hole);
        landUse = addLandUse(*project, "ріллі", {{0, 0}, {5, 0}, {5, 5}});
        parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
        adjacent = addAdjacent(*project, {{0, 0}, {0, -5}});
        project->setIPrModify(false);
    }
    PlanePoint at(const QString& key) const { return shapeOf(*project, {key}).front(); }
    std::vector<PlanePoint> shape(const QStringList& keys) const { return shapeOf(*project, keys); }

    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mPolygon> neighbour;
    std::shared_ptr<mVnutrKontur> hole;
    std::shared_ptr<mUgodie> landUse;
    std::shared_ptr<mSmejnik> adjacent;
};

TEST_F(ContourTransformTest, MovedParcelTakesItsHoleAndLandUseAndLeavesNeighboursBehind)
{
    const QStringList neighbourKeys = neighbour->ColMetric;
    const QStringList adjacentKeys = adjacent->ColMetric;
    const QString oldCorner = parcel->ColMetric.at(0);
    ContourTransform::moveParcel(*parcel, ContourTransform::shift(100, 50));

    EXPECT_EQ(shape(parcel->ColMetric), (std::vector<PlanePoint>{{100, 50}, {110, 50}, {110, 60}, {100, 60}}));
    EXPECT_EQ(shape(hole->ColMetric), (std::vector<PlanePoint>{{102, 52}, {104, 52}, {104, 54}}));
    EXPECT_EQ(shape(landUse->ColMetric), (std::vector<PlanePoint>{{100, 50}, {105, 50}, {105, 55}}));
    // The corner the land use shared with the parcel is still one point.
    EXPECT_EQ(landUse->ColMetric.at(0), parcel->ColMetric.at(0));
    EXPECT_NE(parcel->ColMetric.at(0), oldCorner);
    // The neighbour and the adjacent line keep their points where they were.
    EXPECT_EQ(neighbour->ColMetric, neighbourKeys);
    EXPECT_EQ(shape(neighbourKeys), (std::vector<PlanePoint>{{10, 0}, {20, 0}, {20, 10}, {10, 10}}));
    EXPECT_EQ(adjacent->ColMetric, adjacentKeys);
    EXPECT_EQ(at(oldCorner), (PlanePoint{0, 0}));
    EXPECT_TRUE(parcel->flagMod);
    EXPECT_TRUE(project->iPrModify());
}

TEST_F(ContourTransformTest, MovedVertexJoinsAPointLyingThereAndUnusedOldPointsLeave)
{
    const QString oldNorthWest = parcel->ColMetric.at(3);
    const QString waiting = project->colPoints.Add(10, 20)->p_Id;
    ContourTransform::moveParcel(*parcel, ContourTransform::shift(10, 10));

    EXPECT_EQ(parcel->ColMetric.at(0), neighbour->ColMetric.at(3));  // onto (10, 10)
    EXPECT_EQ(parcel->ColMetric.at(1), neighbour->ColMetric.at(2));  // onto (20, 10)
    EXPECT_EQ(parcel->ColMetric.at(3), waiting);
    EXPECT_EQ(project->colPoints.Item_ID(oldNorthWest), nullptr);
    // The old south-west corner stays: the adjacent line still uses it.
    EXPECT_EQ(at(adjacent->ColMetric.at(0)), (PlanePoint{0, 0}));
}

TEST_F(ContourTransformTest, WholeProjectMovesEveryPointInPlaceAndPurgesUnusedOnes)
{
    const QStringList keys = parcel->ColMetric;
    const QString stray = project->colPoints.Add(50, 50)->p_Id;
    ContourTransform::moveProject(*project, ContourTransform::shift(1, 2), parcel.get());
    EXPECT_EQ(parcel->ColMetric, keys);
    EXPECT_EQ(shape(keys), (std::vector<PlanePoint>{{1, 2}, {11, 2}, {11, 12}, {1, 12}}));
    EXPECT_EQ(shape(adjacent->ColMetric), (std::vector<PlanePoint>{{1, 2}, {1, -3}}));
    EXPECT_EQ(project->colPoints.Item_ID(stray), nullptr);
    EXPECT_TRUE(project->iPrModify());
}

// A quarter turn about (0, 0) takes (10, 0) to (0, 10), counterclockwise.
TEST_F(ContourTransformTest, QuarterTurnIsCounterclockwiseInBothModes)
{
    const auto near = [](PlanePoint got, PlanePoint want) {
        EXPECT_NEAR(got.x, want.x, 1e-6);
        EXPECT_NEAR(got.y, want.y, 1e-6);
    };
    ContourTransform::moveParcel(*parcel, ContourTransform::turnAbout(90, {0, 0}));
    const auto turned = shape(parcel->ColMetric);
    near(turned[1], {0, 10});
    near(turned[2], {-10, 10});
    near(shape(hole->ColMetric)[1], {-2, 4});

    ContourTransform::moveProject(*project, ContourTransform::turnProject(90, {10, 0}), parcel.get());
    near(shape(neighbour->ColMetric)[1], {10, 10});
}

TEST_F(ContourTransformTest, ZeroTurnRebuildsTheParcelFromItsOwnPoints)
{
    const QStringList keys = parcel->ColMetric;
    ContourTransform::moveParcel(*parcel, ContourTransform::turnAbout(0, {3, 7}));
    EXPECT_EQ(parcel->ColMetric, keys);
    EXPECT_EQ(shape(keys), (std::vector<PlanePoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

// S1 lands on T1 and S2 on the ray T1→T2 at its old distance from S1.
TEST_F(ContourTransformTest, AlignPutsTheFirstSourceOnTheFirstTargetWithoutScaling)
{
    const QStringList keys = parcel->ColMetric;
    ContourTransform::alignProject(*project, {0, 0}, {10, 0}, {100, 100}, {100, 300});
    EXPECT_EQ(parcel->ColMetric, keys);
    const auto moved = shape(keys);
    EXPECT_NEAR(moved[0].x, 100, 1e-6);
    EXPECT_NEAR(moved[0].y, 100, 1e-6);
    EXPECT_NEAR(moved[1].x, 100, 1e-4);
    EXPECT_NEAR(moved[1].y, 110, 1e-4);
    EXPECT_TRUE(project->iPrModify());
}

}  // namespace
