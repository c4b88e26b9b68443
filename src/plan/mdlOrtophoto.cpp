/*
 * Takes the server and wait-window texts it shares with the cadastral map, names the raster, sets
 * the per-tile path and lets TileLoad::run do the loading.
 */
#include "plan/mdlOrtophoto.h"

#include "app/AppState.h"
#include "plan/TileBlock.h"
#include "plan/TileLoad.h"
#include "plan/contRastrov.h"
#include "plan/mdlPhotoReestr.h"

namespace mdlOrtophoto {

void LoadOrtoTiles(double x1, double y1, double x2, double y2, TileFetcher& fetcher)
{
    TileLoad::TileService service = mdlPhotoReestr::serviceOfOrthoServer();
    // The name carries the count of rasters already in the container, such as Ortho2 when two are
    // there.
    service.rasterName = QStringLiteral("Ortho%1").arg(contRastr().nabRastr.Count());
    service.southFirst = true;
    service.request = [](const TileBlock& block, qint32 column, qint32 row) {
        return QString::fromLatin1(kRequest)
            .replace(QLatin1String("NumbLevelOrto"), QString::number(block.level - 1))
            .replace(QLatin1String("XBloc"), QString::number(column))
            .replace(QLatin1String("YBloc"), QString::number(block.rowFromSouth(row)));
    };
    TileLoad::run(service, x1, y1, x2, y2, fetcher);
}

}  // namespace mdlOrtophoto
