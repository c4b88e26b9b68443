#pragma once

#include <vector>

// The boundary a parcel plan draws and letters, and the adjacency stretches along it.
namespace mdlGAkt {

// A stretch of the adjacency on the drawn boundary: its start vertex (its number from 1 in
// koorX/koorY, and the vertex itself), the outer point of the line dividing its neighbour
// from the one before, and its neighbour's column in the gathered lists (0: none).
struct PlanStretch {
    int start = 0;
    double startX = 0.0;
    double startY = 0.0;
    double outerX = 0.0;
    double outerY = 0.0;
    int neighbour = 0;
};

enum class BoundaryOrder {
    // The calculator's boundary as it returns it: the parcel made clockwise.
    Calculator,
    // The parcel's own vertices in their stored order, the vertices the calculator inserted
    // placed on their sides: point numbers follow the stored order, and every stretch starts
    // at one of the vertices.
    Stored,
};

// Runs the adjacency calculator for gaCurDoc and leaves the boundary in koorX, koorY and
// koorCount, its copy in koorUchX/koorUchY (the parcel's own boundary, which later steps
// compare with) and koorLen as zeros. Returns the stretches in the order the boundary runs
// them. Where the stored order runs against the calculator's, a stretch keeps its start and
// outer point and takes the neighbour of the sides leaving its start in the stored
// direction, so each stretch still names who borders it.
//
// Throws when the calculation fails or, in the stored order, when gaPolygon is not the
// parcel the calculator was given.
std::vector<PlanStretch> BuildPlanBoundary(BoundaryOrder order);

}  // namespace mdlGAkt
