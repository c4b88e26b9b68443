#pragma once

#include <QString>
#include <functional>

class TileFetcher;
class WaitWindow;
struct TileBlock;

// The steps the three web-tile loaders share: the block of tiles under the dragged
// rectangle, one new memory raster for it, every tile requested and pasted in its place,
// progress in the wait window, and the plan redrawn. What differs per map is a TileService.
//
// A load is refused, with a message, when the service has no server address, when a corner
// cannot be transformed, when the raster would exceed kLargestSide pixels a side (the message
// gives the tile count) or when its image cannot be made; the wait window is then not left
// open. A tile that fails costs only its square; when every tile fails no raster is kept
// (it would hide the ones below it under black) and the user is told why the first failed.
//
// The whole load ends at a deadline (the setting TileLoadTimeoutMs), however slow or silent
// the server, and Esc in the wait window ends it too; the tiles that landed stay and the
// user is told why the load stopped.
namespace TileLoad {

constexpr int kLargestSide = 16384;

struct TileService {
    // Base address with its scheme ("http://host:port"); empty refuses the load.
    QString host;
    // The name of the setting the address is stored under, for the message when it is empty.
    QString hostSetting;
    // The label the raster is made with.
    QString rasterName;
    // 32 for a raster that keeps the tiles' alpha (and is inverted at the end).
    int bitsPerPixel = 24;
    bool invertAtEnd = false;
    // A column's tiles from its southern end up (else from the north down).
    bool southFirst = false;
    // Redraw the plan before every column, so the raster is seen growing.
    bool redrawEachColumn = false;
    // The path and query of a tile by column and row from the north.
    std::function<QString(const TileBlock& block, qint32 column, qint32 rowFromNorth)> request;
    // The wait window's first texts by the tile count, and its texts at a column by the
    // running number of its first tile.
    std::function<void(WaitWindow& window, qint64 total)> started;
    std::function<void(WaitWindow& window, qint64 number, qint64 total)> column;
};

// Loads the tiles of tileLevel under the rectangle (x1, y1)-(x2, y2) in plan metres.
void run(const TileService& service, double x1, double y1, double x2, double y2, TileFetcher& fetcher);

}  // namespace TileLoad
