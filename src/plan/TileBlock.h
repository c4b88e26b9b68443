#pragma once

#include <QtGlobal>
#include <optional>

class clsTransKoord;

// The web tiles of one level that a rectangle of the plan touches, and where the block's
// north-west corner lies on the plan. Rows count from the north unless a name says otherwise.
struct TileBlock {
    int level = 0;
    qint32 westColumn = 0;
    qint32 eastColumn = 0;
    qint32 northRow = 0;
    qint32 southRow = 0;
    // SK-63 northing (X) and easting (Y) of the block's north-west corner.
    double originX = 0;
    double originY = 0;

    // The block of the rectangle with corners (x1, y1), (x2, y2) in plan metres (x the
    // easting), in any order. Back from WGS84 the corner is placed in the zone of the
    // rectangle's own easting. Nothing when a corner cannot be transformed.
    static std::optional<TileBlock> of(double x1, double y1, double x2, double y2, int level,
                                       const clsTransKoord& transform);

    int columns() const { return westColumn > eastColumn ? 0 : eastColumn - westColumn + 1; }
    int rows() const { return northRow > southRow ? 0 : southRow - northRow + 1; }
    qint64 count() const { return qint64(columns()) * rows(); }
    // The row counted from the south, as the orthophoto and cadastral servers number them.
    qint32 rowFromSouth(qint32 rowFromNorth) const;
};
