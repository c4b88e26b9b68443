#pragma once

#include <vector>

#include "formats/other/ShpPolygonParts.h"

// Why the rings of a polygon record of a shapefile make no sound contour: a contour of no
// points, one without area (fewer than three distinct vertices, or all of them on one
// line), or one whose sides cross each other or turn straight back over each other. Sides
// that only touch at a vertex are not a flaw; rings of one record are each looked at on
// their own.
class ShpPolygonFlaws {
public:
    enum class Flaw { None, NoVertices, NoArea, SelfIntersecting };

    // The first flaw of the record's parts, outer rings and holes in part order.
    static Flaw of(const std::vector<ShpPolygonParts::Part>& parts);
    static Flaw ofRing(const ShpPolygonParts::Ring& ring);
};
