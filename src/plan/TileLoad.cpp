/*
 * Runs one web-tile load. blockToLoad checks the service's address and the block's size,
 * makeRaster adds and places the memory raster, and run then walks the block column by column
 * while loadColumn fetches and pastes each tile. A Tally shared by these steps counts the pasted
 * tiles and keeps the first failure and the stop reason. For the load's length the fetcher is
 * bound to the deadline and to the wait window's cancel, and a scope guard unbinds it on every
 * return. A raster that received no tile is dropped; one that was stopped keeps what it got and
 * the user is told why.
 */
#include "plan/TileLoad.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <optional>

#include "app/AppState.h"
#include "app/Init.h"
#include "plan/TileBlock.h"
#include "plan/TileFetcher.h"
#include "plan/contRastrov.h"
#include "plan/mGeoRastr.h"
#include "plan/mdlGoogle.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitWindow.h"

namespace TileLoad {

namespace {

constexpr int kTileSize = 256;

void tell(const QString& text)
{
    app().prompts().message(text, Init::AppTitle(), Prompts::Icon::Warning);
}

void redrawPlan()
{
    if (app().hooks.redrawPlan) app().hooks.redrawPlan();
}

// The block under the rectangle, or nothing (the user told why).
std::optional<TileBlock> blockToLoad(const TileService& service, double x1, double y1, double x2, double y2, int level)
{
    if (service.host.trimmed().isEmpty()) {
        tell(QStringLiteral("Не задан адрес сервера тайлов: укажите его в параметре «%1» раздела Startup настроек "
                            "программы (например, http://сервер).")
                 .arg(service.hostSetting));
        return std::nullopt;
    }
    const auto block = TileBlock::of(x1, y1, x2, y2, level, app().transKoord);
    if (!block || block->count() < 1) {
        tell(QStringLiteral("Координаты области не удалось пересчитать в WGS84: растр не загружен."));
        return std::nullopt;
    }
    // With 16384 and 256 this is 64 tiles; each side is checked on its own, so 64 by 64 tiles
    // passes and 65 by 1 is refused.
    constexpr int largestTiles = kLargestSide / kTileSize;
    if (block->columns() > largestTiles || block->rows() > largestTiles) {
        tell(QStringLiteral("Область слишком велика: %1 тайлов (%2 x %3). Растр не может превышать %4 точек по стороне; "
                            "уменьшите область или уровень увеличения.")
                 .arg(block->count())
                 .arg(block->columns())
                 .arg(block->rows())
                 .arg(kLargestSide));
        return std::nullopt;
    }
    return block;
}

// The new raster in the container, placed on the plan, with its blank image; nothing when
// the image cannot be made (the raster is dropped again).
std::shared_ptr<mGeoRastr> makeRaster(const TileService& service, const TileBlock& block)
{
    contRastrov& rasters = app().contRastr();
    const auto raster = rasters.rastrAddMemory(service.rasterName);
    raster->scX = app().transKoord.GetScalePixelLevel(block.level);
    raster->scY = -raster->scX;
    // Xkoord takes the easting (originY) and Ykoord the northing (originX), each less half a
    // pixel.
    raster->Xkoord = block.originY - raster->scX / 2;
    raster->Ykoord = block.originX - raster->scX / 2;
    const int width = block.columns() * kTileSize;
    const int height = block.rows() * kTileSize;
    const bool made = service.bitsPerPixel == 32 ? raster->CreateInMemoryReestr(width, height)
                                                 : raster->CreateInMemory(width, height);
    if (made) return raster;
    // The raster is already in the container, so when its image fails it has to be removed again.
    rasters.rastrRem(raster->ObjectID());
    tell(QStringLiteral("Не удалось создать растр %1 x %2 точек.").arg(width).arg(height));
    return nullptr;
}

QString hostOf(const TileService& service)
{
    const QString host = service.host.trimmed();
    return host.endsWith(u'/') ? host.chopped(1) : host;
}

// What came of the tiles so far: how many landed, why the first that did not failed, and
// why the load stopped before its last tile.
struct Tally {
    qint64 pasted = 0;
    QString firstFailure;
    QString stopped;
};

// Why the load goes no further, or empty.
QString stopReason(const WaitWindow& window, const QDeadlineTimer& deadline)
{
    // Cancel is checked before the deadline, so when both hold, the user's stop is the reason
    // given.
    if (window.cancelRequested()) return QStringLiteral("загрузка прервана пользователем");
    if (!deadline.hasExpired()) return {};
    // The setting is in milliseconds and is shown in seconds with one decimal: 2500 gives 2.5.
    return QStringLiteral("истекло время загрузки тайлов, %1 с (настройка TileLoadTimeoutMs)")
        .arg(app().settings.TileLoadTimeoutMs / 1000.0, 0, 'f', 1);
}

void loadColumn(const TileService& service, const TileBlock& block, int index, mGeoRastr& raster, TileFetcher& fetcher,
                Tally& tally, const QDeadlineTimer& deadline)
{
    const QString host = hostOf(service);
    const int rows = block.rows();
    QByteArray tile;
    for (int k = 0; k < rows; ++k) {
        // The check runs before every tile, so a stop ends the column at once; the non-empty
        // reason left in tally also ends run's column loop.
        tally.stopped = stopReason(app().waitWindow(), deadline);
        if (!tally.stopped.isEmpty()) return;
        // With southFirst, k = 0 takes the block's last row: for 4 rows the places are 3, 2, 1, 0.
        // The pixel row is still counted from the north.
        const int place = service.southFirst ? rows - 1 - k : k;
        const QString url = host + service.request(block, block.westColumn + index, block.northRow + place);
        QString failure;
        // The tile buffer is reused from row to row. A failed download takes the fetcher's
        // lastError, and a failed paste takes the text that ZapolnitBytePos wrote.
        if (!mdlGoogle::DownloadBytes(fetcher, url, tile))
            failure = fetcher.lastError();
        else if (raster.ZapolnitBytePos(tile, kTileSize * index, kTileSize * place, &failure)) {
            ++tally.pasted;
            continue;
        }
        // Only the first failure's reason is kept; later ones are not recorded.
        if (tally.firstFailure.isEmpty()) tally.firstFailure = failure;
    }
}

// A raster no tile landed in would only hide the rasters below it under black.
void dropEmpty(const mGeoRastr& raster, const TileService& service, qint64 total, const Tally& tally)
{
    // The raster is removed before the redraw, so the plan no longer shows it.
    app().contRastr().rastrRem(raster.ObjectID());
    redrawPlan();
    // A stop reason takes precedence over the first tile failure.
    tell(QStringLiteral("Ни один из %1 тайлов не загружен с сервера %2, растр не добавлен.\nПричина: %3.")
             .arg(total)
             .arg(hostOf(service), tally.stopped.isEmpty() ? tally.firstFailure : tally.stopped));
}

// The tiles that landed stay; the user learns why the others are missing.
void tellStopped(qint64 total, const Tally& tally)
{
    tell(QStringLiteral("Загрузка тайлов остановлена: %1.\nЗагружено тайлов: %2 из %3; остальные места растра остались пустыми.")
             .arg(tally.stopped)
             .arg(tally.pasted)
             .arg(total));
}

}  // namespace

void run(const TileService& service, double x1, double y1, double x2, double y2, TileFetcher& fetcher)
{
    const int level = app().tileLevel;
    const auto block = blockToLoad(service, x1, y1, x2, y2, level);
    if (!block) return;
    const auto raster = makeRaster(service, *block);
    if (!raster) return;
    const qint64 total = block->count();
    // The deadline starts once the raster exists and covers every column.
    const QDeadlineTimer deadline(app().settings.TileLoadTimeoutMs);
    WaitWindow& progress = app().waitWindow();
    progress.allowCancel(true);
    fetcher.limitTo(deadline, [&progress] { return progress.cancelRequested(); });
    // The guard restores an unbounded fetcher on every return below, so a later use of the same
    // fetcher is not held to this load's deadline or cancel.
    const auto unlimited = qScopeGuard([&fetcher] { fetcher.limitTo(QDeadlineTimer::Forever, {}); });
    service.started(progress, total);
    Tally tally;
    for (int i = 0; i < block->columns() && tally.stopped.isEmpty(); ++i) {
        // The running number of the column's first tile: in a block of 5 rows, column 2 starts at
        // tile 2 × 5 + 1 = 11.
        service.column(progress, qint64(i) * block->rows() + 1, total);
        if (service.redrawEachColumn) redrawPlan();
        loadColumn(service, *block, i, *raster, fetcher, tally, deadline);
    }
    // The wait window closes before any message is shown, the message for an empty raster
    // included.
    progress.hide();
    // Zero covers both a load where every tile failed and a stop before the first tile.
    if (tally.pasted == 0) {
        dropEmpty(*raster, service, total, tally);
        return;
    }
    // The inversion runs once, after all tiles, and only on a raster that kept at least one.
    if (service.invertAtEnd) raster->invertRastr();
    redrawPlan();
    if (!tally.stopped.isEmpty()) tellStopped(total, tally);
}

}  // namespace TileLoad
