#pragma once

#include <vector>

#include "formats/ReadContour.h"
#include "formats/other/ShpRing.h"

class cPoints;

// The rings of one polygon record of a shapefile sorted into the polygons they make: each
// outer ring with the holes that lie in it. A ring inside an odd number of the record's
// other rings is a hole of the smallest outer ring around it, every other ring an outer
// ring, whichever way each runs (RingNesting tells which ring lies in which, by exact
// geometry, a vertex rounded a millimetre off another ring's side notwithstanding). The
// format has outer rings run clockwise and holes counterclockwise, and where a record is
// wound so, its nesting says the same; but some writers wind them the other way round (and
// some all one way): taken by its direction, such a record's hole would be a polygon of its
// own and its outer ring whole. GDAL's reading of such a record, made valid, is its nesting
// too.
class ShpPolygonParts {
public:
    using Ring = ShpRing;
    using Flaw = ReadContour::Flaw;
    struct Part {
        Ring outer;
        std::vector<Ring> holes;

        // The outer ring's area less its holes' (square metres).
        double area() const;
        // The outer ring's length, with the holes' lengths when withHoles (metres).
        double perimeter(bool withHoles) const;
    };

    // The record's parts, or, when its rings make no sound contour, its flaw and no parts:
    // a ring's own flaw (ReadContour), else rings that overlap one another.
    struct Sorted {
        std::vector<Part> parts;
        Flaw flaw = Flaw::None;
    };

    // X and Y hold every vertex of the record, ring after ring, in metres; starts the index
    // of each ring's first vertex (none: one ring). Coordinates are kept to the millimetre: a
    // vertex may lie this far off the side it was meant to lie on, to either side. Each ring
    // is judged on the points it becomes in pool (none: its vertices meet only one another),
    // and keeps where they go. The parts follow their outer rings' order in the record.
    static Sorted of(const std::vector<double>& X, const std::vector<double>& Y, const std::vector<int>& starts,
                     const cPoints* pool);
    // The parts one after another, in stored order: a polyline's lines, a polygon's rings.
    static std::vector<Ring> split(const std::vector<double>& X, const std::vector<double>& Y,
                                   const std::vector<int>& starts);
};
