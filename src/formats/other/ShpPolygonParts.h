#pragma once

#include <vector>

// The rings of one polygon record of a shapefile sorted into the polygons they make: each
// outer ring with the holes that lie in it. As the format has it, clockwise rings are outer
// rings and counterclockwise ones holes, each hole belonging to the smallest outer ring
// around it; a counterclockwise ring that lies in no outer ring cannot be a hole and is an
// outer ring of its own. A record whose rings all run one way says nothing by direction
// (writers that ignore it, or parts without holes): there a ring inside an odd number of
// the record's other rings is a hole, every other ring an outer ring.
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

        // The outer ring's area less its holes' (square metres).
        double area() const;
        // The outer ring's length, with the holes' lengths when withHoles (metres).
        double perimeter(bool withHoles) const;
    };

    // X and Y hold every vertex of the record, ring after ring; starts the index of each
    // ring's first vertex (none: one ring). A record without vertices gives one empty part.
    // The parts follow their outer rings' order in the record.
    static std::vector<Part> of(const std::vector<double>& X, const std::vector<double>& Y,
                                const std::vector<int>& starts);
    // The parts one after another, in stored order: a polyline's lines, a polygon's rings.
    static std::vector<Ring> split(const std::vector<double>& X, const std::vector<double>& Y,
                                   const std::vector<int>& starts);
};
