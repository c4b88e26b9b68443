#pragma once

#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QtGlobal>
#include <cstdint>
#include <span>
#include <vector>

#include "model/PointCellTable.h"

class cPoints;
class mPoint;

// Where the vertices of a contour go when they are added to a point pool one after another
// (cPoints::Add), told without adding them: each joins the first point within the pool's
// tolerance, one the pool holds or one that an earlier vertex made, or else makes a point of
// its own where it lies. A contour from outside is judged on these points before any of
// them is made; once it is taken, the same answers add its points (add), so that the pool
// is searched once for each vertex. The earlier vertices are searched one by one while they
// are few (a parcel's dozen), and through cells of a centimetre once they are many; either
// way the answer is the pool's, the first point within its tolerance (PointGrid).
class PointPlacement {
public:
    struct Position {
        double x;
        double y;
    };

    // Room for so many vertices is taken at once. Without a pool the vertices meet only one
    // another.
    PointPlacement(const cPoints* pool, std::size_t vertices);

    // Where the next vertex goes.
    Position place(double x, double y);

    // The vertices (x[i], y[i]) into pool as pool.Add puts them one after another, a new
    // point under its name (names, where given, one per vertex), and their keys in order.
    // The vertices must be those placed, in their order; the answers placing them gave are
    // used where pool is the pool they were told of, unchanged since, and otherwise each
    // vertex is added afresh.
    QStringList add(cPoints& pool, std::span<const double> x, std::span<const double> y,
                    const QStringList& names) const;
    // The same without a placement: each vertex added afresh.
    static QStringList addAfresh(cPoints& pool, std::span<const double> x, std::span<const double> y,
                                 const QStringList& names);

private:
    // Where one vertex went: a point the pool held, or the number (from 1) of the point a
    // vertex made, and whether it was this one.
    struct Target {
        const mPoint* held = nullptr;
        std::uint32_t made = 0;
        bool makes = false;
    };

    // One axis of the cells round a position: its own cell, and the first and the last that
    // may hold a point within the tolerance of it.
    struct Span {
        qint64 own = 0;
        qint64 first = 0;
        qint64 last = -1;
    };
    static Span spanOf(double coordinate);

    // Where a vertex goes once the made points are filed.
    Position placeFiled(double x, double y);
    // The vertex makes a point; its number from 1.
    std::uint32_t make(double x, double y);
    // The first point an earlier vertex made within the tolerance of (x, y), looked for one
    // by one or through the cells; 0 for none, else its number from 1.
    std::uint32_t scanned(double x, double y) const;
    std::uint32_t searched(double x, double y, std::uint32_t own, const Span& across, const Span& along) const;
    void fileAll();
    bool toldOf(const cPoints& pool) const;

    const cPoints* m_pool;
    quint64 m_poolChanges = 0;
    bool m_poolHolds = false;  // points to join
    // The points the vertices made, in order, and where each vertex went: a parcel's fit in
    // place.
    QVarLengthArray<Position, 16> m_made;
    QVarLengthArray<Target, 16> m_targets;
    // Once there are many: the first made point of each cell, and after each the next of its cell.
    PointCellTable<std::uint32_t> m_cells;
    std::vector<std::uint32_t> m_nextInCell;
    bool m_indexed = false;
};
