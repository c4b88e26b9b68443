#include "plan/TileLoad.h"

#include <optional>

#include "app/AppState.h"
#include "app/Init.h"
#include "plan/TileBlock.h"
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
    raster->Xkoord = block.originY - raster->scX / 2;
    raster->Ykoord = block.originX - raster->scX / 2;
    const int width = block.columns() * kTileSize;
    const int height = block.rows() * kTileSize;
    const bool made = service.bitsPerPixel == 32 ? raster->CreateInMemoryReestr(width, height)
                                                 : raster->CreateInMemory(width, height);
    if (made) return raster;
    rasters.rastrRem(raster->ObjectID());
    tell(QStringLiteral("Не удалось создать растр %1 x %2 точек.").arg(width).arg(height));
    return nullptr;
}

void loadColumn(const TileService& service, const TileBlock& block, int index, mGeoRastr& raster, TileFetcher& fetcher)
{
    const QString host = service.host.trimmed().endsWith(u'/') ? service.host.trimmed().chopped(1) : service.host.trimmed();
    const int rows = block.rows();
    QByteArray tile;
    for (int k = 0; k < rows; ++k) {
        const int place = service.southFirst ? rows - 1 - k : k;
        const QString url = host + service.request(block, block.westColumn + index, block.northRow + place);
        if (mdlGoogle::DownloadBytes(fetcher, url, tile)) raster.ZapolnitBytePos(tile, kTileSize * index, kTileSize * place);
    }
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
    WaitWindow& progress = app().waitWindow();
    service.started(progress, total);
    for (int i = 0; i < block->columns(); ++i) {
        service.column(progress, qint64(i) * block->rows() + 1, total);
        if (service.redrawEachColumn) redrawPlan();
        loadColumn(service, *block, i, *raster, fetcher);
    }
    if (service.invertAtEnd) raster->invertRastr();
    redrawPlan();
    progress.hide();
}

}  // namespace TileLoad
