#pragma once

#include <vector>

// The rings of one polygon record of a shapefile sorted into the polygons they make: each
// outer ring with the holes that lie in it. A ring inside an odd number of the record's
// other rings is a hole of the smallest ring around it; every other ring is an outer
// ring. The rings' direction is not looked at: writers do not all keep the rule that
// outer rings run clockwise.
class ShpPolygonParts {
public:
    // A ring's vertices in stored order, its closing vertex kept.
    struct Ring {
        std::vector<double> X;
        std::vector<double> Y;
    };
    struct Part {
        Ring outer;
        std::vector<Ring> holes;
    };

    // X and Y hold every vertex of the record, ring after ring; starts the index of each
    // ring's first vertex (none: one ring). A record without vertices gives one empty part.
    static std::vector<Part> of(const std::vector<double>& X, const std::vector<double>& Y,
                                const std::vector<int>& starts);
    // The parts one after another, in stored order: a polyline's lines, a polygon's rings.
    static std::vector<Ring> split(const std::vector<double>& X, const std::vector<double>& Y,
                                   const std::vector<int>& starts);
};
