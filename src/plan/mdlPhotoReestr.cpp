/*
 * Builds the TileLoad::TileService for the cadastral WMS layer on top of the shared orthophoto
 * server settings. Unlike the tile servers, each request names its tile by its bounding box in
 * spherical Mercator metres rather than by column and row.
 */
#include "plan/mdlPhotoReestr.h"

#include "app/AppState.h"
#include "plan/TileBlock.h"
#include "plan/contRastrov.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/WaitWindow.h"

namespace mdlPhotoReestr {

namespace {

// The tile's edges in Mercator metres: west, south, east, north.
QString boundingBox(const TileBlock& block, qint32 column, qint32 row)
{
    double west = 0, south = 0, east = 0, north = 0;
    // The row is turned into its count from the south before conversion, and the level goes in as
    // it is, not reduced by one as in the tile servers' paths.
    app().transKoord.Transform_Blocks2MerkatorSphera(column, block.rowFromSouth(row), west, south, east, north, block.level);
    return QString::fromLatin1(kRequest)
        .replace(QLatin1String("Xtop"), VbNumber::GeneralNumber(west))
        .replace(QLatin1String("Ytop"), VbNumber::GeneralNumber(south))
        .replace(QLatin1String("Xbot"), VbNumber::GeneralNumber(east))
        .replace(QLatin1String("Ybot"), VbNumber::GeneralNumber(north));
}

}  // namespace

TileLoad::TileService serviceOfOrthoServer()
{
    TileLoad::TileService service;
    service.host = app().settings.OrthoTileServer;
    service.hostSetting = QStringLiteral("OrthoTileServer");
    service.started = [](WaitWindow& window, qint64 total) {
        window.show(QStringLiteral("Загрузка тайлов -%1").arg(total), QStringLiteral("Пожалуйста, подождите..."));
    };
    service.column = [](WaitWindow& window, qint64 number, qint64 total) {
        window.setLine2(QStringLiteral("Загрузка -%1 из...%2").arg(number).arg(total));
    };
    return service;
}

void LoadReestrTiles(double x1, double y1, double x2, double y2, TileFetcher& fetcher)
{
    TileLoad::TileService service = serviceOfOrthoServer();
    service.rasterName = QStringLiteral("Reestr%1").arg(contRastr().nabRastr.Count());
    service.bitsPerPixel = 32;
    // With 32 bits and invertAtEnd, TileLoad::run inverts the finished raster once rather than
    // each tile.
    service.invertAtEnd = true;
    // boundingBox already has the request's signature, so it is passed as it is.
    service.request = boundingBox;
    TileLoad::run(service, x1, y1, x2, y2, fetcher);
}

}  // namespace mdlPhotoReestr
