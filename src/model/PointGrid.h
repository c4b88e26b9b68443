#pragma once

#include <QtGlobal>

#include "model/PointCellTable.h"

class cPoints;
class mPoint;

// The spatial index of a point pool. It answers "the first point, in the order of
// adding, whose squared distance to a position is below 1e-6" with exactly the result
// of a scan over all points, by looking only at the cells around the position. The
// pool's coordinates are metres; for a vertex read from a file in other units the same
// question is asked of a millimetre on the ground in those units (1e-6 / metresPerUnit²).
//
// Cells are 8 mm wide, on the ground in the finest unit asked of so far: a search looks at
// the cells that a square reaching a little beyond its millimetre around the position
// touches (one to four cells, more only where the coordinates are so large that rounding
// needs a wider reach). A search that would look at more cells than the index holds
// points scans the points instead: in a small pool, and in a coarser unit than the cells
// were made for (a point of the plan in a pool of a shapefile in degrees).
// Positions with a NaN coordinate coincide with nothing and are kept out of the cells.
// The index follows a point's moves through mPoint::setPosition.
class PointGrid {
public:
    static constexpr double kCoincidence = 1e-6;  // squared distance in square metres

    // The coincidence measure, shared with every scan that must agree with the index.
    static double squaredDistance(double x1, double y1, double x2, double y2)
    {
        const double dx = x1 - x2;
        const double dy = y1 - y2;
        return dx * dx + dy * dy;
    }
    // kCoincidence taken in coordinates whose unit is metresPerUnit long; kCoincidence
    // itself for metres.
    static double coincidenceIn(double metresPerUnit) { return kCoincidence / (metresPerUnit * metresPerUnit); }

    // The pool the index belongs to, which its points reach their project through.
    explicit PointGrid(const cPoints* pool = nullptr) : m_pool(pool) {}
    PointGrid(const PointGrid&) = delete;
    PointGrid& operator=(const PointGrid&) = delete;

    // Takes a point in; `order` is its rank in the order of adding (increasing).
    void insert(mPoint& point, quint64 order);
    // Lets a point go; the point no longer reports its moves here.
    void remove(mPoint& point);
    // Moves a point that the index holds.
    void move(mPoint& point, double x, double y);
    // Makes the cells fine enough for searches in coordinates whose unit is metresPerUnit
    // long, placing every point afresh when they must become finer.
    void fitCells(double metresPerUnit);
    // The earliest added point coincident with (x, y), or null; the coordinates' unit is
    // metresPerUnit long (1: metres).
    mPoint* firstWithin(double x, double y, double metresPerUnit = 1) const;

    const cPoints* pool() const { return m_pool; }
    // How many points were taken in, let go or moved so far.
    quint64 changeCount() const { return m_changes; }

private:
    // Wide enough that most searches look at one cell, narrow enough that a cell rarely
    // holds more than its coincident points (metres).
    static constexpr double kCellSize = 0.008;

    struct Cell {
        qint64 x;
        qint64 y;
    };
    struct CellSpan {
        qint64 first;
        qint64 last;
    };
    // A millimetre on the ground in some unit: how far a search reaches, the squared
    // distance below which points coincide, and the size of a coordinate from which on
    // neighbouring doubles lie further apart than that.
    struct Reach {
        double reach;
        double coincidence;
        double exactBeyond;
    };
    static Reach reachIn(double metresPerUnit);

    qint64 cellNumber(double coordinate) const;
    bool cellOf(double x, double y, Cell& cell) const;
    CellSpan searchSpan(double coordinate, const Reach& reach) const;
    mPoint* firstInCells(double x, double y, const CellSpan& across, const CellSpan& along, double coincidence) const;
    mPoint* firstOfAll(double x, double y, double coincidence) const;
    static void earliestOfCell(mPoint*& first, mPoint* head, double x, double y, double coincidence);
    void place(mPoint& point);
    void unplace(mPoint& point);

    const cPoints* m_pool = nullptr;
    // The points of a cell form a list through mPoint::m_nextInCell.
    PointCellTable m_cells;
    double m_cellSize = kCellSize;
    quint64 m_placed = 0;
    quint64 m_changes = 0;
};
