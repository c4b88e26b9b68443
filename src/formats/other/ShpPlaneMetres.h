#pragma once

#include <QString>
#include <limits>
#include <span>

// Whether a shapefile's coordinates can join a quarter. The exchange files hold the
// quarter's plane coordinates in metres, and the program converts no coordinates: a file
// in degrees, or in a plane system of other units, would put its parcels kilometres or
// metres off their places and measure them in the wrong units, so it is refused, never
// taken as it stands.
namespace ShpPlaneMetres {

// Where the vertices of a file lie.
struct Extent {
    double west = std::numeric_limits<double>::infinity();
    double south = std::numeric_limits<double>::infinity();
    double east = -std::numeric_limits<double>::infinity();
    double north = -std::numeric_limits<double>::infinity();

    // Takes in the vertices of eastings x and northings y.
    void take(std::span<const double> x, std::span<const double> y);
    bool any() const { return west <= east; }
};

// Why the shapes read from the file at shpPath, whose vertices lie within extent, are not in
// plane metres, for the user: what its ".prj" (either letter case of the extension) names,
// as PROJ reads it; without one PROJ can read, degrees when every vertex lies where
// longitude and latitude do (CoordinateUnits::looksLikeDegrees). Empty when they are in
// plane metres.
QString refusal(const QString& shpPath, const Extent& extent);

}  // namespace ShpPlaneMetres
