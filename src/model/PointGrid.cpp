#include "model/PointGrid.h"

#include <algorithm>
#include <cmath>

#include "model/mPoint.h"

namespace {
// Wide enough that most searches look at one cell, narrow enough that a cell rarely
// holds more than its coincident points.
constexpr double kCellSize = 0.008;
// Coincident points are less than 1 mm apart; the search reaches a little further so
// that rounding of the reach itself cannot drop a cell.
constexpr double kReach = 0.0011;
// Allowance for rounding, relative to the size of the coordinate (a few units in the
// last place of a double).
constexpr double kRelativeAllowance = 1e-15;
// From 2^44 on, neighbouring doubles are more than 1 mm apart: only equal coordinates
// coincide, and they share their cell.
constexpr double kExactBeyond = 0x1p44;
// Cell numbers are clamped so that huge and infinite coordinates still get a cell.
constexpr double kCellLimit = 4e18;

qint64 cellNumber(double coordinate)
{
    return static_cast<qint64>(std::floor(std::clamp(coordinate / kCellSize, -kCellLimit, kCellLimit)));
}

struct CellSpan {
    qint64 first;
    qint64 last;
};

// The cells along one axis that may hold a point coincident with the coordinate.
CellSpan searchSpan(double coordinate)
{
    const double size = std::abs(coordinate);
    if (size >= kExactBeyond) {
        const qint64 own = cellNumber(coordinate);
        return {own, own};
    }
    const double reach = kReach + size * kRelativeAllowance;
    return {cellNumber(coordinate - reach), cellNumber(coordinate + reach)};
}
}  // namespace

bool PointGrid::cellOf(double x, double y, Cell& cell)
{
    if (std::isnan(x) || std::isnan(y)) return false;
    cell = {cellNumber(x), cellNumber(y)};
    return true;
}

void PointGrid::insert(mPoint& point, quint64 order)
{
    point.m_grid = this;
    point.m_order = order;
    place(point);
    ++m_changes;
}

void PointGrid::remove(mPoint& point)
{
    unplace(point);
    point.m_grid = nullptr;
    ++m_changes;
}

void PointGrid::move(mPoint& point, double x, double y)
{
    unplace(point);
    point.m_x = x;
    point.m_y = y;
    place(point);
    ++m_changes;
}

mPoint* PointGrid::firstWithin(double x, double y) const
{
    if (std::isnan(x) || std::isnan(y)) return nullptr;
    const CellSpan across = searchSpan(x);
    const CellSpan along = searchSpan(y);
    mPoint* first = nullptr;
    for (qint64 cellX = across.first; cellX <= across.last; ++cellX) {
        for (qint64 cellY = along.first; cellY <= along.last; ++cellY) {
            for (mPoint* candidate = m_cells.head(cellX, cellY); candidate; candidate = candidate->m_nextInCell) {
                if (first && candidate->m_order > first->m_order) continue;
                if (squaredDistance(x, y, candidate->m_x, candidate->m_y) < kCoincidence) first = candidate;
            }
        }
    }
    return first;
}

void PointGrid::place(mPoint& point)
{
    Cell cell;
    point.m_inCell = cellOf(point.m_x, point.m_y, cell);
    if (!point.m_inCell) return;
    point.m_cellX = cell.x;
    point.m_cellY = cell.y;
    mPoint*& head = m_cells.headOf(cell.x, cell.y);
    point.m_nextInCell = head;
    head = &point;
}

void PointGrid::unplace(mPoint& point)
{
    if (!point.m_inCell) return;
    point.m_inCell = false;
    mPoint** link = &m_cells.headOf(point.m_cellX, point.m_cellY);
    while (*link && *link != &point) link = &(*link)->m_nextInCell;
    if (*link) *link = point.m_nextInCell;
    point.m_nextInCell = nullptr;
}
