#include "formats/other/ShpPolygonFlaws.h"

#include "platform/plane/PolygonMeasure.h"
#include "platform/plane/RingShape.h"

ShpPolygonFlaws::Flaw ShpPolygonFlaws::ofRing(const ShpRing& ring, double rounding)
{
    if (ring.X.empty() || ring.Y.empty()) return Flaw::NoVertices;
    const double square = rounding * rounding;
    // Vertices on one line (or fewer than three) make a ring that runs back over its own
    // sides: no figure that crosses itself, but none at all.
    if (RingShape::crossesItself(ring.X, ring.Y))
        return RingShape::hullArea(ring.X, ring.Y) >= square ? Flaw::SelfIntersecting : Flaw::NoArea;
    return PolygonMeasure::area(ring.X, ring.Y) >= square ? Flaw::None : Flaw::NoArea;
}
