/*
 * Turns a plan rectangle into the block of web tiles of one level. The north-west and south-east
 * corners go from SK-63 to WGS84 and then to spherical Mercator tile columns and rows, and the
 * Mercator point of the first call is taken back through WGS84 to SK-63 as the block's origin. Any
 * failed transform gives nothing.
 */
#include "plan/TileBlock.h"

#include <algorithm>

#include "geometry/clsTransKoord.h"

std::optional<TileBlock> TileBlock::of(double x1, double y1, double x2, double y2, int level,
                                       const clsTransKoord& transform)
{
    const double west = std::min(x1, x2);
    const double east = std::max(x1, x2);
    const double south = std::min(y1, y2);
    const double north = std::max(y1, y2);
    double bNorthWest = 0, lNorthWest = 0, bSouthEast = 0, lSouthEast = 0;
    // North with west, south with east: the northing goes before the easting in these calls.
    if (!transform.Transform_XY63ToWGS84(north, west, bNorthWest, lNorthWest) ||
        !transform.Transform_XY63ToWGS84(south, east, bSouthEast, lSouthEast))
        return std::nullopt;

    TileBlock block;
    block.level = level;
    double mercatorX = 0, mercatorY = 0, unusedX = 0, unusedY = 0;
    if (!transform.Transform_WGS84ToMerkatorSphera(bNorthWest, lNorthWest, mercatorX, mercatorY, level,
                                                   block.westColumn, block.northRow) ||
        !transform.Transform_WGS84ToMerkatorSphera(bSouthEast, lSouthEast, unusedX, unusedY, level,
                                                   block.eastColumn, block.southRow))
        return std::nullopt;
    double bOrigin = 0, lOrigin = 0;
    clsTransKoord::Meters2LatLon_MercatorSh(mercatorX, mercatorY, bOrigin, lOrigin);
    if (!transform.Transform_WGS84ToXY63(bOrigin, lOrigin, block.originX, block.originY,
                                         clsTransKoord::ZoneOfEasting(west)))
        return std::nullopt;
    return block;
}

qint32 TileBlock::rowFromSouth(qint32 rowFromNorth) const
{
    // Example: at level 3, lastRow is 2² − 1 = 3, so row 0 from the north is row 3 from the south
    // and row 3 is row 0.
    const qint32 lastRow = (qint32(1) << (level - 1)) - 1;
    return qAbs(rowFromNorth - lastRow);
}
