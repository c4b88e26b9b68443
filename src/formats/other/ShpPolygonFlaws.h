#pragma once

#include "formats/other/ShpRing.h"

// Why the rings of a polygon record of a shapefile make no sound contour: a contour of no
// points, one without area (fewer than three distinct vertices, or all of them on one
// line), one that crosses itself anywhere, a vertex it passes twice included, or runs back
// over its own sides (RingShape, by GEOS), or rings that overlap one another (RingNesting).
// A ring that only touches itself is not a flaw (a hole opened to its ring at a vertex,
// lobes meeting at one), nor are rings that only touch.
class ShpPolygonFlaws {
public:
    enum class Flaw { None, NoVertices, NoArea, SelfIntersecting, RingsCross };

    // The flaw of one ring alone; rounding is how far off its place the file's rounding may
    // leave a vertex, in the ring's units: a ring of less area than its square has none.
    static Flaw ofRing(const ShpRing& ring, double rounding);
};
