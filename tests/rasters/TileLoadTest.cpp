#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "RasterFixture.h"
#include "TileImages.h"
#include "plan/NetworkTileFetcher.h"
#include "plan/TileBlock.h"
#include "plan/mdlGoogle.h"
#include "plan/mdlOrtophoto.h"
#include "plan/mdlPhotoReestr.h"
#include "support/LoopbackHttpServer.h"
#include "support/OversizedRasters.h"
#include "support/PeakMemory.h"
#include "support/RecordingDesktop.h"

namespace {

using Route = LoopbackHttpServer::Route;

// The corners of a 400 x 300 m area that, at level 18, touches tile columns 76275 to 76278
// and rows 44101 to 44102 from the north.
constexpr double kX1 = 3300000, kY1 = 5600300, kX2 = 3300400, kY2 = 5600000;

// Tiles served from a loopback server: both servers of the settings point at it.
class TileLoadTest : public RasterFixture {
protected:
    void SetUp() override
    {
        RasterFixture::SetUp();
        app().setWaitWindow(&progress);
        app().settings.SatelliteTileServer = QStringLiteral("http://") + server.host();
        app().settings.OrthoTileServer = QStringLiteral("http://") + server.host() + "/";
        app().settings.VerGoogle = 160;
        app().tileLevel = 18;
        app().hooks.redrawPlan = [this] { ++redraws; };
    }
    void TearDown() override
    {
        app().setWaitWindow(nullptr);
        RasterFixture::TearDown();
    }

    // Runs the loader of the map type over the area, requests waited for a short time.
    void load(int type, double x1 = kX1, double y1 = kY1, double x2 = kX2, double y2 = kY2)
    {
        NetworkTileFetcher fetcher(timeoutMs, app().settings.TileMaxBytes);
        if (type == 0) mdlGoogle::LoadGoogleTiles(x1, y1, x2, y2, fetcher);
        if (type == 1) mdlOrtophoto::LoadOrtoTiles(x1, y1, x2, y2, fetcher);
        if (type == 2) mdlPhotoReestr::LoadReestrTiles(x1, y1, x2, y2, fetcher);
    }
    QStringList requested() const
    {
        QStringList paths;
        for (const QByteArray& path : server.requestedPaths()) paths << QString::fromLatin1(path);
        return paths;
    }
    std::shared_ptr<mGeoRastr> lastRaster()
    {
        return rasters().nabRastr.Item(rasters().nabRastr.Count());
    }
    // The raster's pixel at the centre of the tile in column i, row j from the top.
    static QColor tileCentre(const mGeoRastr& raster, int i, int j)
    {
        const QSize size(raster.vntBmp.width(), raster.vntBmp.height());
        return raster.vntBmp.stretchedPart(size, QRect(QPoint(), size), false).pixelColor(256 * i + 128, 256 * j + 128);
    }
    static QColor colourOf(int i, int j) { return QColor(40 + 50 * i, 60 + 120 * j, 200); }

    LoopbackHttpServer server;
    RecordingWaitWindow progress;
    int redraws = 0;
    int timeoutMs = 3000;
};

TEST_F(TileLoadTest, SatelliteTilesFillTheBlockColumnByColumnFromTheNorth)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            server.route(QStringLiteral("/kh/v=160&hl=ua&x=%1&y=%2&z=17").arg(76275 + i).arg(44101 + j).toLatin1(),
                         Route::ok(encodedTile(colourOf(i, j))));
    load(0);

    EXPECT_EQ(requested().size(), 8);
    EXPECT_EQ(requested().value(0), "/kh/v=160&hl=ua&x=76275&y=44101&z=17");
    EXPECT_EQ(requested().value(1), "/kh/v=160&hl=ua&x=76275&y=44102&z=17");
    EXPECT_EQ(requested().value(7), "/kh/v=160&hl=ua&x=76278&y=44102&z=17");
    const auto raster = lastRaster();
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->vntBmp.width(), 1024);
    EXPECT_EQ(raster->vntBmp.height(), 512);
    EXPECT_EQ(raster->vntBmp.bitsPerPixel(), 24);
    EXPECT_EQ(raster->scX, 0.82328359375);
    EXPECT_EQ(raster->scY, -0.82328359375);
    EXPECT_NEAR(raster->Xkoord, 3299808.906, 0.001);
    EXPECT_NEAR(raster->Ykoord, 5600311.081, 0.001);
    EXPECT_TRUE(raster->Visible());
    EXPECT_TRUE(raster->vntFileName.isEmpty());
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) EXPECT_EQ(tileCentre(*raster, i, j), colourOf(i, j)) << i << " " << j;

    EXPECT_EQ(progress.events, (QStringList{
                                   "show: Всего тайлов: 8 | Пожалуйста, подождите...",
                                   "show: Загрузка тайлов: 1 из...8 | Пожалуйста, подождите...",
                                   "show: Загрузка тайлов: 3 из...8 | Пожалуйста, подождите...",
                                   "show: Загрузка тайлов: 5 из...8 | Пожалуйста, подождите...",
                                   "show: Загрузка тайлов: 7 из...8 | Пожалуйста, подождите...",
                                   "hide",
                               }));
    EXPECT_EQ(redraws, 5);
}

TEST_F(TileLoadTest, OrthophotoColumnsStartAtTheirSouthernJpegTile)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            server.route(QStringLiteral("/tile2/orto_10000/17/%1/%2.jpg").arg(76275 + i).arg(131071 - 44101 - j).toLatin1(),
                         Route::ok(encodedTile(colourOf(i, j), "JPEG")));
    load(1, kX2, kY2, kX1, kY1);  // corners swapped

    ASSERT_EQ(requested().size(), 8);
    EXPECT_EQ(requested().value(0), "/tile2/orto_10000/17/76275/86969.jpg");
    EXPECT_EQ(requested().value(1), "/tile2/orto_10000/17/76275/86970.jpg");
    const auto raster = lastRaster();
    ASSERT_NE(raster, nullptr);
    EXPECT_NEAR(raster->Xkoord, 3299808.906, 0.001);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            const QColor centre = tileCentre(*raster, i, j);
            EXPECT_NEAR(centre.red(), colourOf(i, j).red(), 6) << i << " " << j;
            EXPECT_NEAR(centre.green(), colourOf(i, j).green(), 6) << i << " " << j;
        }
    EXPECT_EQ(progress.events.value(0), "show: Загрузка тайлов -8 | Пожалуйста, подождите...");
    EXPECT_EQ(progress.events.value(3), "line2: Загрузка -5 из...8");
    EXPECT_EQ(progress.events.last(), "hide");
    EXPECT_EQ(redraws, 1);
}

// The point B = 50.45, L = 30.52 lies in tile column 76647, row 44196 from the north at
// level 18; a small area round it makes one request of each map.
TEST_F(TileLoadTest, OneTileRequestOfEachMap)
{
    double x = 0, y = 0;
    ASSERT_TRUE(app().transKoord.Transform_WGS84ToXY63(50.45, 30.52, x, y));
    const struct {
        int type;
        const char* path;
    } cases[] = {
        {0, "/kh/v=160&hl=ua&x=76647&y=44196&z=17"},
        {1, "/tile2/orto_10000/17/76647/86875.jpg"},
        {2, "/geowebcache/service/wms?tiled=true&LAYERS=kadastr&STYLES=&FORMAT=image%2Fpng&TRANSPARENT=true&SERVICE=WMS"
            "&VERSION=1.1.1&REQUEST=GetMap&SRS=EPSG%3A900913&WIDTH=256&HEIGHT=256"
            "&BBOX=3397167.28510637,6524358.98630949,3397473.03321951,6524664.73442263"},
    };
    for (const auto& c : cases) {
        LoopbackHttpServer one;
        one.fallback(Route::ok(encodedTile(Qt::red)));
        app().settings.SatelliteTileServer = app().settings.OrthoTileServer = QStringLiteral("http://") + one.host();
        NetworkTileFetcher fetcher(timeoutMs, app().settings.TileMaxBytes);
        app().mapType = c.type;
        if (c.type == 0) mdlGoogle::LoadGoogleTiles(y - 1, x - 1, y + 1, x + 1, fetcher);
        if (c.type == 1) mdlOrtophoto::LoadOrtoTiles(y - 1, x - 1, y + 1, x + 1, fetcher);
        if (c.type == 2) mdlPhotoReestr::LoadReestrTiles(y - 1, x - 1, y + 1, x + 1, fetcher);
        ASSERT_EQ(one.requestedPaths().size(), 1) << c.type;
        EXPECT_EQ(QString::fromLatin1(one.requestedPaths().first()), c.path);
        EXPECT_EQ(lastRaster()->vntBmp.width(), 256);
    }
}

// The cadastral map keeps a palette or RGBA tile too, converted to its 32 bits, and is
// inverted once all tiles are in; a tile that fails leaves its square black (white once
// inverted) and the load goes on.
TEST_F(TileLoadTest, CadastralTilesOfAnyDepthLandAndTheMapIsInverted)
{
    app().settings.TileTimeoutMs = 300;
    timeoutMs = 300;
    QStringList paths;
    server.route("/unused", Route::ok(""));
    load(2);
    paths = requested();
    ASSERT_EQ(paths.size(), 8);
    EXPECT_EQ(rasters().nabRastr.Count(), 0);  // every tile failed
    LoopbackHttpServer tiles;
    app().settings.OrthoTileServer = QStringLiteral("http://") + tiles.host();
    tiles.route(paths[0].toLatin1(), Route::ok(encodedTile(QColor(255, 0, 0), "PNG", 256, QImage::Format_Indexed8)));
    tiles.route(paths[1].toLatin1(), Route::ok(encodedTile(QColor(0, 255, 0, 255), "PNG", 256, QImage::Format_ARGB32)));
    tiles.route(paths[2].toLatin1(), Route::noAnswer());
    tiles.route(paths[3].toLatin1(), Route::ok(encodedTile(QColor(0, 0, 255), "JPEG")));
    tiles.route(paths[4].toLatin1(), Route::ok("not an image"));
    load(2);

    EXPECT_EQ(tiles.requestedPaths().size(), 8);
    const auto raster = lastRaster();
    EXPECT_EQ(raster->vntBmp.bitsPerPixel(), 32);
    EXPECT_EQ(tileCentre(*raster, 0, 0), QColor(0, 255, 255));
    EXPECT_EQ(tileCentre(*raster, 0, 1), QColor(255, 0, 255));
    EXPECT_EQ(tileCentre(*raster, 1, 0), QColor(Qt::white));
    EXPECT_NEAR(tileCentre(*raster, 1, 1).red(), 255, 6);
    EXPECT_EQ(tileCentre(*raster, 2, 0), QColor(Qt::white));
    EXPECT_EQ(rasters().nabRastr.Count(), 1);
}

// At 34.2 degrees east a zone-4 area lies nearer the central meridian of zone 5; the raster
// still lands in zone 4, over the area dragged.
TEST_F(TileLoadTest, TheRasterLandsInTheZoneOfTheArea)
{
    server.fallback(Route::ok(encodedTile(Qt::red)));
    double north = 0, east = 0;
    ASSERT_TRUE(app().transKoord.Transform_WGS84ToXY63(50.0, 34.2, north, east, 4));
    ASSERT_EQ(int(east / 1e6), 4);
    load(0, east, north, east + 50, north - 50);
    const auto raster = lastRaster();
    ASSERT_NE(raster, nullptr);
    EXPECT_NEAR(raster->Xkoord, east, 260 * raster->scX);
    EXPECT_NEAR(raster->Ykoord, north, 260 * raster->scX);
    EXPECT_LE(raster->Xkoord, east);
    EXPECT_GE(raster->Ykoord, north);
}

// When no tile lands, no black raster covers the ones below: nothing is added, the user is
// told why the first tile failed, and an oversized answer is dropped as it comes.
TEST_F(TileLoadTest, WhenEveryTileFailsNoRasterIsAddedAndTheUserIsTold)
{
    app().settings.TileMaxBytes = 1 << 20;
    const auto below = rasters().rastrAddMemory("below");
    struct Case {
        const char* name;
        Route tile;
        QString reason;
    };
    const Case cases[] = {
        {"missing", Route::error(404), "сервер ответил кодом HTTP 404"},
        {"announced too large", Route::zeroBytes(64 << 20),
         "ответ сервера больше допустимого для тайла: 1048576 байт (настройка TileMaxBytes)"},
        {"unannounced too large", Route::zeroBytes(64 << 20).withoutLength(), "(настройка TileMaxBytes)"},
        {"no image", Route::ok("not an image"), "формат изображения не распознан"},
        {"huge header", Route::ok(OversizedRasters::bmpClaiming(956301328, 12)),
         "изображение 956301328 × 12 пикселей больше допустимого"},
        // Small on the wire, within the image limits, but far larger than its square.
        {"larger than the raster", Route::ok(encodedTile(Qt::red, "PNG", 4096)),
         "изображение 4096 × 4096 пикселей не помещается в 1024 × 512"},
    };
    for (const Case& c : cases) {
        prompts.clear();
        server.fallback(c.tile);
        const PeakMemory memory;
        load(0);
        EXPECT_LT(memory.growth(), qint64(32) << 20) << c.name;
        EXPECT_EQ(rasters().nabRastr.Count(), 1) << c.name;
        EXPECT_EQ(rasters().nabROtobr.Count(), 1) << c.name;
        EXPECT_TRUE(below->Visible()) << c.name;
        ASSERT_EQ(prompts.shown().size(), 1u) << c.name;
        EXPECT_TRUE(prompts.shown()[0].text.startsWith(
            QStringLiteral("Ни один из 8 тайлов не загружен с сервера http://%1, растр не добавлен.\nПричина: ").arg(server.host())))
            << c.name;
        EXPECT_TRUE(prompts.shown()[0].text.contains(c.reason)) << c.name << ": " << prompts.shown()[0].text.toStdString();
        EXPECT_EQ(progress.events.last(), "hide") << c.name;
    }
}

TEST_F(TileLoadTest, RefusedLoadsRequestNothingAndLeaveNoWindow)
{
    struct Refusal {
        const char* label;
        double x1, y1, x2, y2;
        int level;
        bool withHost;
        const char* told;
    };
    const Refusal cases[] = {
        {"no server", kX1, kY1, kX2, kY2, 18, false, "Не задан адрес сервера тайлов: укажите его в параметре «SatelliteTileServer»"},
        {"easting without a zone", -1000, 5600300, -600, 5600000, 18, true, "не удалось пересчитать"},
        {"104 tiles wide", 3300000, 5600300, 3320000, 5600000, 18, true, "Область слишком велика: 208 тайлов (104 x 2)"},
    };
    for (const Refusal& c : cases) {
        prompts.clear();
        app().settings.SatelliteTileServer = c.withHost ? QStringLiteral("http://") + server.host() : QString();
        app().tileLevel = quint8(c.level);
        load(0, c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(prompts.shown().size(), 1u) << c.label;
        EXPECT_TRUE(prompts.shown()[0].text.contains(QString::fromUtf8(c.told))) << prompts.texts().join("; ").toStdString();
    }
    EXPECT_TRUE(server.requestedPaths().isEmpty());
    EXPECT_EQ(rasters().nabRastr.Count(), 0);
    EXPECT_TRUE(progress.events.isEmpty());
}

// 64 tiles make 16384 pixels, the largest side a raster may have.
TEST_F(TileLoadTest, SixtyFourTilesAcrossAreTheLimit)
{
    server.fallback(Route::ok(encodedTile(Qt::red)));
    const auto widthOf = [](int columns) {
        for (double width = 10000;; width += 5) {
            const auto block = TileBlock::of(kX1, kY1, kX1 + width, kY2, 18, app().transKoord);
            if (block && block->columns() == columns) return width;
        }
    };
    load(0, kX1, kY1, kX1 + widthOf(65), kY2);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.contains("130 тайлов (65 x 2)"));
    EXPECT_EQ(rasters().nabRastr.Count(), 0);

    load(0, kX1, kY1, kX1 + widthOf(64), kY2);
    EXPECT_EQ(prompts.shown().size(), 1u);
    ASSERT_EQ(rasters().nabRastr.Count(), 1);
    EXPECT_EQ(lastRaster()->vntBmp.width(), 16384);
    EXPECT_EQ(requested().size(), 128);
}

TEST_F(TileLoadTest, DownloadBytesKeepsTheBufferWhenARequestFails)
{
    server.route("/tile", Route::ok("body"));
    server.route("/slow", Route::noAnswer());
    NetworkTileFetcher fetcher(300, app().settings.TileMaxBytes);
    QByteArray bytes = "before";
    EXPECT_FALSE(mdlGoogle::DownloadBytes(fetcher, QString(), bytes));
    EXPECT_FALSE(mdlGoogle::DownloadBytes(fetcher, "http://" + server.host() + "/missing", bytes));
    EXPECT_FALSE(mdlGoogle::DownloadBytes(fetcher, "http://" + server.host() + "/slow", bytes));
    EXPECT_EQ(bytes, "before");
    EXPECT_TRUE(mdlGoogle::DownloadBytes(fetcher, "http://" + server.host() + "/tile", bytes));
    EXPECT_EQ(bytes, "body");
}

// A server that never answers does not hold the user for a request's time-out per tile:
// the whole load ends at its deadline, the user told why, and no black raster is left.
// Esc in the wait window ends it as soon. The deadline and the Esc come forty times and more
// sooner than a single request's time-out: what the user is told shows which ended the load,
// whatever the time a busy machine takes to get there.
TEST_F(TileLoadTest, ASilentServerEndsAtTheLoadsDeadlineOrAtEscWithAMessage)
{
    server.fallback(Route::noAnswer());
    timeoutMs = 60000;  // one request alone would wait far longer than the load may
    const struct {
        const char* what;
        int deadlineMs;
        int escAfterMs;  // 0: no Esc
        const char* told;
    } cases[] = {
        {"deadline", 1500, 0, "истекло время загрузки тайлов, 1.5 с (настройка TileLoadTimeoutMs)"},
        {"Esc", 600000, 700, "загрузка прервана пользователем"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        progress.cancel = false;
        app().settings.TileLoadTimeoutMs = c.deadlineMs;
        if (c.escAfterMs > 0) QTimer::singleShot(c.escAfterMs, [this] { progress.cancel = true; });
        load(0);
        EXPECT_EQ(rasters().nabRastr.Count(), 0);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_TRUE(prompts.shown()[0].text.contains(QString::fromUtf8(c.told))) << prompts.shown()[0].text.toStdString();
        EXPECT_EQ(progress.events.last(), "hide");
        EXPECT_FALSE(progress.cancelOffered);
    }
}

// Tiles that landed before the deadline stay; the user learns how many of how many.
TEST_F(TileLoadTest, TilesLoadedBeforeTheDeadlineStay)
{
    for (int j = 0; j < 2; ++j)
        server.route(QStringLiteral("/kh/v=160&hl=ua&x=76275&y=%1&z=17").arg(44101 + j).toLatin1(), Route::ok(encodedTile(colourOf(0, j))));
    server.fallback(Route::noAnswer());
    timeoutMs = 60000;
    app().settings.TileLoadTimeoutMs = 1500;
    load(0);
    ASSERT_EQ(rasters().nabRastr.Count(), 1);
    EXPECT_EQ(tileCentre(*lastRaster(), 0, 1), colourOf(0, 1));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.shown()[0].text.startsWith("Загрузка тайлов остановлена: истекло время загрузки тайлов"))
        << prompts.shown()[0].text.toStdString();
    EXPECT_TRUE(prompts.shown()[0].text.contains("Загружено тайлов: 2 из 8")) << prompts.shown()[0].text.toStdString();
}

}  // namespace
