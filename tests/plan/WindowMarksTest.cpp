/*
 * Checks the transient marks drawn over the plan: the hover square, the pulsing error ring around
 * a point, and the move and rotate previews of a parcel's outline. Marks are painted only on the
 * screen image, so a Refresh from the back buffer wipes them. The previews record the outline they
 * drew in the parcel's mDevPts.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "PlanFixture.h"
#include "plan/WindowMarks.h"

namespace {

// Exact colours the marks must have; QColor equality fails on any other shade.
const QColor kMarkRed(255, 0, 0);
const QColor kMarkYellow(255, 255, 0);

// Marks go onto the screen image: after show() screen pixel (x, y) is bitmap (x + 100, y + 100).
class WindowMarksTest : public PlanFixture {
protected:
    QColor onScreen(int x, int y) const { return canvas.screenImage().pixelColor(x, y); }
    const QColor& back() const { return app().planColors.back; }
};

TEST_F(WindowMarksTest, TheHoveredPointIsAYellowSquareInARedFrameUntilTheNextCopy)
{
    show();
    const QImage buffer = canvas.backBuffer();
    // DrawSel takes bitmap coordinates, so (150, 140) centres the mark at screen (50, 40): yellow
    // fills 45..54 by 35..44, and a one-pixel red frame lies at 44, 55, 34 and 45.
    PlanMarks::DrawSel(canvas, 150, 140);
    EXPECT_EQ(onScreen(50, 40), kMarkYellow);
    EXPECT_EQ(onScreen(45, 35), kMarkYellow);
    EXPECT_EQ(onScreen(54, 44), kMarkYellow);
    EXPECT_EQ(onScreen(44, 40), kMarkRed);
    EXPECT_EQ(onScreen(55, 40), kMarkRed);
    EXPECT_EQ(onScreen(50, 34), kMarkRed);
    EXPECT_EQ(onScreen(50, 45), kMarkRed);
    EXPECT_EQ(onScreen(56, 40), back());
    EXPECT_EQ(onScreen(43, 40), back());
    EXPECT_EQ(canvas.backBuffer(), buffer);

    canvas.Refresh();
    EXPECT_EQ(onScreen(50, 40), back());
}

TEST_F(WindowMarksTest, TheErrorRingGrowsAndShrinksOnePixelACall)
{
    show();
    const auto point = project->colPoints.Add(50, 50);
    canvas.Redraw();
    point->errRadius = 19;
    point->errStep = 1;
    QList<int> radii;
    // Each tick refreshes before drawing, so only the latest ring shows. The radius is read before
    // DrawErr, and the sequence 19, 20, 19, 18 shows it turning back at 20.
    for (int tick = 0; tick < 4; ++tick) {
        canvas.Refresh();
        radii << point->errRadius;
        PlanMarks::DrawErr(*point, canvas);
    }
    EXPECT_EQ(radii, (QList<int>{19, 20, 19, 18}));
    EXPECT_EQ(onScreen(50, 50), kMarkRed);  // the dot
    // The last draw used radius 18, so the ring reaches x 32 (row 49 is allowed for rounding)
    // while x 31 stays background.
    const bool ringLeft = onScreen(50 - 18, 50) == kMarkRed || onScreen(50 - 18, 49) == kMarkRed;
    EXPECT_TRUE(ringLeft);
    EXPECT_EQ(onScreen(50 - 19, 50), back());

    // Going down from radius 1, one call reaches 0 and flips the step to +1.
    point->errRadius = 1;
    point->errStep = -1;
    PlanMarks::DrawErr(*point, canvas);
    EXPECT_EQ(point->errRadius, 0);
    EXPECT_EQ(point->errStep, 1);
}

TEST_F(WindowMarksTest, AMovePreviewDrawnTwiceInvertedLeavesTheScreenAsItWas)
{
    const auto parcel = addParcel(*project, {{10, 10}, {40, 10}, {40, 30}, {10, 30}});
    app().planLayers.dil = true;
    show();
    const QImage before = canvas.screenImage().copy();
    {
        QPainter window(&canvas.screenImage());
        // NotDestination inverts each pixel it touches, so a second identical draw restores all of
        // them.
        window.setCompositionMode(QPainter::RasterOp_NotDestination);
        PlanMarks::DrawMove(*parcel, window, 5 - 100, -7 - 100);
        EXPECT_NE(canvas.screenImage(), before);
        PlanMarks::DrawMove(*parcel, window, 5 - 100, -7 - 100);
    }
    EXPECT_EQ(canvas.screenImage(), before);
    // The preview's outline, closed: bitmap positions plus the offsets, which the caller
    // chose to include the pan offset.
    const std::vector<QPointF> expected{{3, 95}, {33, 95}, {33, 75}, {3, 75}, {3, 95}};
    // The outline is closed by repeating its first point.
    EXPECT_EQ(parcel->mDevPts, expected);
}

TEST_F(WindowMarksTest, ARotatePreviewTurnsTheOutlineAboutItsCentre)
{
    const auto parcel = addParcel(*project, {{50, 50}, {70, 50}, {70, 40}});
    show();
    QPainter window(&canvas.screenImage());
    PlanMarks::DrawRotate(*parcel, window, canvas, 150, 150, 180);
    const std::vector<QPointF> expected{{50, 50}, {30, 50}, {30, 40}, {50, 50}};
    EXPECT_EQ(parcel->mDevPts, expected);

    // A hidden parcel leaves mDevPts as the 180-degree call left it.
    parcel->mVisible = false;
    PlanMarks::DrawRotate(*parcel, window, canvas, 150, 150, 90);
    EXPECT_EQ(parcel->mDevPts, expected);
}

}  // namespace
