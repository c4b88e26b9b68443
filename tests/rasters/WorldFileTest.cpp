/*
 * Tests how rasters find, read and write their world files, using the fixture's folder helpers
 * (pathOf, writeText, writeImage) and its kWorld text, which reads back as scales 0.5 and -0.5 and
 * corner 3300000.25, 5600010.75. WorldFile::pathToRead picks the companion file for an image name.
 * mGeoRastr's ReadWorldFile, openFile and openRastr then parse that file and load the pixels.
 * SaveRastr writes both files, and these are checked by reopening them and by running gdalinfo on
 * them.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "plan/WorldFile.h"
#include "RasterFixture.h"
#include "support/ExternalReader.h"

namespace {

class WorldFileTest : public RasterFixture {};

// One look-up case: the image name, the files created beside it, and the world file that should be
// chosen.
struct LookUp {
    const char* image;
    std::vector<const char*> present;
    const char* expected;  // "" for none
};

// The program's own names first, then the usual ones of other programs; the letters' case
// of a name on the disk does not matter, but a name in the exact case wins.
TEST_F(WorldFileTest, IsLookedForByTheProgramsOwnNamesThenTheUsualOnes)
{
    // The order decides ties: with both plan.tfw and plan.tifw present, tfw wins, and for jpg, jpw
    // beats jgw. A name found with another case is returned as it is on the disk, so PLAN.TIF
    // finds plan.tfw. A gif, a name with no extension, or a world file with another base name
    // finds nothing.
    const LookUp cases[] = {
        {"plan.tif", {"plan.tfw", "plan.tifw"}, "plan.tfw"},
        {"plan.tif", {"plan.tifw", "plan.wld"}, "plan.tifw"},
        {"plan.tif", {"plan.wld"}, "plan.wld"},
        {"PLAN.TIF", {"PLAN.tifw", "PLAN.TFW"}, "PLAN.TFW"},
        {"PLAN.TIF", {"plan.tfw"}, "plan.tfw"},
        {"plan.tiff", {"plan.tfw", "plan.tiffw"}, "plan.tfw"},
        {"plan.jpeg", {"plan.jpw"}, "plan.jpw"},
        {"plan.jpeg", {"plan.jgw"}, "plan.jgw"},
        {"plan.jpg", {"plan.jgw"}, "plan.jgw"},
        {"plan.jpg", {"plan.jgw", "plan.jpw"}, "plan.jpw"},
        {"plan.png", {"plan.pnw", "plan.pgw"}, "plan.pnw"},
        {"plan.png", {"plan.pgw"}, "plan.pgw"},
        {"plan.png", {"plan.pngw"}, "plan.pngw"},
        {"Plan.Png", {"plan.PGW"}, "plan.PGW"},
        {"plan.bmp", {"plan.bpw"}, "plan.bpw"},
        {"plan.png", {"other.pgw", "plan.png.wld"}, ""},
        {"plan.gif", {"plan.gfw", "plan.wld"}, ""},
        {"plan", {"plan.wld"}, ""},
    };
    for (const LookUp& c : cases) {
        // A fresh folder per case, so files made for an earlier case cannot be found.
        QTemporaryDir folder;
        // Opening for writing creates an empty file; the look-up goes by names alone.
        for (const char* name : c.present) QFile(QDir(folder.path()).filePath(name)).open(QIODevice::WriteOnly);
        const QString found = WorldFile::pathToRead(QDir(folder.path()).filePath(c.image));
        // An empty expected name stands for a null QString, which is what pathToRead returns when
        // nothing fits.
        const QString expected = *c.expected ? QDir(folder.path()).filePath(c.expected) : QString();
        EXPECT_EQ(found, expected) << c.image << " " << c.expected;
    }
}

// One parsing case: the file text, whether ReadWorldFile accepts it, and the scX it leaves.
struct Content {
    const char* label;
    QByteArray text;
    bool accepted;
    double scX;  // 0 when nothing is taken
};

TEST_F(WorldFileTest, IsReadAtAnyLineEndAndRefusedWhenShort)
{
    // The three refused cases that still expect scX 0.5 show that the first line is taken before
    // the file is refused. Only the empty file leaves scX at 0.
    const Content cases[] = {
        {"CR LF", kWorld, true, 0.5},
        {"no final line end", QByteArray(kWorld).chopped(2), true, 0.5},
        {"extra lines", QByteArray(kWorld) + "junk\r\nmore\r\n", true, 0.5},
        {"LF only", QByteArray(kWorld).replace("\r\n", "\n"), true, 0.5},
        {"CR only", QByteArray(kWorld).replace("\r\n", "\r"), true, 0.5},
        {"comma decimals", QByteArray(kWorld).replace('.', ','), true, 0.5},
        {"three lines", "0.5\r\n0\r\n0\r\n", false, 0.5},
        {"a letter", QByteArray(kWorld).replace("-0.5", "x"), false, 0.5},
        {"one line", "0.5", false, 0.5},
        {"empty", "", false, 0},
    };
    // a.pnw is overwritten and read by a new raster each time, so no value carries over from the
    // previous case.
    for (const Content& c : cases) {
        writeText("a.pnw", c.text);
        mGeoRastr raster;
        EXPECT_EQ(raster.ReadWorldFile(pathOf("a.png")), c.accepted) << c.label;
        EXPECT_EQ(raster.scX, c.scX) << c.label;
        // The other three values are checked only where the whole file was accepted.
        if (!c.accepted || c.scX == 0) continue;
        EXPECT_EQ(raster.scY, -0.5) << c.label;
        EXPECT_EQ(raster.Xkoord, 3300000.25) << c.label;
        EXPECT_EQ(raster.Ykoord, 5600010.75) << c.label;
    }
}

// An image that cannot be placed, or read, is refused with its reason.
TEST_F(WorldFileTest, OpeningSaysWhyARasterCannotBeUsed)
{
    struct Case {
        const char* image;
        std::vector<std::pair<const char*, QByteArray>> worlds;
        const char* reason;  // "" when it opens
    };
    const Case cases[] = {
        {"a.png", {}, "рядом с ним нет файла привязки (искались a.pnw, a.pgw, a.pngw, a.wld)"},
        {"b.png", {{"b.pgw", kWorld}}, ""},
        {"C.PNG", {{"C.PGW", kWorld}}, ""},
        {"d.jpg", {{"d.jgw", kWorld}}, ""},
        {"e.bmp", {{"e.wld", kWorld}}, ""},
        {"f.png", {{"f.pnw", "0.5\r\n0\r\n0\r\n"}}, "в файле привязки f.pnw строк: 3, а нужно шесть чисел"},
        {"g.png", {{"g.pnw", "0.5"}}, "в файле привязки g.pnw строк: 1, а нужно шесть чисел"},
        {"h.png", {{"h.pnw", QByteArray(kWorld).replace("-0.5", "x")}}, "строка 4 файла привязки h.pnw не число: «x»"},
        {"i.gif", {{"i.wld", kWorld}}, "файл привязки ищется только для изображений tif, tiff, jpg, jpeg, png и bmp"},
    };
    for (const Case& c : cases) {
        if (QByteArray(c.image).endsWith(".gif"))
            writeText(c.image, "GIF89a");  // Qt writes no GIF
        else
            writeImage(c.image);
        for (const auto& [name, text] : c.worlds) writeText(name, text);
        mGeoRastr raster;
        EXPECT_EQ(raster.openFile(pathOf(c.image)), QString::fromUtf8(c.reason)) << c.image;
        // Pixels are loaded exactly when openFile returns an empty reason.
        EXPECT_EQ(raster.vntBmp.isNull(), *c.reason != 0) << c.image;
    }
}

TEST_F(WorldFileTest, OpeningNeedsTheImageAndItsWorldFile)
{
    writeImage("a.png", 8, 4);
    mGeoRastr raster;
    // openRastr returns false here even though the image itself is readable.
    EXPECT_FALSE(raster.openRastr(pathOf("a.png")));  // no world file yet
    writeText("a.pnw", kWorld);
    ASSERT_TRUE(raster.openRastr(pathOf("a.png")));
    EXPECT_EQ(raster.Owidth, 8);
    EXPECT_EQ(raster.Oheight, 4);
    // Sizes on the ground are the pixel counts times the scales: 8 × 0.5 = 4 and 4 × -0.5 = -2.
    EXPECT_EQ(raster.Rwidth, 4.0);
    EXPECT_EQ(raster.Rheight, -2.0f);
    EXPECT_EQ(raster.vntFileName, pathOf("a.png"));

    writeText("broken.png", "not an image at all");
    writeText("broken.pnw", kWorld);
    mGeoRastr broken;
    // An unreadable image fails even with a valid world file beside it, and leaves vntBmp null.
    EXPECT_FALSE(broken.openRastr(pathOf("broken.png")));
    EXPECT_TRUE(broken.vntBmp.isNull());
    EXPECT_FALSE(mGeoRastr().openRastr(pathOf("missing.png")));
}

// A raster opened from a file is saved with the pixels the file held, and its world file
// with "." whatever the locale; reopening gives the six values back.
TEST_F(WorldFileTest, SaveAndReopenKeepPixelsAndValuesUnderACommaLocale)
{
    writeImage("a.png", 8, 4);
    writeText("a.pnw", "0.5\r\n0.125\r\n-0.25\r\n-0.5\r\n3300000.25\r\n5600010.75\r\n");
    mGeoRastr raster;
    ASSERT_TRUE(raster.openRastr(pathOf("a.png")));
    const QLocale before;
    // This locale writes decimals with a comma. It is restored before the ASSERT, so a failed save
    // cannot leave it set for later tests.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Ukraine));
    const bool saved = raster.SaveRastr(pathOf("copy.png"));
    QLocale::setDefault(before);
    ASSERT_TRUE(saved);

    QFile world(pathOf("copy.pnw"));
    ASSERT_TRUE(world.open(QIODevice::ReadOnly));
    // Expected bytes: dots, CR LF endings, and the values in their shortest form.
    EXPECT_EQ(world.readAll(), QByteArray("0.5\r\n0.125\r\n-0.25\r\n-0.5\r\n3300000.25\r\n5600010.75\r\n"));
    const QImage copy(pathOf("copy.png"));
    EXPECT_EQ(copy.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(copy.pixelColor(1, 3), QColor(Qt::red));
    EXPECT_EQ(copy.pixelColor(7, 3), QColor(Qt::blue));

    mGeoRastr reopened;
    ASSERT_TRUE(reopened.openRastr(pathOf("copy.png")));
    EXPECT_EQ(reopened.scX, 0.5);
    EXPECT_EQ(reopened.alfaX, 0.125);
    EXPECT_EQ(reopened.alfaY, -0.25);
    EXPECT_EQ(reopened.scY, -0.5);
    EXPECT_EQ(reopened.Xkoord, 3300000.25);
    EXPECT_EQ(reopened.Ykoord, 5600010.75);
}

// The save writes a.tifw. Once a.tfw exists it is found first, so the reopened raster takes its 7
// instead of 100.
TEST_F(WorldFileTest, SavedTifGetsTifwButAnOlderTfwWinsOnReopening)
{
    mGeoRastr raster;
    raster.scX = 2;
    raster.scY = -2;
    raster.Xkoord = 100;
    raster.Ykoord = 200;
    ASSERT_TRUE(raster.CreateInMemory(4, 4));
    ASSERT_TRUE(raster.SaveRastr(pathOf("a.tif")));
    EXPECT_TRUE(QFile::exists(pathOf("a.tifw")));
    EXPECT_FALSE(QFile::exists(pathOf("a.tfw")));

    mGeoRastr reopened;
    ASSERT_TRUE(reopened.openRastr(pathOf("a.tif")));
    EXPECT_EQ(reopened.Xkoord, 100);
    writeText("a.tfw", "1\r\n0\r\n0\r\n-1\r\n7\r\n8\r\n");
    ASSERT_TRUE(reopened.openRastr(pathOf("a.tif")));
    EXPECT_EQ(reopened.Xkoord, 7);
}

// gdalinfo's "Size is", "Pixel Size = (..)" and "Origin = (..)"; GDAL takes the world
// file's corner as the centre of the first pixel, so its origin lies half a pixel out.
struct GdalReport {
    // size holds gdalinfo's "width, height" text as printed.
    QString size;
    double pixelX = 0, pixelY = 0, originX = 0, originY = 0;
};

// Runs gdalinfo on the path and pulls out the four numbers. An unmatched group converts to 0, and
// the EXPECT above it reports the output.
GdalReport gdalReport(const QString& path)
{
    const auto run = ExternalReader::gdalinfo({path});
    EXPECT_TRUE(run.ok()) << run.errors.toStdString();
    GdalReport report;
    // Static, so each pattern is built once for all calls.
    static const QRegularExpression size(QStringLiteral("Size is (\\d+, \\d+)"));
    static const QRegularExpression pixel(QStringLiteral("Pixel Size = \\(([-0-9.e+]+),([-0-9.e+]+)\\)"));
    static const QRegularExpression origin(QStringLiteral("Origin = \\(([-0-9.e+]+),([-0-9.e+]+)\\)"));
    report.size = size.match(run.output).captured(1);
    const auto p = pixel.match(run.output);
    const auto o = origin.match(run.output);
    EXPECT_TRUE(p.hasMatch() && o.hasMatch()) << run.output.toStdString();
    report.pixelX = p.captured(1).toDouble();
    report.pixelY = p.captured(2).toDouble();
    report.originX = o.captured(1).toDouble();
    report.originY = o.captured(2).toDouble();
    return report;
}

TEST_F(WorldFileTest, GdalReadsTheSavedRastersWithTheirWorldFiles)
{
    struct Saved {
        const char* name;
        const char* world;
        bool reestr;
    };
    // The tif cases rely on SaveRastr's output alone. For png and jpg, the world file is also
    // copied under the image's base name with .wld.
    const Saved cases[] = {{"t.tif", "", false}, {"t32.tif", "", true}, {"p.png", "p.pnw", true}, {"j.jpg", "j.jpw", true}};
    for (const Saved& c : cases) {
        mGeoRastr raster;
        raster.scX = 0.82328359375;
        raster.scY = -0.82328359375;
        raster.Xkoord = 3299808.5;
        raster.Ykoord = 5600311.25;
        // CreateInMemoryReestr is used for the cases flagged reestr; the first tif uses
        // CreateInMemory.
        ASSERT_TRUE(c.reestr ? raster.CreateInMemoryReestr(512, 256) : raster.CreateInMemory(512, 256));
        ASSERT_TRUE(raster.SaveRastr(pathOf(c.name))) << c.name;
        if (*c.world) QFile::copy(pathOf(c.world), QFileInfo(pathOf(c.name)).path() + "/" + QFileInfo(c.name).baseName() + ".wld");
        const GdalReport report = gdalReport(pathOf(c.name));
        EXPECT_EQ(report.size, "512, 256") << c.name;
        EXPECT_NEAR(report.pixelX, 0.82328359375, 1e-9) << c.name;
        EXPECT_NEAR(report.pixelY, -0.82328359375, 1e-9) << c.name;
        // Half a pixel is 0.411641796875, so the expected origin is 3299808.088358203125,
        // 5600311.661641796875.
        EXPECT_NEAR(report.originX, 3299808.5 - 0.82328359375 / 2, 1e-6) << c.name;
        EXPECT_NEAR(report.originY, 5600311.25 + 0.82328359375 / 2, 1e-6) << c.name;
    }
}

}  // namespace
