#pragma once

#include <QByteArray>
#include <QString>

class TileFetcher;

// Satellite imagery under the plan (the server of the setting SatelliteTileServer, the
// imagery version of the setting VerGoogle), and the download step all tile loaders share.
namespace mdlGoogle {

// The request template behind the server address.
inline constexpr const char* kRequest = "/kh/v=VerGoogle&hl=ua&x=XBloc&y=YBloc&z=NumbLevelGoogle";

// Loads the tiles of app().tileLevel under the rectangle (x1, y1)-(x2, y2) in plan metres
// into a new 24-bit raster, redrawing the plan before every column.
void LoadGoogleTiles(double x1, double y1, double x2, double y2, TileFetcher& fetcher);

// The body of a GET of the URL into bytes; false, with the bytes untouched, for an empty
// URL or a failed request.
bool DownloadBytes(TileFetcher& fetcher, const QString& url, QByteArray& bytes);

}  // namespace mdlGoogle
