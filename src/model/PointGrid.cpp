#include "model/PointGrid.h"

#include <algorithm>
#include <cmath>

#include "model/mPoint.h"

namespace {
// Coincident points are less than 1 mm apart; the search reaches a little further so
// that rounding of the reach itself cannot drop a cell (metres).
constexpr double kReach = 0.0011;
// Allowance for rounding, relative to the size of the coordinate (a few units in the
// last place of a double).
constexpr double kRelativeAllowance = 1e-15;
// From 2^44 metres on, neighbouring doubles are more than 1 mm apart: only equal
// coordinates coincide, and they share their cell.
constexpr double kExactBeyond = 0x1p44;
// Cell numbers are clamped so that huge and infinite coordinates still get a cell.
constexpr double kCellLimit = 4e18;

double cellsIn(qint64 first, qint64 last)
{
    return double(last) - double(first) + 1;
}
}  // namespace

// Makes first the earliest added of it and the points of the cell's list from head that
// coincide with (x, y).
void PointGrid::earliestOfCell(mPoint*& first, mPoint* head, double x, double y, double coincidence)
{
    for (mPoint* candidate = head; candidate; candidate = candidate->m_nextInCell) {
        if (first && candidate->m_order > first->m_order) continue;
        if (squaredDistance(x, y, candidate->m_x, candidate->m_y) < coincidence) first = candidate;
    }
}

PointGrid::Reach PointGrid::reachIn(double metresPerUnit)
{
    return {kReach / metresPerUnit, coincidenceIn(metresPerUnit), kExactBeyond / metresPerUnit};
}

qint64 PointGrid::cellNumber(double coordinate) const
{
    return static_cast<qint64>(std::floor(std::clamp(coordinate / m_cellSize, -kCellLimit, kCellLimit)));
}

bool PointGrid::cellOf(double x, double y, Cell& cell) const
{
    if (std::isnan(x) || std::isnan(y)) return false;
    cell = {cellNumber(x), cellNumber(y)};
    return true;
}

// The cells along one axis that may hold a point coincident with the coordinate.
PointGrid::CellSpan PointGrid::searchSpan(double coordinate, const Reach& reach) const
{
    const double size = std::abs(coordinate);
    if (size >= reach.exactBeyond) {
        const qint64 own = cellNumber(coordinate);
        return {own, own};
    }
    const double wide = reach.reach + size * kRelativeAllowance;
    return {cellNumber(coordinate - wide), cellNumber(coordinate + wide)};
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

void PointGrid::fitCells(double metresPerUnit)
{
    const double size = kCellSize / metresPerUnit;
    if (!(size < m_cellSize)) return;
    std::vector<mPoint*> placed;
    placed.reserve(m_placed);
    m_cells.forEachHead([&placed](mPoint* head) {
        for (mPoint* point = head; point; point = point->m_nextInCell) placed.push_back(point);
    });
    m_cells = PointCellTable();
    m_placed = 0;
    m_cellSize = size;
    for (mPoint* point : placed) place(*point);
}

mPoint* PointGrid::firstWithin(double x, double y, double metresPerUnit) const
{
    if (std::isnan(x) || std::isnan(y)) return nullptr;
    const Reach reach = reachIn(metresPerUnit);
    const CellSpan across = searchSpan(x, reach);
    const CellSpan along = searchSpan(y, reach);
    if (cellsIn(across.first, across.last) * cellsIn(along.first, along.last) > double(m_placed))
        return firstOfAll(x, y, reach.coincidence);
    return firstInCells(x, y, across, along, reach.coincidence);
}

mPoint* PointGrid::firstInCells(double x, double y, const CellSpan& across, const CellSpan& along,
                                double coincidence) const
{
    mPoint* first = nullptr;
    for (qint64 cellX = across.first; cellX <= across.last; ++cellX)
        for (qint64 cellY = along.first; cellY <= along.last; ++cellY)
            earliestOfCell(first, m_cells.head(cellX, cellY), x, y, coincidence);
    return first;
}

mPoint* PointGrid::firstOfAll(double x, double y, double coincidence) const
{
    mPoint* first = nullptr;
    m_cells.forEachHead([&](mPoint* head) { earliestOfCell(first, head, x, y, coincidence); });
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
    ++m_placed;
}

void PointGrid::unplace(mPoint& point)
{
    if (!point.m_inCell) return;
    point.m_inCell = false;
    --m_placed;
    mPoint** link = &m_cells.headOf(point.m_cellX, point.m_cellY);
    while (*link && *link != &point) link = &(*link)->m_nextInCell;
    if (*link) *link = point.m_nextInCell;
    point.m_nextInCell = nullptr;
}
