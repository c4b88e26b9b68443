/*
 * Exercises the canvas zoom commands (all projects, stepped in and out, window, figure, and the
 * tree's zoom on selection) and the PlanExtents box and centre helpers they rest on. The fixture
 * sizes the view to 800 x 600 and recovers the world point at its middle through RealKoord from
 * the scroll position mCurX, mCurY. Each case can therefore check both the scale (WinExtX, with
 * WinExtY its negative) and where the view sits. Failures in the extents helpers are read back
 * from the recorded prompts.
 */
#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "model/mVnutrKontur.h"
#include "plan/ObjectExtents.h"
#include "tree/mTreManipulate.h"

namespace {

// An 800 x 600 picture: a bitmap of 2400 pixels, 600 of them spanning the extent.
class ZoomTest : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        canvas.setViewExtX(800);
        canvas.setViewExtY(600);
        // ResizeMem runs only after both view extents are set, so it works from 800 x 600.
        canvas.ResizeMem();
    }

    // The world point at the middle of the view.
    QPointF viewCentre() const
    {
        double x = 0, y = 0;
        // mCurX and mCurY give the bitmap position of the view's top left, so adding half the view
        // size gives its middle.
        canvas.RealKoord(canvas.mCurX + 400, canvas.mCurY + 300, x, y);
        return {x, y};
    }
};

TEST_F(ZoomTest, ZoomToAllWithoutParcelsShowsTheOrigin)
{
    // Neither the quarter outline nor the adjacent parcel at 1e5 gives a parcel to fit, so the
    // view falls back to a scale of 0.1 about the origin.
    project->ColMetric = addPoints(*project, {{5000, 5000}, {6000, 5000}, {6000, 7000}});
    addAdjacent(*project, {{1e5, 1e5}, {2e5, 1e5}});
    canvas.cmndViewZoomAll();
    EXPECT_EQ(canvas.WinExtX, 0.1);
    EXPECT_EQ(canvas.WinExtY, -0.1);
    EXPECT_EQ(canvas.WinOrgX, 0);
    EXPECT_EQ(canvas.WinOrgY, 0);
}

TEST_F(ZoomTest, ZoomToAllFitsTheParcelsOfAllProjects)
{
    addParcel(*project, {{0, 0}, {50, 0}, {50, 100}, {0, 100}});
    addParcel(*open(), {{200, 250}, {260, 250}, {260, 300}, {200, 300}});
    const int redraws = screen.redraws;
    canvas.cmndViewZoomAll();
    EXPECT_EQ(screen.redraws, redraws + 1);
    // The parcels span X 0..260 and Y 0..300, so the centre is (130, 150). A scale of 330 over 600
    // pixels is 0.55 a pixel, giving WinOrgX = 130 − 400·0.55 = −90 and WinOrgY = 150 + 300·0.55 =
    // 315.
    EXPECT_EQ(canvas.WinExtX, 330);  // the span 300 of Y plus a tenth
    EXPECT_EQ(canvas.WinOrgX, -90);
    EXPECT_EQ(canvas.WinOrgY, 315);
    EXPECT_EQ(canvas.mCurX, 800);
    EXPECT_EQ(canvas.mCurY, 800);
    const QPointF centre = viewCentre();
    EXPECT_NEAR(centre.x(), 130, 1e-9);
    EXPECT_NEAR(centre.y(), 150, 1e-9);
}

// Beside a real parcel: a parcel without points yet, and a project of placeholder
// coordinates near 0 spanning less than a metre. The view fits the real parcel; alone,
// the placeholder project is still shown.
TEST_F(ZoomTest, ZoomToAllLeavesOutParcelsWithoutPointsAndProjectsThatSpanNoMetre)
{
    addParcel(*project, {{5540000, 4254000}, {5540050, 4254000}, {5540050, 4254050}, {5540000, 4254050}});
    project->colPolygons.Add();
    const auto placeholder = open();
    addParcel(*placeholder, {{-0.005, -0.008}, {0.005, -0.008}, {0.005, 0.008}, {-0.005, 0.008}});
    canvas.cmndViewZoomAll();
    // Only the real parcel counts: its 50 m side plus a tenth gives 55, centred on its middle.
    EXPECT_EQ(canvas.WinExtX, 55);
    EXPECT_NEAR(viewCentre().x(), 5540025, 1);
    EXPECT_NEAR(viewCentre().y(), 4254025, 1);

    project->colPolygons.Clear();
    canvas.cmndViewZoomAll();
    // With only the placeholder left, the scale is the same 0.1 fallback used when there are no
    // parcels.
    EXPECT_EQ(canvas.WinExtX, 0.1);
    EXPECT_NEAR(viewCentre().x(), 0, 0.1);
    EXPECT_NEAR(viewCentre().y(), 0, 0.1);
}

TEST_F(ZoomTest, ZoomInAndOutStayWithinTheirLimits)
{
    // Each step divides or multiplies by 1.35 (135 to 100, 100 to 135) within 0.03 and 5e7, so
    // 0.035 / 1.35 ≈ 0.026 stops at 0.03 and 4.5e7 × 1.35 ≈ 6.1e7 stops at 5e7. Zooming out from
    // 1.2 and from 0.0005 lands on 2 and 0.001, not on 1.62 and 0.000675.
    const struct {
        bool in;
        double from, to;
    } cases[] = {
        {true, 135, 100},     {true, 0.035, 0.03}, {true, 0.03, 0.03},     {false, 100, 135},
        {false, 4.5e7, 5e7},  {false, 5e7, 5e7},   {false, 1.2, 2},        {false, 0.0005, 0.001},
    };
    for (const auto& c : cases) {
        canvas.WinExtX = c.from;
        canvas.WinExtY = -c.from;
        if (c.in)
            canvas.cmndViewZoomPl(1000, 900);
        else
            canvas.cmndViewZoomMn(1000, 900);
        // The tolerance is relative: 1e-12 of the expected scale.
        EXPECT_NEAR(canvas.WinExtX, c.to, c.to * 1e-12) << (c.in ? "in from " : "out from ") << c.from;
        EXPECT_EQ(canvas.WinExtY, -canvas.WinExtX);
    }
}

TEST_F(ZoomTest, ZoomingInKeepsTheWorldPointUnderTheCursor)
{
    // Redraw first so RealKoord maps through the current view. Both the in and the out step must
    // keep pixel (1000, 900) on the same world point.
    canvas.Redraw();
    double beforeX = 0, beforeY = 0;
    canvas.RealKoord(1000, 900, beforeX, beforeY);
    canvas.cmndViewZoomPl(1000, 900);
    double afterX = 0, afterY = 0;
    canvas.RealKoord(1000, 900, afterX, afterY);
    EXPECT_NEAR(afterX, beforeX, 1e-9);
    EXPECT_NEAR(afterY, beforeY, 1e-9);
    canvas.cmndViewZoomMn(1000.0, 900.0);
    canvas.RealKoord(1000, 900, afterX, afterY);
    EXPECT_NEAR(afterX, beforeX, 1e-9);
    EXPECT_NEAR(afterY, beforeY, 1e-9);
}

TEST_F(ZoomTest, WindowZoomTakesTheLongerSidePlusATenthAtThePresentScale)
{
    const struct {
        float x1, x2, y1, y2;
    } windows[] = {{1000, 1100, 900, 940}, {1100, 1000, 940, 900}, {1000, 1040, 900, 1000}};
    for (const auto& w : windows) {
        // lastZoomExt is cleared because a window zoom to the extent it last set does nothing.
        canvas.lastZoomExt = 0;
        canvas.WinExtX = 300;  // half a metre a pixel
        canvas.WinExtY = -300;
        canvas.Redraw();
        double cornerX = 0, cornerY = 0;
        canvas.RealKoord(1000, 900, cornerX, cornerY);
        canvas.cmndViewZoomPan(w.x1, w.x2, w.y1, w.y2);
        // At 0.5 m a pixel, 100 by 40 pixels is 50 by 20 m, and 40 by 100 pixels is 20 by 50 m. In
        // all three the longer 50 plus a tenth gives 55.
        EXPECT_EQ(canvas.WinExtX, 55);
        EXPECT_EQ(canvas.lastZoomExt, 55);
        // The square of side 55 hanging from the rectangle's top left corner is centred.
        const QPointF centre = viewCentre();
        EXPECT_NEAR(centre.x(), cornerX + 27.5, 1);
        EXPECT_NEAR(centre.y(), cornerY - 27.5, 1);
    }
}

TEST_F(ZoomTest, RepeatingTheLastWindowZoomExtentDoesNothing)
{
    canvas.WinExtX = 300;
    canvas.WinExtY = -300;
    canvas.Redraw();
    canvas.cmndViewZoomPan(1000, 1100, 900, 940);
    const double orgX = canvas.WinOrgX;
    const int redraws = screen.redraws;
    canvas.WinExtX = 300;
    canvas.WinExtY = -300;
    // The first call set lastZoomExt to 55. The same rectangle from the same scale of 300 works
    // out 55 again, so the command neither redraws nor moves the origin.
    canvas.cmndViewZoomPan(1000, 1100, 900, 940);
    EXPECT_EQ(screen.redraws, redraws);
    EXPECT_EQ(canvas.WinOrgX, orgX);
}

TEST_F(ZoomTest, ZoomToAFigureFitsItsBoxWithAtLeastTenMetres)
{
    const auto small = addParcel(*project, {{1000, 2000}, {1003, 2000}, {1003, 2002}});
    const auto large = addParcel(*project, {{0, 0}, {100, 0}, {100, 40}});
    const auto landUse = addLandUse(*project, mUgodie::kLandUse, {{500, 500}, {500, 700}, {520, 700}});
    // The small parcel spans 3 by 2 and is raised to 10, the large one's 100 by 40 gives 110, and
    // the land use's 20 by 200 gives 220. Each expected centre is the middle of its box.
    const struct {
        ContourObject* figure;
        double extent;
        QPointF centre;
    } cases[] = {{small.get(), 10, {1001.5, 2001}}, {large.get(), 110, {50, 20}}, {landUse.get(), 220, {510, 600}}};
    for (const auto& c : cases) {
        canvas.cmndViewZoomFigure(*c.figure);
        EXPECT_EQ(canvas.WinExtX, c.extent);
        // The tolerance allows one pixel at the new scale plus half a metre.
        EXPECT_NEAR(viewCentre().x(), c.centre.x(), c.extent / 600 + 0.5);
        EXPECT_NEAR(viewCentre().y(), c.centre.y(), c.extent / 600 + 0.5);
    }
}

TEST_F(ZoomTest, ZoomToAFigureWithoutABoxLeavesTheView)
{
    const auto adjacent = addAdjacent(*project, {{0, 0}, {3000, 0}});
    // 17 marks the old origin; an adjacent line has no box, so the zoom leaves the origin there.
    canvas.WinOrgX = 17;
    canvas.cmndViewZoomFigure(*adjacent);
    EXPECT_EQ(canvas.WinOrgX, 17);
}

TEST_F(ZoomTest, ParcelBoxesAndCentres)
{
    const auto parcel = addParcel(*project, {{0, 0}, {10, 0}, {10, 20}});
    // BoundingBox is written as min X, max Y, max X, min Y, as the project case {-3, 9, 5, -1}
    // shows.
    EXPECT_EQ(PlanExtents::GetBoundingBox(*parcel), (BoundingBox{0, 20, 10, 0}));
    parcel->flagMod = true;
    double x = 0, y = 0;
    PlanExtents::getCenterKoord(*parcel, x, y);
    EXPECT_EQ(QPointF(x, y), QPointF(5, 10));
    EXPECT_FALSE(parcel->flagMod);
    // After these calls getCenterKoord has cleared flagMod and the application extent holds the
    // parcel's max Y.
    EXPECT_EQ(app().extMaxY, 20);

    // Without points the box stays as it was: zeros for a new parcel.
    const auto empty = project->colPolygons.Add();
    EXPECT_EQ(PlanExtents::GetBoundingBox(*empty), (BoundingBox{0, 0, 0, 0}));
    PlanExtents::getCenterKoord(*empty, x, y);
    EXPECT_EQ(QPointF(x, y), QPointF(0, 0));
    // Emptying the parcel's keys keeps its last box and raises no prompt.
    parcel->ColMetric.clear();
    EXPECT_EQ(PlanExtents::GetBoundingBox(*parcel), (BoundingBox{0, 20, 10, 0}));
    EXPECT_TRUE(prompts.shown().empty());
}

// Each failure names its object: a parcel or land use by its number (its key without one),
// the project by its file.
TEST_F(ZoomTest, AKeyWithoutAPointKeepsTheBoxAndSaysSo)
{
    const auto parcel = addParcel(*project, {{0, 0}, {10, 0}, {10, 20}});
    const auto landUse = addLandUse(*project, mUgodie::kLease, {{1, 1}, {2, 2}, {1, 2}});
    PlanExtents::CalcBoundingBox(*parcel);
    PlanExtents::CalcBoundingBox(*landUse);
    // "_999" names no point, so each box computed before stays as it was.
    parcel->ColMetric << QStringLiteral("_999");
    landUse->ColMetric << QStringLiteral("_999");
    project->ColMetric = {QStringLiteral("_999")};
    project->setIFullFileName(QStringLiteral("/дані/кв.in4"));

    EXPECT_EQ(PlanExtents::GetBoundingBox(*parcel), (BoundingBox{0, 20, 10, 0}));
    EXPECT_EQ(PlanExtents::GetBoundingBox(*landUse), (BoundingBox{1, 2, 2, 1}));
    // The project's box was never computed, so it stays at zero.
    EXPECT_EQ(PlanExtents::GetBoundingBox(*project), (BoundingBox{0, 0, 0, 0}));
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("Ошибка модуля нахождения минимальных и максимальных значений в полигоне\n") +
                               parcel->Pol_ID,
                           QStringLiteral("Ошибка модуля нахождения минимальных и максимальных значений в Угодье\n") +
                               landUse->Ug_ID,
                           QStringLiteral("Ошибка модуля нахождения минимальных и максимальных значений в проекте\nкв.in4")}));
    prompts.clear();
    // Once the parcel has a number, the prompt shows "0012" instead of its Pol_ID.
    parcel->SC_NomUch = QStringLiteral("0012");
    PlanExtents::CalcBoundingBox(*parcel);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Ошибка модуля нахождения минимальных и максимальных значений в полигоне\n0012")});
    EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Сартол"));
}

// Contours of tens of thousands of points (a long traced boundary) have a box like any other.
TEST_F(ZoomTest, ContoursOfAnyLengthHaveABox)
{
    QStringList ring;
    // x reaches 39999 × 0.5 = 19999.5, and y peaks at 6 × 3 = 18.
    for (int i = 0; i < 40000; ++i) ring << project->colPoints.Add(i * 0.5, (i % 7) * 3.0)->p_Id;
    const auto parcel = project->colPolygons.Add();
    parcel->ColMetric = ring;
    EXPECT_EQ(PlanExtents::GetBoundingBox(*parcel), (BoundingBox{0, 18, 19999.5, 0}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ZoomTest, TheProjectBoxIsThatOfItsQuarterOutline)
{
    EXPECT_EQ(PlanExtents::GetBoundingBox(*project), (BoundingBox{0, 0, 0, 0}));
    project->ColMetric = addPoints(*project, {{5, 7}, {-3, 9}, {4, -1}});
    EXPECT_EQ(PlanExtents::GetBoundingBox(*project), (BoundingBox{-3, 9, 5, -1}));
    EXPECT_EQ(app().extMinX, -3);
    EXPECT_EQ(app().extMinY, -1);
    EXPECT_EQ(app().extMaxX, 5);
    EXPECT_EQ(app().extMaxY, 9);
    project->ColMetric.clear();
    // Clearing the outline keeps the last box.
    EXPECT_EQ(PlanExtents::GetBoundingBox(*project), (BoundingBox{-3, 9, 5, -1}));
}

TEST_F(ZoomTest, AnInnerContourHasABox)
{
    auto contour = std::make_shared<mVnutrKontur>();
    // The contour is linked to the project that the points of its keys are added to.
    contour->setLinkProj(project);
    contour->ColMetric = addPoints(*project, {{2, 3}, {4, 8}});
    EXPECT_EQ(PlanExtents::boxOf(*contour), (BoundingBox{2, 8, 4, 3}));
}

// The tree zooms to a clicked parcel once the plan window registers the canvas.
TEST_F(ZoomTest, TheTreeZoomsTheRegisteredCanvasToTheClickedParcel)
{
    const auto parcel = addParcel(*project, {{1000, 2000}, {1100, 2000}, {1100, 2050}});
    mTreManipulate& tree = treMan();
    // The tree is refreshed in mode 3 and given the canvas, and zoom on select and a visible plan
    // are switched on before the click.
    app().treeMode = 3;
    tree.Refresh();
    tree.setPlanView(&canvas);
    app().flagZoomOnSelect = true;
    app().flagPlanVisible = true;
    const int redraws = screen.redraws;

    tree.MouseDown(1, 0);
    tree.noteSelectedItem(parcel->Pol_ID);
    tree.tre_NodeClick();
    tree.setPlanView(nullptr);

    EXPECT_TRUE(parcel->mSelected());
    // The parcel spans 100 by 50, so 100 plus a tenth gives 110 about its centre (1050, 2025).
    EXPECT_EQ(canvas.WinExtX, 110);
    EXPECT_NEAR(viewCentre().x(), 1050, 0.6);
    EXPECT_NEAR(viewCentre().y(), 2025, 0.6);
    EXPECT_GE(screen.redraws, redraws + 2);  // the zoom and the tree's redraw
}

}  // namespace
