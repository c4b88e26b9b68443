/*
 * Checks how memObj maps world metres onto its square back bitmap, and that bitmap onto the
 * screen. The bitmap side is three times the larger view side, and the visible part starts a third
 * of the way in, at (mCurX, mCurY). DevKoord turns world points into bitmap pixels with the scales
 * KscX and KscY and the offsets KpromXl and KpromYl, and RealKoord turns pixels back into world
 * points. Redraw sets that mapping from the window fields and places the points of all open
 * projects. Refresh pans by copying while the shift stays within a third and redraws beyond that.
 * A canvas never given a view must survive every command, and the program-wide canvas from
 * memPlan() can be swapped.
 */
#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "plan/memObj.h"

namespace {

class MappingTest : public PlanFixture {};

// One rule covers all the cases: mExt is three times the larger view side and the isotropic extent
// is the smaller side. So 800x600 and 600x800 both give 2400 and 600, and 500x500 gives 1500 and
// 500.
TEST(CanvasViewTest, ViewSizesGiveBitmapSideAndIsotropicExtent)
{
    struct Case {
        int width, height;
        bool heightFirst;
        int ext, iso;
    };
    const Case cases[] = {
        {800, 600, false, 2400, 600}, {800, 600, true, 2400, 600}, {500, 500, false, 1500, 500},
        {600, 800, false, 2400, 600}, {600, 800, true, 2400, 600},
    };
    for (const Case& c : cases) {
        memObj canvas;
        // The height is set before the width as well as after it, which checks that the result
        // does not depend on the order in which the two sides arrive.
        if (c.heightFirst) canvas.setViewExtY(c.height);
        canvas.setViewExtX(c.width);
        canvas.setViewExtY(c.height);
        EXPECT_EQ(canvas.mExt, c.ext) << c.width << "x" << c.height;
        EXPECT_EQ(canvas.IsoExt(), c.iso) << c.width << "x" << c.height;
        // The bitmap is square whatever the view's shape, so its width and its height both equal
        // mExt.
        EXPECT_EQ(canvas.memWidth(), c.ext);
        EXPECT_EQ(canvas.memHeight(), c.ext);
    }
}

// With the 800x600 view the visible part starts at bitmap (800, 800), and the window's 100 metres
// span the 600-pixel isotropic side, which is six pixels a metre. So world (50, 100) lands at (800
// + 6·50, 800 + 6·0) = (1100, 800), and world (0, 0) lands at (800, 800 + 6·100) = (800, 1400).
TEST_F(MappingTest, WorldAndBitmapPositionsMapOntoEachOther)
{
    canvas.setViewExtX(800);
    canvas.setViewExtY(600);
    canvas.Redraw();  // the mapping of the initial window: origin (0, 100), extent 100

    qint32 x = 0, y = 0;
    EXPECT_TRUE(canvas.DevKoord(50, 100, x, y));
    EXPECT_EQ(QPoint(x, y), QPoint(1100, 800));
    EXPECT_TRUE(canvas.DevKoord(0, 0, x, y));
    EXPECT_EQ(QPoint(x, y), QPoint(800, 1400));

    double worldX = 0, worldY = 0;
    canvas.RealKoord(1100, 800, worldX, worldY);
    EXPECT_DOUBLE_EQ(worldX, 50);
    EXPECT_DOUBLE_EQ(worldY, 100);
    qint32 wholeX = 0, wholeY = 0;
    // The integer overload returns whole metres. Pixel 1100.6 is 50.1 metres across and pixel
    // 1400.6 is 0.1 metre below the origin, and they come back as 50 and 0.
    canvas.RealKoord(1100.6, 1400.6, wholeX, wholeY);
    EXPECT_EQ(wholeX, 50);
    EXPECT_EQ(wholeY, 0);
}

// With a scale of one, the expected pixels are the world values rounded, so the cases show the
// rounding alone. A half goes to the even neighbour on either sign (2.5 to 2, 3.5 to 4, −2.5 to
// −2), and 2.4999 goes to 2.
TEST_F(MappingTest, DevKoordRoundsHalvesToEvenAndKeepsWhatDoesNotFit)
{
    canvas.KscX = 1;
    canvas.KscY = 1;
    const struct {
        double world;
        qint32 bitmap;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {-3.5, -4}};
    for (const auto& c : cases) {
        qint32 x = 99, y = 99;
        EXPECT_TRUE(canvas.DevKoord(c.world, c.world, x, y));
        EXPECT_EQ(x, c.bitmap) << c.world;
        EXPECT_EQ(y, c.bitmap) << c.world;
    }
    qint32 x = 7, y = 7;
    // 1e12 pixels lies outside the qint32 range, so DevKoord reports failure and leaves x as it
    // was, while y, which fits, is still written.
    EXPECT_FALSE(canvas.DevKoord(1e12, 3, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 3);
}

// A point a million metres off at a deep zoom lies billions of pixels away: it keeps its
// exact position instead of an overflowed one.
TEST_F(MappingTest, EveryRedrawPlacesThePointsOfAllOpenProjects)
{
    const QStringList first = addPoints(*project, {{10, 20}, {1e6, 0}});
    // Opening a second project makes it current, so the first project's points checked below are
    // placed even though that project is no longer current.
    const auto second = open();
    const QStringList other = addPoints(*second, {{30.5, 40}});
    show();  // one pixel a metre; world (0, 0) at bitmap (100, 200)

    EXPECT_EQ(project->colPoints.Item_ID(first[0])->xyPak, QPointF(110, 180));
    EXPECT_EQ(second->colPoints.Item_ID(other[0])->xyPak, QPointF(130, 160));  // 130.5 to even

    // An extent of 0.03 metre over the 100-pixel view gives about 3333 pixels a metre, so the
    // point 1e6 metres east sits more than 3e9 pixels out, past what qint32 holds. Its xyPak still
    // equals the exactly rounded double position.
    showWorld(0, 100, 0.03);
    EXPECT_GT(canvas.KscX * 1e6, 3e9);
    EXPECT_EQ(project->colPoints.Item_ID(first[1])->xyPak.x(), std::rint(1e6 * canvas.KscX + canvas.KpromXl));
}

// After ResizeMem the 800x600 view has a 2400-pixel bitmap whose visible part starts at 800. A
// shift of up to 800 pixels either way keeps the view inside the bitmap and is done by copying,
// while a shift of 801 needs a redraw, which the screen counts.
TEST_F(MappingTest, PanningWithinTheMiddleThirdsOnlyCopies)
{
    canvas.setViewExtX(800);
    canvas.setViewExtY(600);
    canvas.ResizeMem();
    ASSERT_EQ(canvas.mExt, 2400);
    ASSERT_EQ(canvas.mCurX, 800);

    const struct {
        qint32 stepX, stepY;
        bool redraws;
    } cases[] = {{-800, 0, false}, {800, 0, false}, {-801, 0, true}, {801, 0, true}, {0, -800, false},
                 {0, 801, true}};
    for (const auto& c : cases) {
        // Each case starts from the centred position, so the shifts of earlier cases do not add
        // up.
        canvas.mCurX = canvas.mCurY = 800;
        double leftX = 0, topY = 0;
        // The world point now at bitmap (800 − stepX, 800 − stepY) must come to the view's top
        // left after the shift; for stepX = 800 that point is in bitmap column 0.
        canvas.RealKoord(800 - c.stepX, 800 - c.stepY, leftX, topY);
        const int redrawsBefore = screen.redraws;
        canvas.Refresh(c.stepX, c.stepY);
        EXPECT_EQ(screen.redraws - redrawsBefore, c.redraws ? 1 : 0) << c.stepX << "," << c.stepY;
        double afterX = 0, afterY = 0;
        canvas.RealKoord(canvas.mCurX, canvas.mCurY, afterX, afterY);
        EXPECT_NEAR(afterX, leftX, 1e-9);
        EXPECT_NEAR(afterY, topY, 1e-9);
        // A redraw rebuilds the bitmap around the new view, so the visible part is back a third of
        // the way in.
        if (c.redraws) {
            EXPECT_EQ(canvas.mCurX, 800);
        }
    }
}

// show() gives a 100-pixel view at one pixel a metre, with world y = 100 on the screen's top row.
// So screen pixel (20, 80) is world (20, 20), inside the selected parcel. After the drag that spot
// shows at (25, 80), and (14, 80), which is now world x = 9, shows the background.
TEST_F(MappingTest, TheScreenShowsTheVisiblePartOfTheBitmap)
{
    app().planLayers.dil = true;
    addParcel(*project, {{10, 10}, {30, 10}, {30, 30}, {10, 30}})->setMSelected(true);
    show();
    ASSERT_EQ(canvas.screenImage().size(), QSize(100, 100));
    EXPECT_EQ(canvas.screenImage().pixelColor(20, 80), app().planColors.parcelSelFill);
    const int copies = screen.copies;
    canvas.Refresh(5, 0);  // the picture dragged five pixels to the right
    EXPECT_EQ(screen.copies, copies + 1);
    EXPECT_EQ(canvas.screenImage().pixelColor(25, 80), app().planColors.parcelSelFill);
    EXPECT_EQ(canvas.screenImage().pixelColor(14, 80), app().planColors.back);
}

// A memObj without InitMem or a view has no buffers and a zero scale. Each command must return
// without drawing, and the project's points keep their unplaced (0, 0).
TEST_F(MappingTest, ACanvasWithoutAViewDrawsNothingAndFailsNowhere)
{
    addParcel(*project, {{10, 10}, {30, 10}, {30, 30}});
    memObj fresh;
    fresh.Redraw();
    fresh.Refresh();
    fresh.Refresh(3, 4);
    fresh.cmndViewZoomAll();
    fresh.cmndViewZoomPl(1, 1);
    fresh.cmndViewZoomMn(1, 1);
    fresh.cmndViewZoomPan(0, 10, 0, 10);
    fresh.SelPnt(QPoint(1, 1));
    EXPECT_TRUE(fresh.backBuffer().isNull());
    EXPECT_TRUE(fresh.screenImage().isNull());
    EXPECT_EQ(fresh.KscX, 0);
    EXPECT_EQ(project->colPoints.Item_ID(1)->xyPak, QPointF(0, 0));
}

// Before any canvas is installed, memPlan() returns one with an empty bitmap. setMemPlan installs
// a shared canvas, and passing nullptr makes memPlan() return some other canvas again.
TEST_F(MappingTest, TheProgramsPlaceholderCanvasIsReplacedAndReleased)
{
    memObj& placeholder = memPlan();
    EXPECT_EQ(placeholder.mExt, 0);
    auto window = std::make_shared<memObj>();
    setMemPlan(window);
    EXPECT_EQ(&memPlan(), window.get());
    setMemPlan(nullptr);
    EXPECT_NE(&memPlan(), window.get());
}

}  // namespace
