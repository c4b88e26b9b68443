#pragma once

#include <QString>
#include <optional>

#include "platform/plane/CoordinateUnits.h"

// Whether a shapefile's coordinates can join a quarter. The exchange files hold the
// quarter's plane coordinates in metres, and the program converts no coordinates: a file
// in degrees, or in a plane system of other units, would put its parcels kilometres or
// metres off their places and measure them in the wrong units, so it is refused, never
// taken as it stands.
namespace ShpPlaneMetres {

// The coordinate system the ".prj" beside the main file at shpPath names (either letter
// case of the extension), as PROJ reads it; nothing without one PROJ can read. A ".prj" is
// read to its first 64 KB, whatever size its file system reports, and one longer than
// that is none: no coordinate system's text is so long.
std::optional<CoordinateUnits::Units> systemOf(const QString& shpPath);

// Why the shapes read from the file at shpPath, of the coordinate system given
// (systemOf) and whose vertices lie within extent, are not in plane metres, for the user:
// what its system names; without one, degrees when every vertex lies where longitude and
// latitude do (CoordinateUnits::looksLikeDegrees). Empty when they are in plane metres.
QString refusal(const QString& shpPath, const std::optional<CoordinateUnits::Units>& system,
                const CoordinateUnits::Extent& extent);

}  // namespace ShpPlaneMetres
