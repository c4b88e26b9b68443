/*
 * Checks the contour measurements: net areas of parcels and land uses less their holes, and the
 * area and perimeter ContourMeasure computes for an inner contour from its points. Rounding
 * settings change between and within tests, so the results depend on the current areas format,
 * coordinate format and rounding flag. Holes are built with preset areas and no points, so the
 * net-area test checks the subtraction alone. Contours built from coordinates add fresh project
 * points and keep their keys. One test also covers the numbering an inner contour draws when it is
 * linked.
 */
#include <gtest/gtest.h>

#include "model/ContourMeasure.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"
#include "support/ProjectFixture.h"

namespace {

class ContourMeasureTest : public ProjectFixture {
protected:
    // Sets both areas directly, without points, so getSqkor works only from these numbers.
    std::shared_ptr<mVnutrKontur> hole(double rounded, double full)
    {
        auto contour = std::make_shared<mVnutrKontur>();
        contour->vnSquare = rounded;
        contour->vnSquareFull = full;
        return contour;
    }

    // Each corner becomes a new project point and its key is kept in order, so repeated calls
    // never reuse points.
    QStringList contourOf(std::initializer_list<QPointF> corners)
    {
        QStringList keys;
        for (const QPointF& corner : corners) keys << project->colPoints.Add(corner.x(), corner.y())->p_Id;
        return keys;
    }
};

TEST_F(ContourMeasureTest, NetAreaWithAndWithoutRoundedHoles)
{
    // With rounding on, the parcel's 2.00004 rounds to 2.0000 and the rounded hole 0.1 is taken
    // off, giving 1.9. With rounding off, 2.00004 − 0.10003 = 1.90001. An empty format rounds
    // nothing even with rounding on.
    const struct {
        const char* label;
        bool prznSqokr;
        QString okrSquare;
        int holes;
        double expected;
    } rows[] = {
        {"rounded areas", true, "0.0000", 1, 1.9},
        {"full areas", false, "0.0000", 1, 1.90001},
        {"two holes, rounded", true, "0.0000", 2, 1.8},
        {"two holes, full", false, "0.0000", 2, 2.00004 - 2 * 0.10003},
        {"no hole, rounded", true, "0.0000", 0, 2.0},
        {"no hole, rounded to three", true, "0.000", 0, 2.0},
        {"no hole, full", false, "0.0000", 0, 2.00004},
        {"no hole, empty format rounds nothing", true, "", 0, 2.00004},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        app().settings.prznSqokr = row.prznSqokr;
        app().settings.okrSquare = row.okrSquare;
        // A fresh parcel and land use for every row. Both share the same hole objects, so both
        // must give the same net area.
        const auto parcel = project->colPolygons.Add();
        const auto landUse = project->colUgodies.Add();
        parcel->AS_PlosadUch = landUse->AL_PlosadUg = 2.00004;
        for (int i = 0; i < row.holes; ++i) {
            const auto contour = hole(0.1, 0.10003);
            parcel->ColVn.Add(QStringLiteral("c%1").arg(i), contour);
            landUse->ColVn.Add(QStringLiteral("c%1").arg(i), contour);
        }
        EXPECT_NEAR(parcel->getSqkor(), row.expected, 1e-12);
        EXPECT_NEAR(landUse->getSqkor(), row.expected, 1e-12);
    }
}

TEST_F(ContourMeasureTest, InnerContourAreaFromRoundedCoordinates)
{
    const auto contour = std::make_shared<mVnutrKontur>();
    // A 100 by 100 m square gives 1 (10 000 m² per unit) and a perimeter of 400.
    contour->ColMetric = contourOf({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    ContourMeasure::ComputeSqObj(app().curProj.get(), *contour);
    EXPECT_DOUBLE_EQ(contour->vnSquare, 1);
    EXPECT_DOUBLE_EQ(contour->vnSquareFull, 1);
    EXPECT_DOUBLE_EQ(contour->vnPerimetr, 400);

    // Clockwise gives the same; 100.004 enters as 100.00 with two decimals of coordinates.
    contour->ColMetric = contourOf({{0, 0}, {0, 100.004}, {100.004, 100.004}, {100.004, 0}});
    ContourMeasure::ComputeSqObj(app().curProj.get(), *contour);
    EXPECT_DOUBLE_EQ(contour->vnSquareFull, 1);

    // With three decimals, 100.004 is kept, so the full area is 100.004²/10000. The perimeter 4 ×
    // 100.004 = 400.016 comes out as 400.02.
    app().settings.okrCoord = "0.000";
    ContourMeasure::ComputeSqObj(app().curProj.get(), *contour);
    EXPECT_NEAR(contour->vnSquareFull, 100.004 * 100.004 / 10000, 1e-12);
    EXPECT_DOUBLE_EQ(contour->vnSquare, 1.0001);
    EXPECT_DOUBLE_EQ(contour->vnPerimetr, 400.02);
}

TEST_F(ContourMeasureTest, DegenerateContours)
{
    const auto contour = std::make_shared<mVnutrKontur>();
    // Two points make a degenerate contour: area 0, and a perimeter of 10, which is the 3-4-5 side
    // out and the closing side back. A single point gives a perimeter of 0.
    contour->ColMetric = contourOf({{0, 0}, {3, 4}});
    ContourMeasure::ComputeSqObj(app().curProj.get(), *contour);
    EXPECT_DOUBLE_EQ(contour->vnSquare, 0);
    EXPECT_DOUBLE_EQ(contour->vnPerimetr, 10);

    contour->ColMetric = contourOf({{5, 5}});
    ContourMeasure::ComputeSqObj(app().curProj.get(), *contour);
    EXPECT_DOUBLE_EQ(contour->vnPerimetr, 0);
}

TEST_F(ContourMeasureTest, EmptyContourOrNoProjectKeepsTheEarlierValues)
{
    const auto contour = std::make_shared<mVnutrKontur>();
    contour->vnSquare = contour->vnSquareFull = contour->vnPerimetr = 7;
    // No points: the earlier 7s are kept instead of being replaced by zeros.
    ContourMeasure::ComputeSqObj(app().curProj.get(), *contour);
    EXPECT_DOUBLE_EQ(contour->vnSquare, 7);

    contour->ColMetric = contourOf({{0, 0}, {10, 0}, {10, 10}});
    // With points present but no current project, nothing is computed and the 7s stay.
    app().curProj.reset();
    ContourMeasure::ComputeSqObj(app().curProj.get(), *contour);
    EXPECT_DOUBLE_EQ(contour->vnSquareFull, 7);
    EXPECT_DOUBLE_EQ(contour->vnPerimetr, 7);
}

TEST_F(ContourMeasureTest, InnerContourLinkingNumbersIt)
{
    mVnutrKontur contour;
    EXPECT_EQ(contour.o_Id, 7);
    EXPECT_EQ(contour.colorZ, 16777215u);
    // Linking to null draws no number. Each link to a project draws the next one, even a repeated
    // link to the same project, here 1 and then 2.
    contour.setLinkProj(nullptr);
    EXPECT_EQ(contour.UNIDPol, 0);
    contour.setLinkProj(project);
    EXPECT_EQ(contour.UNIDPol, 1);
    contour.setLinkProj(project);
    EXPECT_EQ(contour.UNIDPol, 2);
    EXPECT_EQ(contour.linkProj(), project.get());
}

}  // namespace
