#include "model/PointGrid.h"

#include <algorithm>
#include <cmath>

#include "model/mPoint.h"

namespace {
constexpr double kCellSize = 0.002;
// Cell numbers are clamped so that huge and infinite coordinates still get a cell;
// beyond this range doubles are further apart than a millimetre anyway.
constexpr double kCellLimit = 4e18;

qint64 cellNumber(double coordinate)
{
    return static_cast<qint64>(std::floor(std::clamp(coordinate / kCellSize, -kCellLimit, kCellLimit)));
}
}  // namespace

std::size_t PointGrid::CellHash::operator()(const Cell& cell) const
{
    const auto x = static_cast<std::size_t>(cell.x);
    const auto y = static_cast<std::size_t>(cell.y);
    return x * 0x9E3779B97F4A7C15ull ^ (y + 0x632BE59BD9B4E019ull + (x << 6) + (x >> 2));
}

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
}

void PointGrid::remove(mPoint& point)
{
    unplace(point);
    point.m_grid = nullptr;
}

void PointGrid::move(mPoint& point, double x, double y)
{
    unplace(point);
    point.m_x = x;
    point.m_y = y;
    place(point);
}

mPoint* PointGrid::firstWithin(double x, double y) const
{
    Cell centre;
    if (!cellOf(x, y, centre)) return nullptr;
    mPoint* first = nullptr;
    for (qint64 dx = -1; dx <= 1; ++dx) {
        for (qint64 dy = -1; dy <= 1; ++dy) {
            const auto found = m_cells.find({centre.x + dx, centre.y + dy});
            if (found == m_cells.end()) continue;
            for (mPoint* candidate : found->second) {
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
    m_cells[cell].push_back(&point);
}

void PointGrid::unplace(mPoint& point)
{
    if (!point.m_inCell) return;
    point.m_inCell = false;
    const auto found = m_cells.find({point.m_cellX, point.m_cellY});
    if (found == m_cells.end()) return;
    auto& members = found->second;
    const auto at = std::find(members.begin(), members.end(), &point);
    if (at != members.end()) {
        *at = members.back();
        members.pop_back();
    }
    if (members.empty()) m_cells.erase(found);
}
