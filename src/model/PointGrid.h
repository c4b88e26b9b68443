#pragma once

#include <QtGlobal>

#include "model/PointCellTable.h"

class cPoints;
class mPoint;

// The spatial index of a point pool. It answers "the first point, in the order of
// adding, whose squared distance to a position is below 1e-6" with exactly the result
// of a scan over all points, by looking only at the cells around the position.
//
// Cells are 8 mm wide; a search looks at the cells that a square reaching a little
// beyond 1 mm around the position touches (one to four cells, more only where the
// coordinates are so large that rounding needs a wider reach). Positions with a NaN
// coordinate coincide with nothing and are kept out of the cells.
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
    // The earliest added point coincident with (x, y), or null.
    mPoint* firstWithin(double x, double y) const;

    const cPoints* pool() const { return m_pool; }
    // How many points were taken in, let go or moved so far.
    quint64 changeCount() const { return m_changes; }

private:
    struct Cell {
        qint64 x;
        qint64 y;
    };

    static bool cellOf(double x, double y, Cell& cell);
    void place(mPoint& point);
    void unplace(mPoint& point);

    const cPoints* m_pool = nullptr;
    // The points of a cell form a list through mPoint::m_nextInCell.
    PointCellTable<mPoint*> m_cells;
    quint64 m_changes = 0;
};
