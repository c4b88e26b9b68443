/*
 * Checks CadViewport's mapping between world and screen coordinates, CadAnswers' parsing of typed
 * input, and CadRenderer painting a CadDocument into a 200 by 200 image. The fixture views the
 * drawing centred on (50, 50) with a view of 100 by 100 units. It builds closed squares on named
 * layers, renders onto a plain background, and judges results by the colours of single pixels, by
 * counts of nearly matching pixels, and by renderer.paintedCount() after each render.
 */
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/drawing/CadAnswers.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadHatch.h"
#include "platform/drawing/CadLine.h"
#include "platform/drawing/CadPolyline.h"
#include "platform/drawing/CadRenderer.h"
#include "platform/drawing/CadText.h"
#include "platform/drawing/CadViewport.h"
#include "support/FixedTextMeasurer.h"

namespace {

// A dark colour that none of the layer colours used here approaches, so any pixel that differs
// from it was drawn.
const QColor Background(33, 40, 48);

// A drawing of 100 by 100 units shown in an image of 200 by 200 pixels.
class CadRendererTest : public ::testing::Test {
protected:
    // The measurer is installed before any text exists. The view (50, 50, 100, 100) puts the world
    // square 0..100 in the middle of the image at about 1.94 pixels per unit.
    void SetUp() override
    {
        drawing->setTextMeasurer(std::make_shared<FixedTextMeasurer>());
        drawing->setView({50, 50, 100, 100});
    }

    // The layer is made active first so that the new polyline lands on it. Corners are given as x,
    // y, z triples.
    CadRef<CadPolyline> square(const QString& layer, double x, double y, double side)
    {
        drawing->setActiveLayer(drawing->Layers().Add(layer));
        auto polyline = drawing->ModelSpace().AddPolyline({x, y, 0, x + side, y, 0, x + side, y + side, 0, x, y + side, 0});
        polyline->setClosed(true);
        return polyline;
    }

    QImage render()
    {
        // Filled with Background first, so untouched pixels compare equal to it.
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Background);
        QPainter painter(&image);
        renderer.render(*drawing, viewport(), painter);
        return image;
    }

    // Rebuilt from the current view on each call, so pixel lookups follow any setView made in a
    // test.
    CadViewport viewport() const { return CadViewport(drawing->view(), QSizeF(200, 200)); }

    // Pixels of about that colour in the image.
    static int count(const QImage& image, const QColor& colour)
    {
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                found += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                             + std::abs(pixel.blue() - colour.blue()) < 60;
            }
        return found;
    }

    std::shared_ptr<CadDocument> drawing = CadDocument::create();
    CadRenderer renderer;
};

TEST(CadViewportTest, MapsTheViewIntoTheWindowAndBack)
{
    const CadViewport viewport({5000, 3000, 100, 50}, QSizeF(400, 400));
    // The view is given as centre x, centre y, width and height. Here 400/100 = 4 and 400/50 = 8,
    // the smaller factor 4 is used, and 0.97 of it leaves a margin.
    EXPECT_NEAR(viewport.scale(), 0.97 * 4, 1e-12);
    EXPECT_EQ(viewport.toScreen(5000, 3000), QPointF(200, 200));
    // World y grows northward, while screen y grows downward.
    EXPECT_LT(viewport.toScreen(5000, 3010).y(), 200.0);  // north is up
    const CadPoint back = viewport.toWorld(viewport.toScreen(5012.5, 2990.25));
    EXPECT_NEAR(back.x, 5012.5, 1e-9);
    EXPECT_NEAR(back.y, 2990.25, 1e-9);
    const CadBox visible = viewport.visibleBox();
    EXPECT_LE(visible.min.x, 4950.0);
    EXPECT_GE(visible.max.y, 3025.0);
}

TEST(CadViewportTest, ZoomKeepsThePointUnderTheCursorAndPanFollowsTheDrag)
{
    const CadViewport viewport({0, 0, 100, 100}, QSizeF(300, 200));
    const QPointF cursor(40, 170);
    const CadPoint under = viewport.toWorld(cursor);
    // Zooming by 2 doubles the scale, yet the world point under the cursor stays where it was.
    const CadViewport zoomed(viewport.zoomedAt(cursor, 2.0), QSizeF(300, 200));
    EXPECT_NEAR(zoomed.scale(), 2 * viewport.scale(), 1e-12);
    EXPECT_NEAR(zoomed.toWorld(cursor).x, under.x, 1e-9);
    EXPECT_NEAR(zoomed.toWorld(cursor).y, under.y, 1e-9);
    const CadViewport panned(viewport.pannedBy({30, -20}), QSizeF(300, 200));
    // A screen drag of (30, -20) moves every world point by the same number of pixels.
    EXPECT_NEAR(panned.toScreen(under.x, under.y).x(), cursor.x() + 30, 1e-9);
    EXPECT_NEAR(panned.toScreen(under.x, under.y).y(), cursor.y() - 20, 1e-9);
}

TEST(CadAnswersTest, ReadsTypedPointsAndAngles)
{
    // Two or three comma-separated numbers are accepted, spaces are ignored, and z defaults to 0.
    EXPECT_EQ(CadAnswers::typedPoint(" 12.5 , -3 "), (CadPoint{12.5, -3, 0}));
    EXPECT_EQ(CadAnswers::typedPoint("1,2,3"), (CadPoint{1, 2, 3}));
    for (const char* bad : {"", "12", "1;2", "1,2,3,4", "a,2", "1,,2"}) EXPECT_FALSE(CadAnswers::typedPoint(bad)) << bad;
    EXPECT_NEAR(*CadAnswers::typedAngle("90"), M_PI / 2, 1e-12);
    // Degrees are converted to radians, and a comma decimal is accepted: 22,5 degrees is pi/8.
    EXPECT_NEAR(*CadAnswers::typedAngle("22,5"), M_PI / 8, 1e-12);
    EXPECT_FALSE(CadAnswers::typedAngle("прямо"));
    EXPECT_EQ(CadAnswers::shownPrompt("\r\nУкажите точку: "), "Укажите точку: ");
    EXPECT_EQ(CadAnswers::firstWord("  М1:500 лист"), "М1:500");
    // The larger offset from the base point wins. From (10, 10), (13, 4) moves 3 across and 6
    // down, so x snaps to 10. (20, 12) moves 10 across, so y snaps to 10.
    EXPECT_EQ(CadAnswers::orthogonal({13, 4, 0}, {10, 10, 0}), (CadPoint{10, 4, 0}));
    EXPECT_EQ(CadAnswers::orthogonal({20, 12, 0}, {10, 10, 0}), (CadPoint{20, 10, 0}));
}

TEST_F(CadRendererTest, DrawsInTheLayerColourOrTheEntitysOwn)
{
    // Layer colour 1 renders red. The second square overrides it with its own colour 3, which
    // renders green.
    drawing->Layers().Add("Полигон")->setColor(1);
    square("Полигон", 10, 10, 30);
    square("Полигон", 60, 60, 30)->setColor(3);
    const QImage image = render();
    EXPECT_GT(count(image, Qt::red), 50);
    EXPECT_GT(count(image, Qt::green), 50);
    const QPointF corner = viewport().toScreen(10, 25);  // on the left side of the red square
    EXPECT_EQ(image.pixelColor(corner.toPoint()), QColor(Qt::red));
    // A closed polyline is outlined, not filled.
    EXPECT_EQ(image.pixelColor(viewport().toScreen(25, 25).toPoint()), Background);  // not filled
}

// A point object shows as a dot of a few pixels in its layer's colour, at its place and
// nowhere else, although it has no size of its own.
TEST_F(CadRendererTest, PointsAreDrawnAsDotsWhereTheyStand)
{
    drawing->Layers().Add("Пункт")->setColor(1);
    drawing->setActiveLayer(drawing->Layers().Item("Пункт"));
    drawing->ModelSpace().AddPoint({30, 70, 0});
    const QImage image = render();
    EXPECT_EQ(image.pixelColor(viewport().toScreen(30, 70).toPoint()), QColor(Qt::red));
    // The dot covers at least 9 pixels, yet fewer than 40.
    EXPECT_GE(count(image, Qt::red), 9);
    EXPECT_LT(count(image, Qt::red), 40);
}

TEST_F(CadRendererTest, LeavesOutLayersThatAreOffOrFrozenAndWhatIsOutsideTheWindow)
{
    drawing->Layers().Add("Полигон")->setColor(1);
    square("Полигон", 10, 10, 10);
    square("Полигон", 80, 80, 10);
    square("Выключенный", 40, 40, 10);
    drawing->Layers().Item("Выключенный")->setLayerOn(false);
    render();
    // The square on the switched-off layer is not painted.
    EXPECT_EQ(renderer.paintedCount(), 2);
    drawing->Layers().Item("Полигон")->setFreeze(true);
    EXPECT_EQ(count(render(), Qt::red), 0);
    drawing->Layers().Item("Полигон")->setFreeze(false);
    // The view (15, 15, 12, 12) covers only the area around the first square, so the square at
    // 80..90 is culled.
    drawing->setView({15, 15, 12, 12});
    render();
    EXPECT_EQ(renderer.paintedCount(), 1);
    // A new entity is seen although the boxes were kept.
    square("Полигон", 14, 14, 2);
    render();
    EXPECT_EQ(renderer.paintedCount(), 2);
}

TEST_F(CadRendererTest, LineweightsWidenTheLine)
{
    const auto widthAcross = [&](int lineweight) {
        // A fresh drawing each time, so only this one line is in it, at screen column about 100.
        drawing = CadDocument::create();
        drawing->setView({50, 50, 100, 100});
        drawing->ModelSpace().AddLine({50, 0, 0}, {50, 100, 0})->setLineweight(lineweight);
        const QImage image = render();
        int lit = 0;
        for (int x = 0; x < 200; ++x) lit += image.pixelColor(x, 100) != Background;
        return lit;
    };
    // Counts lit pixels along row 100: at most 2 for lineweight -3 and at least 7 for lineweight
    // 200.
    EXPECT_LE(widthAcross(-3), 2);
    EXPECT_GE(widthAcross(200), 7);
}

TEST_F(CadRendererTest, FillsSolidHatchesAndDrawsPatternsInsideTheirLoops)
{
    drawing->Layers().Add("Штриховка")->setColor(5);
    auto boundary = square("Штриховка", 10, 10, 30);
    auto solid = drawing->ModelSpace().AddHatch(1, "SOLID", true);
    solid->AppendOuterLoop({boundary});
    auto lines = drawing->ModelSpace().AddHatch(1, "ANSI31", true);
    lines->AppendOuterLoop({square("Штриховка", 60, 10, 30)});
    lines->setPatternScale(2.0);
    const QImage image = render();
    // The solid hatch fills the interior of its square with the layer's blue.
    EXPECT_EQ(image.pixelColor(viewport().toScreen(25, 25).toPoint()), QColor(Qt::blue));
    // Across the patterned square the lines are crossed; above it nothing is drawn.
    const auto crossings = [&](double worldY) {
        int lines = 0;
        bool previous = false;
        for (double x = 61; x < 89; x += 0.25) {
            const bool lit = image.pixelColor(viewport().toScreen(x, worldY).toPoint()) != Background;
            lines += lit && !previous;
            previous = lit;
        }
        return lines;
    };
    EXPECT_GE(crossings(25), 3);
    // The square ends at y = 40, so nothing may be drawn at y = 45.
    EXPECT_EQ(crossings(45), 0);
}

TEST_F(CadRendererTest, TextsAreDrawnAtTheirHeightAndTooSmallOnesLeftOut)
{
    drawing->ModelSpace().AddText("НОМЕР", {20, 50, 0}, 10.0);
    const QImage image = render();
    const QPointF low = viewport().toScreen(20, 50), high = viewport().toScreen(20, 60);
    int lit = 0, above = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 200; ++y) {
            if (image.pixelColor(x, y) == Background) continue;
            (y >= high.y() - 2 && y <= low.y() + 2 ? lit : above) += 1;
        }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(above, 0);
    // At this view scale the text is too small to render, yet it is still painted once, as a dot.
    drawing->setView({50, 50, 10000, 10000});
    render();
    EXPECT_EQ(renderer.paintedCount(), 1);  // a dot
}

}  // namespace
