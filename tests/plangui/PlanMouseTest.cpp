/*
 * Drives the plan picture with synthetic mouse and key events and checks how each view mode
 * reacts. Window zoom and rectangle select need a rectangle with both sides non-zero, and zoom
 * clicks scale by 1.35. A middle drag pans in any mode, a right click drops back to picking, and
 * hovering updates the status read-out and the lit point. Each test starts from one 40 m square
 * parcel at world 20..60 by 120..160, in the fixture's view where world (x, y) lies at picture (x,
 * 200 − y). Modes are entered through the plan's view buttons and read back from PlanWindowState
 * flags and the canvas extents.
 */
#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

#include "PlanWindowFixture.h"
#include "plan/gui/PlanWindowState.h"
#include "plan/memObj.h"

namespace {

class PlanMouseTest : public PlanWindowFixture {
protected:
    void SetUp() override
    {
        PlanWindowFixture::SetUp();
        // Corners in world metres; once the world is shown they fall at picture x 20..60, y
        // 40..80.
        parcel = addParcel(*project, {{20, 120}, {60, 120}, {60, 160}, {20, 160}});
        // Opened after the parcel is added; openPlan() also redraws the view through showWorld().
        openPlan();
    }
    // The plan window's canvas; its WinExtX is the world width shown, read back after each zoom.
    memObj& canvas() { return memPlan(); }
    PlanWindowState& state() { return plan->state(); }
    // The world point shown at the picture's top left.
    QPointF topLeft()
    {
        double x = 0;
        double y = 0;
        // mCurX and mCurY are the picture's offset inside the canvas, so converting them gives the
        // world point of picture pixel (0, 0); before any pan this is (0, 200).
        canvas().RealKoord(canvas().mCurX, canvas().mCurY, x, y);
        return {x, y};
    }
    // The read-out uses the system locale's decimal point, so expected texts are written with '.'
    // and converted here.
    static QString decimals(QString text) { return text.replace('.', QLocale().decimalPoint()); }

    std::shared_ptr<mPolygon> parcel;
};

TEST_F(PlanMouseTest, RectangleModesActOnANonDegenerateRectangleOnly)
{
    plan->viewButton("z_window")->trigger();
    const double extent = canvas().WinExtX;
    // Three degenerate rectangles: zero width and height, zero height (same y), and zero width
    // (same x); none may change the zoom.
    for (const QPoint end : {onPicture(10, 170), onPicture(40, 170), onPicture(10, 110)}) dragLeft(onPicture(10, 170), end);
    EXPECT_EQ(canvas().WinExtX, extent);
    // World 10..70 by 110..170 is a 60 m square, so the new width is 60 × 1.1 = 66.
    dragLeft(onPicture(10, 170), onPicture(70, 110));
    EXPECT_NEAR(canvas().WinExtX, 66, 1);  // the longer side and a tenth
    EXPECT_TRUE(state().flagZoomWin);       // the mode stays for the next window

    // Resets the view so the picture positions below map as at the start.
    showWorld();
    plan->viewButton("select")->trigger();
    // Same y at both ends: a zero-height band across the parcel selects nothing.
    dragLeft(onPicture(10, 170), onPicture(70, 170));
    EXPECT_FALSE(parcel->mSelected());
    // A rectangle over world 10..70 by 110..170 encloses the whole parcel.
    dragLeft(onPicture(10, 170), onPicture(70, 110));
    EXPECT_TRUE(parcel->mSelected());
    EXPECT_TRUE(state().flagSelRect);
}

TEST_F(PlanMouseTest, ClickZoomsInAndOutAboutTheCursor)
{
    // Zoom-in divides the width by 1.35 per click; the two zoom-out clicks multiply by 1.35 twice,
    // so extent / 1.35 × 1.35² = extent × 1.35.
    const double extent = canvas().WinExtX;
    plan->viewButton("z_in")->trigger();
    click(onPicture(40, 140));
    EXPECT_NEAR(canvas().WinExtX, extent / 1.35, 0.01);
    plan->viewButton("z_out")->trigger();
    click(onPicture(40, 140));
    click(onPicture(40, 140));
    EXPECT_NEAR(canvas().WinExtX, extent * 1.35, 0.5);
}

TEST_F(PlanMouseTest, LeftDragPansInPanModeAndMiddleDragInEveryMode)
{
    plan->viewButton("move")->trigger();
    // Compared through its pixmap's cacheKey, which shows the drag leaves the same pan cursor set.
    const QCursor panCursor = plan->Graff()->cursor();
    // The content moves 30 px right and 10 px up, so the view moves 30 m west and 10 m south: top
    // left (0, 200) becomes (−30, 190).
    dragLeft(QPoint(50, 50), QPoint(80, 40));
    EXPECT_NEAR(topLeft().x(), -30, 0.5);
    EXPECT_NEAR(topLeft().y(), 190, 0.5);
    EXPECT_EQ(plan->Graff()->cursor().pixmap().cacheKey(), panCursor.pixmap().cacheKey());

    for (const char* mode : {"z_window", "z_in", "z_out", "select", "move"}) {
        SCOPED_TRACE(mode);
        plan->viewButton(mode)->trigger();
        const QPointF before = topLeft();
        const Qt::CursorShape shape = plan->Graff()->cursor().shape();
        // A (+10, +20) px middle drag shifts the top left by −10 m in x and +20 m in y, since
        // picture y grows downward while world y grows upward; the mode's cursor shape must not
        // change.
        dragLeft(QPoint(50, 50), QPoint(60, 70), Qt::MiddleButton);
        EXPECT_NEAR(topLeft().x(), before.x() - 10, 0.5);
        EXPECT_NEAR(topLeft().y(), before.y() + 20, 0.5);
        EXPECT_EQ(plan->Graff()->cursor().shape(), shape);
    }
    key(Qt::Key_Escape);  // the default mode too
    moveTo(QPoint(50, 50));
    const QPointF before = topLeft();
    // A 10 px drag to the left moves the view 10 m east.
    dragLeft(QPoint(50, 50), QPoint(40, 50), Qt::MiddleButton);
    EXPECT_NEAR(topLeft().x(), before.x() + 10, 0.5);
}

TEST_F(PlanMouseTest, RightClickReturnsToTheDefaultModeFromEveryMode)
{
    for (const char* mode : {"z_window", "z_in", "z_out", "select", "move"}) {
        SCOPED_TRACE(mode);
        plan->viewButton(mode)->trigger();
        // Each mode button clears picking; the right click must bring it back with the vertex-drag
        // and break flags and the cross cursor.
        EXPECT_FALSE(state().flagPick);
        click(QPoint(30, 30), Qt::RightButton);
        EXPECT_TRUE(state().flagPick);
        EXPECT_FALSE(state().flagPan || state().flagZoomWin || state().flagZoomIn || state().flagZoomOut || state().flagSelRect);
        EXPECT_TRUE(state().flagVertexDrag && state().flagBreak);
        EXPECT_EQ(plan->Graff()->cursor().shape(), Qt::CrossCursor);
    }
}

TEST_F(PlanMouseTest, DoubleClickSelectsWhatLiesThereAfterAClick)
{
    // The hover comes first, so the missing click is the only difference between the two double
    // clicks.
    moveTo(onPicture(40, 140));
    doubleClick(onPicture(40, 140));  // no click before it
    EXPECT_FALSE(parcel->mSelected());
    click(onPicture(40, 140));
    doubleClick(onPicture(40, 140));
    EXPECT_TRUE(parcel->mSelected());
    // The selection also lands in the application's selection list, with the parcel first.
    ASSERT_FALSE(app().colSelected.empty());
    EXPECT_EQ(app().colSelected.front().get(), parcel.get());
}

TEST_F(PlanMouseTest, ReadOutShowsTheCursorOrTheHoveredPoint)
{
    // Away from the parcel, at picture (100.25, 169.5) once the world is shown.
    const auto point = addPoint(*project, 100.25, 30.5);
    point->xml_Desc = "опора";
    showWorld();
    moveTo(onPicture(80, 150));
    // Over empty plan: the cursor's Y, then its X, four decimals each.
    EXPECT_EQ(plan->statusPanel()->text(), decimals("150.0000 : 80.0000"));
    moveTo(onPicture(100.25, 30.5));  // lights the point; the read-out follows with the next move
    EXPECT_EQ(state().lPoint, point);
    moveTo(onPicture(100.25, 30.5) + QPoint(1, 0));
    // The cursor sits 1 px off the point, yet the read-out gives the point's exact Y and X with
    // three decimals, then its description.
    EXPECT_EQ(plan->statusPanel()->text(), decimals("30.500 : 100.250 назв. опора"));
    // Without a description, the name the grid and the labels show: the point's number.
    point->xml_Desc.clear();
    point->xml_NM = "17";
    // Hovering the point again refreshes the read-out with the number in place of the cleared
    // description.
    moveTo(onPicture(100.25, 30.5));
    EXPECT_EQ(plan->statusPanel()->text(), decimals("30.500 : 100.250 назв. 17"));
    // Two moves over empty plan: the first drops the lit point and the second lets the read-out
    // catch up, as with the hover above.
    moveTo(onPicture(80, 150));
    moveTo(onPicture(80, 150));
    EXPECT_EQ(state().lPoint, nullptr);
    EXPECT_EQ(plan->statusPanel()->text(), decimals("150.0000 : 80.0000"));
}

TEST_F(PlanMouseTest, HoverCoversEveryOpenProjectOrTheCurrentOne)
{
    // Opens a second project; the point goes into the fixture's project, which then stops being
    // current.
    const auto other = open();
    const auto point = addPoint(*project, 100, 100);
    app().curProj = other;
    showWorld();
    // Hovering reaches only the current project, so the point is not lit; a lit point shows as
    // mSelected.
    app().flagAllProjHover = false;
    moveTo(onPicture(100, 100));
    EXPECT_FALSE(point->mSelected());
    app().flagAllProjHover = true;
    moveTo(onPicture(100, 100));
    EXPECT_TRUE(point->mSelected());
}

TEST_F(PlanMouseTest, TileAreaEndsWithARectangleAndHandsItsWorldCorners)
{
    std::vector<double> corners;
    // Records the world corners passed to the tile load, in drag order.
    plan->setTileLoader([&](double x1, double y1, double x2, double y2) { corners = {x1, y1, x2, y2}; });
    plan->startTileArea();
    plan->viewButton("z_in")->trigger();
    // A zero-width rectangle triggers no load and leaves the tile-area mode armed.
    dragLeft(onPicture(10, 170), onPicture(10, 110));
    EXPECT_TRUE(corners.empty());
    EXPECT_TRUE(state().flagTileArea);
    const double extent = canvas().WinExtX;
    dragLeft(onPicture(10, 170), onPicture(70, 110));
    // Press corner first, release corner second, in world metres.
    EXPECT_EQ(corners, (std::vector<double>{10, 170, 70, 110}));
    EXPECT_FALSE(state().flagTileArea);
    EXPECT_LT(canvas().WinExtX, extent);  // and the zoom in at the release
}

}  // namespace
