/*
 * Checks ContourMeasure::ComputeSq, which fills the area in hectares and the perimeter in metres
 * of a parcel, a land use or both from their point lists in the current project. The fixture's
 * helpers add points to colPoints and return their keys as a contour. holeOf measures an inner
 * contour through ComputeSqObj. settings.okrSquare rounds the area, and prznSqokr chooses whether
 * holes are subtracted rounded or in full.
 */
#include <QPointF>

#include "TreeFixture.h"
#include "model/ContourMeasure.h"
#include "model/mVnutrKontur.h"

namespace {

class ComputeSqTest : public TreeFixture {
protected:
    QStringList contourOf(std::initializer_list<QPointF> corners)
    {
        QStringList keys;
        // Each corner becomes a new project point, and the contour is the list of those point keys
        // in order.
        for (const QPointF& corner : corners) keys << project->colPoints.Add(corner.x(), corner.y())->p_Id;
        return keys;
    }

    QStringList square(double x, double y, double side)
    {
        return contourOf({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
    }

    // An inner contour measured as the loaders measure it when they make it.
    std::shared_ptr<mVnutrKontur> holeOf(const QStringList& contour)
    {
        auto hole = std::make_shared<mVnutrKontur>();
        hole->ColMetric = contour;
        ContourMeasure::ComputeSqObj(app().curProj.get(), *hole);
        return hole;
    }
};

TEST_F(ComputeSqTest, HundredMetreSquareIsOneHectareAndFourHundredMetres)
{
    auto parcel = addParcel("1");
    auto landUse = addLandUse(parcel, mUgodie::kLandUse, "1", "16.00");
    parcel->ColMetric = square(0, 0, 100);
    landUse->ColMetric = parcel->ColMetric;
    ContourMeasure::ComputeSq(app().curProj.get(), parcel.get(), landUse.get());
    // A 100 m side gives 10000 m2, which is 1 ha.
    EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, 1);
    EXPECT_DOUBLE_EQ(parcel->PS_PerimetrUch, 400);
    EXPECT_DOUBLE_EQ(landUse->AL_PlosadUg, 1);
    EXPECT_DOUBLE_EQ(landUse->PL_PerimetrUg, 400);
}

// Two holes of 49 m2 each: 0.00 ha each when rounded to two decimals, 0.0098 ha in full.
TEST_F(ComputeSqTest, InnerContoursAreSubtractedRoundedOrInFull)
{
    app().settings.okrSquare = "0.00";
    struct Row {
        bool prznSqokr;
        double expected;
    };
    // In full, 1 - 0.0098 = 0.9902, which the "0.00" pattern rounds to 0.99. The perimeter counts
    // only the outer contour in both cases.
    for (const Row& row : {Row{true, 1.0}, Row{false, 0.99}}) {
        SCOPED_TRACE(row.prznSqokr);
        app().settings.prznSqokr = row.prznSqokr;
        auto parcel = addParcel("1");
        parcel->ColMetric = square(0, 0, 100);
        parcel->ColVn.Add("c1", holeOf(square(10, 10, 7)));
        parcel->ColVn.Add("c2", holeOf(square(30, 30, 7)));
        ContourMeasure::ComputeSq(app().curProj.get(), parcel.get(), nullptr);
        EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, row.expected);
        EXPECT_DOUBLE_EQ(parcel->PS_PerimetrUch, 400);
    }
}

TEST_F(ComputeSqTest, QuarterHectareHoleLeavesThreeQuarters)
{
    app().settings.prznSqokr = true;
    auto landUse = project->colUgodies.Add();
    landUse->ColMetric = square(0, 0, 100);
    landUse->ColVn.Add("c1", holeOf(square(25, 25, 50)));
    // A 50 m hole is 2500 m2, so vnSquare already holds 0.25 ha before ComputeSq subtracts it.
    ASSERT_DOUBLE_EQ(landUse->ColVn.Item(1)->vnSquare, 0.25);
    ContourMeasure::ComputeSq(app().curProj.get(), nullptr, landUse.get());
    EXPECT_DOUBLE_EQ(landUse->AL_PlosadUg, 0.75);
}

TEST_F(ComputeSqTest, AreaIsRoundedByTheAreaPattern)
{
    auto parcel = addParcel("1");
    // 33.333 squared is 1111.088889 m2, or 0.1111088889 ha, which the patterns round to 0.1111 and
    // 0.11.
    parcel->ColMetric = square(0, 0, 33.333);
    for (const auto& [pattern, expected] : {std::pair{"0.0000", 0.1111}, std::pair{"0.00", 0.11}}) {
        app().settings.okrSquare = pattern;
        ContourMeasure::ComputeSq(app().curProj.get(), parcel.get(), nullptr);
        EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, expected) << pattern;
    }
}

TEST_F(ComputeSqTest, ContourWithoutPointsGetsZero)
{
    auto parcel = addParcel("1");
    // The stale 5 must be replaced by 0 when the contour has no points.
    parcel->AS_PlosadUch = parcel->PS_PerimetrUch = 5;
    ContourMeasure::ComputeSq(app().curProj.get(), parcel.get(), nullptr);
    EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, 0);
    EXPECT_DOUBLE_EQ(parcel->PS_PerimetrUch, 0);
}

TEST_F(ComputeSqTest, NothingWithoutACurrentProject)
{
    auto parcel = addParcel("1");
    parcel->ColMetric = square(0, 0, 100);
    parcel->AS_PlosadUch = 5;
    // With no current project nothing is written, so the earlier 5 stays.
    app().curProj.reset();
    ContourMeasure::ComputeSq(app().curProj.get(), parcel.get(), nullptr);
    EXPECT_DOUBLE_EQ(parcel->AS_PlosadUch, 5);
}

}  // namespace
