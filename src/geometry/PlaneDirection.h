#pragma once

// The direction of a plane vector in degrees, 0 <= direction < 360, read from the signs
// of its two differences: `along` is the difference on the axis the angle starts from,
// `across` the one it turns towards. The geometry counts counterclockwise from east
// (along = easting, across = northing); the catalogue clockwise from north (along =
// northing, across = easting). A zero vector has no direction: `fallback` is returned.
namespace PlaneDirection {

double fromDifferences(double along, double across, double pi, double fallback);

}  // namespace PlaneDirection
