#pragma once

#include <vector>

#include "formats/other/ShpPolygonParts.h"

// Why the rings of a polygon record of a shapefile make no sound contour: a contour of no
// points, one without area (fewer than three distinct vertices, or all of them on one
// line), one whose sides cross each other or turn straight back over each other, or rings
// that cross one another (ShpRingNesting). Sides that only touch at a vertex are not a flaw,
// nor are rings that only touch.
class ShpPolygonFlaws {
public:
    enum class Flaw { None, NoVertices, NoArea, SelfIntersecting, RingsCross };

    // The first flaw of the record's rings, outer rings and holes in part order, and then
    // whether they cross one another.
    static Flaw of(const ShpPolygonParts::Sorted& record);
    static Flaw ofRing(const ShpPolygonParts::Ring& ring);
};
