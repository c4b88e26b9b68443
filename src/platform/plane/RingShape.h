#pragma once

#include <span>

// How one ring stands by itself, decided by GEOS (the engine GDAL asks the same questions
// of), the ring taken as a polygon without holes.
//
// A ring crosses itself where two of its sides cross, where it passes a vertex twice and
// crosses itself there (a figure eight; a loop run inside the ring through one of its
// vertices), and where its sides run along each other or turn straight back. The sum over
// the sides of such a ring is not the land it covers: a figure eight's is its lobes'
// difference, a loop run the same way round as the ring is counted twice. A ring that only
// touches itself does not cross: it passes a vertex twice without crossing there, or a
// vertex of it lies on another of its sides, whether the touch opens a hole to the ring
// (GEOS's self-touching ring forming a hole, as some writers draw a hole) or joins lobes
// that lie outside each other; the sum over its sides is the land it covers.
class RingShape {
public:
    // The ring's eastings x and northings y in order; a closing vertex that repeats the
    // first may be there or not. A ring GEOS cannot take (fewer than three vertices) counts
    // as crossing itself.
    static bool crossesItself(std::span<const double> x, std::span<const double> y);
    // The area of the smallest convex figure round the ring's vertices: none when they all
    // lie on one line, however the ring runs along it.
    static double hullArea(std::span<const double> x, std::span<const double> y);
};
