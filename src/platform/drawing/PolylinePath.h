#pragma once

#include <QPointF>
#include <vector>

// A vertex of a lightweight polyline or of a hatch boundary: its point, the bulge of the
// segment that starts at it (tan of a quarter of the arc's angle; 0 for a straight segment)
// and the widths at both ends of that segment.
struct PolyVertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

namespace PolylinePath {

// The path as points, arcs followed by short chords; a closed path repeats its first point.
std::vector<QPointF> points(const std::vector<PolyVertex>& vertices, bool closed);

}  // namespace PolylinePath
