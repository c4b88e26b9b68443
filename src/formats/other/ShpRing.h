#pragma once

#include <vector>

// One ring of a polygon record of a shapefile (or one line of a polyline record): its
// vertices' eastings and northings in stored order, a ring's closing vertex kept.
struct ShpRing {
    std::vector<double> X;
    std::vector<double> Y;
};
