#pragma once

#include <array>

// A box in world metres as the plan keeps it and hands it on: the least easting, the
// greatest northing, the greatest easting, the least northing (the north-west corner, then
// the south-east corner).
using BoundingBox = std::array<double, 4>;
