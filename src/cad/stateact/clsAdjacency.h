#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "cad/stateact/ContourTable.h"

class AdjacencyIndex;

// The adjacency calculator of the state act: along one contour of a contour table (the
// subject, the act's parcel) it finds who borders each side and divides the boundary into
// stretches where that neighbour changes. Called as SetSubject, SetKontur, Calculate, then
// the Get… results.
//
// - A vertex of another contour lying on a subject side (within the table's tolerance, not
//   at either end) is inserted into the returned boundary, at its own coordinates.
// - Each side of that boundary takes as neighbour the lowest column having a side that
//   covers it (both its ends within twice the tolerance of that side), or none.
// - A stretch starts at every vertex where the neighbour changes; with no change at all
//   the whole boundary is one stretch from its first vertex.
// - A stretch's outer point lies away from the parcel on the line dividing the two
//   neighbours at its start: the far end of the new neighbour's side leaving the start
//   outwards, else that of the previous neighbour, else a point on the outward bisector of
//   the corner, the mean of its two sides away.
class clsAdjacency {
public:
    // A column of the stretch table: the start vertex (rows 1 and 2) and the outer point
    // (rows 3 and 4).
    struct Stretch {
        double startX = 0.0;
        double startY = 0.0;
        double outerX = 0.0;
        double outerY = 0.0;
    };

    // Why Calculate gave no result: no table, a subject outside it or with fewer than three
    // vertices, a boundary too long to be indexed below 9999; the text tells the user.
    class Failure : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    clsAdjacency();
    ~clsAdjacency();
    clsAdjacency(const clsAdjacency&) = delete;
    clsAdjacency& operator=(const clsAdjacency&) = delete;

    // The column (from 1) of the subject.
    void SetSubject(int column) { m_subject = column; }
    // The table is shared, not copied; its grid is built here once and kept for as long as
    // the same table comes back.
    void SetKontur(std::shared_ptr<const ContourTable> table);
    // Throws Failure; the results of an earlier run are then emptied.
    void Calculate();

    // The subject's boundary after the calculation, in its own order from its first vertex,
    // with the inserted vertices; the other columns are the table's, unchanged.
    const ContourColumn& GetKontur() const { return m_boundary; }
    // Per stretch that has a neighbour, in boundary order: its neighbour's column (from 1).
    const std::vector<int>& GetSmegNeighbours() const { return m_neighbours; }
    // Every stretch, with or without a neighbour, in boundary order.
    const std::vector<Stretch>& GetSmegTable() const { return m_table; }
    // Parallel to GetSmegNeighbours: the index (from 1) in GetKontur of the stretch's start.
    const std::vector<int>& GetSmegStart() const { return m_starts; }

    // Start indexes stay below this, the mark of a taken entry when they are sorted.
    static constexpr int kIndexLimit = 9999;

private:
    void clearResults();
    void traceBoundary(const ContourColumn& subject);
    void divideStretches();

    int m_subject = 0;
    std::unique_ptr<AdjacencyIndex> m_index;
    ContourColumn m_boundary;
    std::vector<int> m_sideNeighbours;  // per side of m_boundary; 0 none
    std::vector<int> m_neighbours;
    std::vector<Stretch> m_table;
    std::vector<int> m_starts;
};
