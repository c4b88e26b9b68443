#pragma once

#include <optional>

#include "cad/stateact/ContourTable.h"
#include "geometry/PlanePoint.h"

class AdjacencyIndex;

// The corner of the subject's boundary at the start of a stretch, seen from outside the
// parcel: the directions to the next and the previous vertex (the first ones apart from
// the corner) bound the outside, which lies to the left of a clockwise boundary.
class AdjacencyCorner {
public:
    AdjacencyCorner(const AdjacencyIndex& index, int subject, const ContourColumn& boundary, size_t vertex,
                    bool clockwise);

    PlanePoint at() const { return m_at; }
    // Where the line dividing the neighbour of the side after the corner from that of the
    // side before it leaves the parcel: the far end of the first's side that leaves the
    // corner outwards (the one nearest the side after the corner), else of the second's
    // (nearest the side before), else a point on the outward bisector. 0 is no neighbour.
    PlanePoint outerPoint(int neighbour, int previousNeighbour) const;

private:
    std::optional<PlanePoint> leavingEnd(int column, bool nearestToNext) const;
    // The angle from the side after the corner, turning outwards, to the direction; -1
    // when the direction does not point into the outside.
    double outwardAngle(const PlanePoint& direction) const;
    bool alongSide(const PlanePoint& direction, const PlanePoint& side) const;
    PlanePoint bisectorPoint() const;

    const AdjacencyIndex& m_index;
    int m_subject;
    bool m_clockwise;
    PlanePoint m_at;
    PlanePoint m_toNext;
    PlanePoint m_toPrevious;
    double m_outside;  // the outside's angle at the corner, radians
};
