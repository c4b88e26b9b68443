/*
 * Checks how a georeferenced raster is painted on the PlanFixture canvas: placed by its corner and
 * pixel size, updated by a redraw after pasting a tile, and hidden with the raster layer. It also
 * checks stretching with the view without smoothing, painting at its own pixel size when it has no
 * Rwidth or Rheight, and the colours shown for a raster opened from a file.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "../plan/PlanFixture.h"
#include "TileImages.h"
#include "plan/contRastrov.h"
#include "plan/mGeoRastr.h"

namespace {

// The plan of PlanFixture (one pixel a metre) with the raster layer on and a 40 x 20 pixel
// memory raster whose upper-left corner lies at world (10, 60), one metre a pixel.
class RasterDrawingTest : public PlanFixture {
protected:
    void SetUp() override
    {
        PlanFixture::SetUp();
        app().planLayers.rst = true;
        // rastrAddMemory registers the raster in the container, so show() and Redraw() draw it.
        raster = contRastr().rastrAddMemory("test");
        raster->scX = 1;
        raster->scY = -1;
        // With scY −1 the 20 rows run down from y 60 to y 40, and the 40 columns run from x 10 to
        // x 50.
        raster->Xkoord = 10;
        raster->Ykoord = 60;
        ASSERT_TRUE(raster->CreateInMemory(40, 20));
    }
    void pasteHalves(const QColor& left, const QColor& right)
    {
        // Each 20-pixel tile fills one half: the left tile at column 0 and the right tile at
        // column 20.
        raster->ZapolnitBytePos(encodedTile(left, "PNG", 20), 0, 0);
        raster->ZapolnitBytePos(encodedTile(right, "PNG", 20), 20, 0);
    }
    std::shared_ptr<mGeoRastr> raster;
};

TEST_F(RasterDrawingTest, HangsFromItsCornerAndFollowsThePixels)
{
    pasteHalves(Qt::red, Qt::blue);
    show();
    // World point (15, 50) lies in the left half (x 10–30) and (45, 50) in the right half (x
    // 30–50). x 5 lies left of the raster and y 35 lies below it.
    EXPECT_EQ(at(15, 50), QColor(Qt::red));
    EXPECT_EQ(at(45, 50), QColor(Qt::blue));
    EXPECT_EQ(at(5, 50), app().planColors.back);
    EXPECT_EQ(at(15, 35), app().planColors.back);

    // The next redraw at the same place shows a tile pasted in between.
    raster->ZapolnitBytePos(encodedTile(Qt::green, "PNG", 20), 0, 0);
    canvas.Redraw();
    EXPECT_EQ(at(15, 50), QColor(Qt::green));

    app().planLayers.rst = false;
    canvas.Redraw();
    EXPECT_EQ(at(15, 50), app().planColors.back);
}

TEST_F(RasterDrawingTest, IsStretchedWithTheViewWithoutSmoothing)
{
    pasteHalves(Qt::red, Qt::blue);
    show();
    showWorld(0, 100, 50);  // two pixels a metre
    qint32 x = 0, y = 0;
    // These points sit just either side of x 30, where the two halves meet, at two pixels a metre.
    // Without smoothing, both sides stay pure colours.
    ASSERT_TRUE(canvas.DevKoord(29.5, 55, x, y));
    EXPECT_EQ(pixel(x, y), QColor(Qt::red));
    ASSERT_TRUE(canvas.DevKoord(30.5, 55, x, y));
    EXPECT_EQ(pixel(x, y), QColor(Qt::blue));
    ASSERT_TRUE(canvas.DevKoord(49.5, 40.5, x, y));
    EXPECT_EQ(pixel(x, y), QColor(Qt::blue));
    // x 50.5 lies past the right edge of the raster.
    ASSERT_TRUE(canvas.DevKoord(50.5, 40.5, x, y));
    EXPECT_EQ(pixel(x, y), app().planColors.back);
}

TEST_F(RasterDrawingTest, WithoutScaleIsPaintedAtItsOwnPixelSize)
{
    pasteHalves(Qt::red, Qt::blue);
    // With zero size, the raster is painted as 40 x 20 device pixels from its corner even at two
    // pixels a metre. Pixel x + 19 is the last red pixel, x + 39 the last blue one, and x + 41 is
    // background.
    raster->Rwidth = 0;
    raster->Rheight = 0;
    show();
    showWorld(0, 100, 50);
    qint32 x = 0, y = 0;
    ASSERT_TRUE(canvas.DevKoord(10, 60, x, y));
    EXPECT_EQ(pixel(x + 39, y + 19), QColor(Qt::blue));
    EXPECT_EQ(pixel(x + 19, y + 19), QColor(Qt::red));
    EXPECT_EQ(pixel(x + 41, y + 10), app().planColors.back);
}

TEST_F(RasterDrawingTest, AFileRasterIsShownAsItsNegative)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("a.png");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    QFile world(folder.filePath("a.pnw"));
    ASSERT_TRUE(world.open(QIODevice::WriteOnly));
    // The corner is at (10, 90), so the 40 x 20 image covers y 70 to 90, and (15, 85) lies inside
    // it.
    world.write("1\r\n0\r\n0\r\n-1\r\n10\r\n90\r\n");
    world.close();
    const auto opened = std::make_shared<mGeoRastr>();
    ASSERT_TRUE(opened->openRastr(path));
    opened->SetParent(&contRastr());
    // The raster is registered by hand under the key "file", with its parent set, instead of
    // through rastrAdd.
    contRastr().nabRastr.Add("file", opened);
    opened->SetObjectID("file");
    opened->setVisible(true);
    show();
    // The red file is expected to show as cyan, its colour negative.
    EXPECT_EQ(at(15, 85), QColor(Qt::cyan));
}

}  // namespace
