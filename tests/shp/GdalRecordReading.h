#pragma once

#include <QString>
#include <vector>

#include "OgrFiles.h"

// GDAL's reading of a record of a shapefile: whether it is valid as GDAL reads it, and
// the polygons it makes of it made valid by ogr2ogr, measured by SpatiaLite through
// ogrinfo: each with the south-west corner of its outer ring's extent, its area, its
// perimeter (every ring's length), its outer ring's length and its holes. A sliver of less
// than a millionth of the record's area, which making valid cuts off where a vertex lies a
// millimetre beyond a side, is no polygon. GDAL 3.6 sorts a record's rings by their
// direction alone, so rings wound the other way round come as a polygon inside its own hole
// or as polygons inside one another, which no measure takes as parcels; made valid, they
// are the record's nesting.
namespace GdalRecordReading {

struct Part {
    OgrFiles::Vertex corner;
    double area = 0;
    double perimeter = 0;
    double outerLength = 0;
    int holes = 0;
};

struct Reading {
    bool valid = false;
    std::vector<Part> parts;
    double area() const;
    double perimeter() const;
    int holes() const;
};

// GDAL's readings of the records' rings, in order: all of them the records of one
// shapefile in folder (made there, with GDAL's files), read and made valid at once.
std::vector<Reading> of(const QString& folder, const std::vector<std::vector<OgrFiles::Ring>>& records);

}  // namespace GdalRecordReading
