#pragma once

#include "geometry/PlanePoint.h"

class mPoint;
class mSmejnik;

// The boundary line of an adjacent parcel built from its project's contours: the stretch of
// the quarter outline, or of one inner contour of a parcel, between a start and an end
// point, with a branch point before the start and one after the end.
namespace AdjacentLine {

enum class Outcome {
    Built,
    // The end lies on a contour, the start on none.
    StartMissing,
    // No contour holds both points (or the project has no outline).
    Wrong,
};

// Start and end must be points of the adjacent parcel's own pool; the branches are
// positions, reused from the pool when a point lies there. Start and end in ring order
// give the stretch between them, in reverse order the stretch across the ring's closing,
// the same point the whole ring with the start at both ends. On failure the adjacent
// parcel keeps its line.
Outcome build(mSmejnik& adjacent, const mPoint& start, const mPoint& end, PlanePoint startBranch, PlanePoint endBranch);

}  // namespace AdjacentLine
