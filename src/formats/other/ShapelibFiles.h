#pragma once

#include <QString>
#include <shapefil.h>

// Opening shapefiles and dBase tables through shapelib, read-only, for the readers of this
// folder. shapelib's complaints are not printed: the readers report to their callers.
namespace ShapelibFiles {

// The dBase table at exactly path; null when it cannot be opened as one. (shapelib itself
// would open the ".dbf" of the same base name, whatever extension path has.)
DBFHandle openTable(const QString& path);

// The shapefile whose main file is path (a name ending in ".shp") with the index file
// beside it; null when they cannot be opened.
SHPHandle openShapes(const QString& path);

}  // namespace ShapelibFiles
