#pragma once

#include "plan/TileLoad.h"

class TileFetcher;

// The cadastral map under the plan: 256-pixel WMS tiles from the server of the setting
// OrthoTileServer, pasted into a 32-bit raster that is inverted once every tile is in.
namespace mdlPhotoReestr {

inline constexpr const char* kRequest =
    "/geowebcache/service/wms?tiled=true&LAYERS=kadastr&STYLES=&FORMAT=image%2Fpng&TRANSPARENT=true&SERVICE=WMS"
    "&VERSION=1.1.1&REQUEST=GetMap&SRS=EPSG%3A900913&WIDTH=256&HEIGHT=256&BBOX=Xtop,Ytop,Xbot,Ybot";

void LoadReestrTiles(double x1, double y1, double x2, double y2, TileFetcher& fetcher);

// What the orthophoto and the cadastral map share: their server and the wait window's texts.
TileLoad::TileService serviceOfOrthoServer();

}  // namespace mdlPhotoReestr
