#pragma once

class frmPlan;

// The plan window's raster buttons: "rstr" shows the raster manager, "imgGoogl" the tile
// dialog, whose acceptance lets the user drag the area whose release loads the tiles of the
// chosen map over the network.
namespace RasterCommands {

void bind(frmPlan& plan);

// Loads the tiles of app().mapType under the rectangle in plan metres, the program busy
// meanwhile.
void loadTiles(double x1, double y1, double x2, double y2);

}  // namespace RasterCommands
