#pragma once

#include <random>
#include <utility>
#include <vector>

// Vertices round an origin for the tests of the point pool's millimetre: many of them near an
// earlier one (within or around the millimetre, or just short of it along one axis), or on
// millimetre lines, where cells of the pool's index and of a placement's begin and end.
namespace MillimetreVertices {

using Vertex = std::pair<double, double>;

std::vector<Vertex> make(std::mt19937_64& random, double origin, int count);

}  // namespace MillimetreVertices
