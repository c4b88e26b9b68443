#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QRgba64>
#include <gtest/gtest.h>

#include "RasterFixture.h"
#include "support/ExternalReader.h"
#include "support/OversizedRasters.h"
#include "support/PeakMemory.h"

namespace {

class RasterImageTest : public RasterFixture {};

const QString kLimits = QStringLiteral("не более 40000 пикселей по стороне и 25 мегапикселей (настройки ImageMaxSide и "
                                       "ImageMaxMegapixels)");

// Headers that claim billions of pixels in a few kilobytes are refused by what the header
// says, before anything is decoded: in little memory, with the size named, the PNG whose
// pixels are broken as well as the one that would decode. What the refusal costs against
// reading the header is measured by bench_raster_decode.
TEST_F(RasterImageTest, ImagesBeyondTheLimitsAreRefusedByTheirHeader)
{
    for (const OversizedRasters::Oversized& image : OversizedRasters::all()) {
        SCOPED_TRACE(image.name);
        prompts.clear();
        const QString path = OversizedRasters::writeWithWorldFile(userFolder.path(), image);
        ASSERT_FALSE(path.isEmpty());
        prompts.answerFile(path);
        const PeakMemory memory;
        EXPECT_EQ(rasters().rastrAdd(), nullptr);
        EXPECT_LT(memory.growth(), qint64(16) << 20);
        ASSERT_EQ(prompts.shown().size(), 2u);
        EXPECT_EQ(prompts.shown()[1].title, "Открытие файла");
        EXPECT_EQ(prompts.shown()[1].text, QStringLiteral("Растр не добавлен:\n%1\nизображение %2 пикселей больше допустимого: %3.")
                                               .arg(QDir::toNativeSeparators(path), image.size, kLimits));
    }
    EXPECT_EQ(rasters().nabRastr.Count(), 0);

    // The limits are the user's settings.
    writeImage("small.png", 8, 4);
    writeText("small.pnw", kWorld);
    app().settings.ImageMaxSide = 6;
    mGeoRastr raster;
    EXPECT_TRUE(raster.openFile(pathOf("small.png")).startsWith("изображение 8 × 4 пикселей больше допустимого: не более 6 "));
    app().settings.ImageMaxSide = 40000;
    app().settings.ImageMaxMegapixels = 0;
    EXPECT_FALSE(raster.openFile(pathOf("small.png")).isEmpty());
}

// An image of 16 bits a channel keeps them through opening and saving, in PNG and TIFF: the
// copy holds the same 16-bit values, as Qt and GDAL read them.
TEST_F(RasterImageTest, SixteenBitImagesAreSavedAtTheirOwnDepth)
{
    const struct {
        const char* name;
        QImage::Format format;
    } cases[] = {
        {"gray.png", QImage::Format_Grayscale16},
        {"gray.tif", QImage::Format_Grayscale16},
        {"rgba.png", QImage::Format_RGBA64},
        {"rgba.tif", QImage::Format_RGBA64},
    };
    for (const auto& c : cases) {
        QImage image(5, 3, c.format);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const quint16 v = quint16(0x1234 + 0x0101 * x + 0x1003 * y);
                image.setPixelColor(x, y, QColor::fromRgba64(v, quint16(v + 1), quint16(v + 3), quint16(0xFFFF - y)));
            }
        ASSERT_TRUE(QImageWriter(pathOf(c.name)).write(image)) << c.name;
        writeText(QString(c.name).replace(".tif", ".tfw").replace(".png", ".pnw"), kWorld);

        mGeoRastr raster;
        ASSERT_EQ(raster.openFile(pathOf(c.name)), QString()) << c.name;
        EXPECT_EQ(raster.vntBmp.bitsPerPixel(), image.depth()) << c.name;
        const QString copy = pathOf(QStringLiteral("copy-") + c.name);
        ASSERT_TRUE(raster.SaveRastr(copy)) << c.name << ": " << raster.saveError().toStdString();

        const QImage back(copy);
        EXPECT_EQ(back.depth(), image.depth()) << c.name;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                EXPECT_EQ(back.pixelColor(x, y).rgba64(), image.pixelColor(x, y).rgba64()) << c.name << " " << x << "," << y;
        const auto gdal = ExternalReader::gdalinfo({copy});
        EXPECT_TRUE(gdal.output.contains("Type=UInt16")) << c.name << ": " << gdal.output.toStdString();
    }
}

}  // namespace
