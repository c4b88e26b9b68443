#pragma once

#include <optional>
#include <vector>

#include "model/PointPlacement.h"

// One ring of a polygon record of a shapefile (or one line of a polyline record): its
// vertices' eastings and northings in stored order, a ring's closing vertex kept; once the
// ring is judged, where its vertices go in the project's pool (ReadContour::Judged).
struct ShpRing {
    std::vector<double> X;
    std::vector<double> Y;
    std::optional<PointPlacement> placement = std::nullopt;
};
