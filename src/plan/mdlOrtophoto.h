#pragma once

class TileFetcher;

// Orthophoto tiles under the plan, from the server of the setting OrthoTileServer, which
// numbers its rows from the south.
namespace mdlOrtophoto {

inline constexpr const char* kRequest = "/tile2/orto_10000/NumbLevelOrto/XBloc/YBloc.jpg";

// Loads the tiles of app().tileLevel under the rectangle (x1, y1)-(x2, y2) in plan metres
// into a new 24-bit raster, each column from its southern tile up.
void LoadOrtoTiles(double x1, double y1, double x2, double y2, TileFetcher& fetcher);

}  // namespace mdlOrtophoto
