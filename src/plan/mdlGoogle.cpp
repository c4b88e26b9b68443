/*
 * Fills in a TileLoad::TileService for the satellite server and hands it to TileLoad::run, which
 * drives the fetching, the wait window and the raster. DownloadBytes is the single GET step the
 * tile loaders share.
 */
#include "plan/mdlGoogle.h"

#include "app/AppState.h"
#include "plan/TileBlock.h"
#include "plan/TileFetcher.h"
#include "plan/TileLoad.h"
#include "platform/ui/WaitWindow.h"

namespace mdlGoogle {

void LoadGoogleTiles(double x1, double y1, double x2, double y2, TileFetcher& fetcher)
{
    TileLoad::TileService service;
    service.host = app().settings.SatelliteTileServer;
    service.hostSetting = QStringLiteral("SatelliteTileServer");
    service.rasterName = QStringLiteral("Google");
    service.redrawEachColumn = true;
    // The version is read once and captured by value, so every request of one load carries the
    // same imagery version even if the setting changes meanwhile.
    const QString version = QString::number(app().settings.VerGoogle);
    service.request = [version](const TileBlock& block, qint32 column, qint32 row) {
        // The template's words are replaced in turn; the server's zoom is one less than
        // block.level, so level 18 asks for z=17.
        return QString::fromLatin1(kRequest)
            .replace(QLatin1String("VerGoogle"), version)
            .replace(QLatin1String("NumbLevelGoogle"), QString::number(block.level - 1))
            .replace(QLatin1String("XBloc"), QString::number(column))
            .replace(QLatin1String("YBloc"), QString::number(row));
    };
    service.started = [](WaitWindow& window, qint64 total) {
        window.show(QStringLiteral("Всего тайлов: %1").arg(total), QStringLiteral("Пожалуйста, подождите..."));
    };
    service.column = [](WaitWindow& window, qint64 number, qint64 total) {
        window.show(QStringLiteral("Загрузка тайлов: %1 из...%2").arg(number).arg(total),
                    QStringLiteral("Пожалуйста, подождите..."));
    };
    TileLoad::run(service, x1, y1, x2, y2, fetcher);
}

bool DownloadBytes(TileFetcher& fetcher, const QString& url, QByteArray& bytes)
{
    if (url.isEmpty()) return false;
    const auto body = fetcher.get(url);
    if (!body) return false;
    bytes = *body;
    return true;
}

}  // namespace mdlGoogle
