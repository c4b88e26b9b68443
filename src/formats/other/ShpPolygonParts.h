#pragma once

#include <vector>

// The rings of one polygon record of a shapefile sorted into the polygons they make: each
// outer ring with the holes that lie in it. A ring inside an odd number of the record's
// other rings is a hole of the smallest outer ring around it, every other ring an outer
// ring, whichever way each runs. The format has outer rings run clockwise and holes
// counterclockwise, but some writers wind them the other way round (and some all one way):
// taken by its direction, such a record's hole would be a polygon of its own and its outer
// ring whole. GDAL's reading of such a record, made valid, is its nesting too.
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
