#pragma once

#include "formats/other/ShpRing.h"

// Why the rings of a polygon record of a shapefile make no sound contour: a contour of no
// points, one without area (fewer than three distinct vertices, or all of them on one
// line), one whose sides cross each other or turn straight back over each other, or rings
// that overlap one another (RingNesting). Sides that only touch at a vertex are not a flaw,
// nor are rings that only touch.
class ShpPolygonFlaws {
public:
    enum class Flaw { None, NoVertices, NoArea, SelfIntersecting, RingsCross };

    // The flaw of one ring alone; rounding is how far off its place the file's rounding may
    // leave a vertex, in the ring's units: a ring of less area than its square has none.
    static Flaw ofRing(const ShpRing& ring, double rounding);
};
