#include "model/PointPlacement.h"

#include <algorithm>
#include <cmath>

#include "model/PointGrid.h"
#include "model/cPoints.h"
#include "model/mPoint.h"
#include "platform/NearestWhole.h"

namespace {

// Up to so many made points a search looks at each; beyond, through cells.
constexpr qsizetype kScanned = 32;
// The made points are filed in cells of 4 cm, by their coordinates rounded to them: a point
// within a millimetre lies in the same cell or, from the last millimetre of a cell on, in the
// one beside it. Scaled coordinates are clamped so that huge and infinite ones still get a
// cell.
constexpr double kCellsPerMetre = 25;
constexpr double kMillimetreInCells = 0.025;
constexpr double kScaledLimit = 4e18;

bool coincide(const PointPlacement::Position& point, double x, double y)
{
    return PointGrid::squaredDistance(x, y, point.x, point.y) < PointGrid::kCoincidence;
}

QString nameOf(const QStringList& names, std::size_t vertex)
{
    return qsizetype(vertex) < names.size() ? names[qsizetype(vertex)] : QString();
}

}  // namespace

// The reach grows by a few units in the last place of the scaled coordinate, which its
// rounding may have moved.
PointPlacement::Span PointPlacement::spanOf(double coordinate)
{
    const double at = std::clamp(coordinate * kCellsPerMetre, -kScaledLimit, kScaledLimit);
    const qint64 own = nearestWhole(at);
    const double offset = at - double(own);
    const double reach = kMillimetreInCells + 1e-6 + std::abs(at) * 1e-15;
    return {own, own - (offset - reach < -0.5 ? 1 : 0), own + (offset + reach > 0.5 ? 1 : 0)};
}

PointPlacement::PointPlacement(const cPoints* pool, std::size_t vertices)
    : m_pool(pool), m_poolChanges(pool ? pool->changeCount() : 0), m_poolHolds(pool && pool->Count() > 0)
{
    m_targets.reserve(qsizetype(vertices));
    m_made.reserve(qsizetype(vertices));
}

PointPlacement::Position PointPlacement::place(double x, double y)
{
    // The pool's points were all added before any the vertices make; an empty pool, as a new
    // project's, holds none to join.
    if (m_poolHolds) {
        if (const mPoint* held = m_pool->coincident(x, y)) {
            m_targets.append({held, 0, false});
            return {held->X_Full(), held->Y_Full()};
        }
    }
    // A position with no number coincides with nothing.
    const bool filed = !std::isnan(x) && !std::isnan(y);
    if (m_indexed && filed) return placeFiled(x, y);
    if (const std::uint32_t made = filed ? scanned(x, y) : 0) {
        m_targets.append({nullptr, made, false});
        return m_made[made - 1];
    }
    make(x, y);
    if (m_indexed)
        m_nextInCell.push_back(0);  // a position with no number is filed nowhere
    else if (m_made.size() > kScanned)
        fileAll();
    return {x, y};
}

// The position's own cell is taken at once: where the vertex makes a point, it is filed there.
PointPlacement::Position PointPlacement::placeFiled(double x, double y)
{
    const Span across = spanOf(x), along = spanOf(y);
    std::uint32_t& own = m_cells.headOf(across.own, along.own);
    if (const std::uint32_t made = searched(x, y, own, across, along)) {
        m_targets.append({nullptr, made, false});
        return m_made[made - 1];
    }
    const std::uint32_t number = make(x, y);
    m_nextInCell.push_back(own);
    own = number;
    return {x, y};
}

std::uint32_t PointPlacement::make(double x, double y)
{
    m_made.append({x, y});
    const auto number = std::uint32_t(m_made.size());
    m_targets.append({nullptr, number, true});
    return number;
}

bool PointPlacement::toldOf(const cPoints& pool) const
{
    return &pool == m_pool && pool.changeCount() == m_poolChanges;
}

QStringList PointPlacement::add(cPoints& pool, std::span<const double> x, std::span<const double> y,
                                const QStringList& names) const
{
    const std::size_t count = std::min(x.size(), y.size());
    if (!toldOf(pool) || std::size_t(m_targets.size()) != count) return addAfresh(pool, x, y, names);
    QStringList keys;
    keys.reserve(qsizetype(count));
    // The key of each made point once it is in the pool, by its number.
    QVarLengthArray<qsizetype, 16> madeAt(m_made.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Target& target = m_targets[qsizetype(i)];
        if (target.held) {
            keys << target.held->p_Id;
        } else if (target.makes) {
            madeAt[target.made - 1] = keys.size();
            keys << pool.AddApart(x[i], y[i], nameOf(names, i))->p_Id;
        } else {
            keys << keys[madeAt[target.made - 1]];
        }
    }
    return keys;
}

QStringList PointPlacement::addAfresh(cPoints& pool, std::span<const double> x, std::span<const double> y,
                                      const QStringList& names)
{
    const std::size_t count = std::min(x.size(), y.size());
    QStringList keys;
    keys.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i) keys << pool.Add(x[i], y[i], 0, 0, 0, 0, nameOf(names, i))->p_Id;
    return keys;
}

std::uint32_t PointPlacement::scanned(double x, double y) const
{
    for (qsizetype i = 0; i < m_made.size(); ++i)
        if (coincide(m_made[i], x, y)) return std::uint32_t(i + 1);
    return 0;
}

// As PointGrid::firstWithin: the earliest of the points within the tolerance in the cells
// round the position, own the head of its own cell's list.
std::uint32_t PointPlacement::searched(double x, double y, std::uint32_t own, const Span& across,
                                       const Span& along) const
{
    std::uint32_t first = 0;
    for (qint64 cellX = across.first; cellX <= across.last; ++cellX) {
        for (qint64 cellY = along.first; cellY <= along.last; ++cellY) {
            const bool ownCell = cellX == across.own && cellY == along.own;
            for (std::uint32_t number = ownCell ? own : m_cells.head(cellX, cellY); number;
                 number = m_nextInCell[number - 1])
                if ((!first || number < first) && coincide(m_made[number - 1], x, y)) first = number;
        }
    }
    return first;
}

// Once the made points are too many to look at one by one, those made so far are filed, and
// room is taken for the cells of every vertex still to come.
void PointPlacement::fileAll()
{
    m_indexed = true;
    m_nextInCell.reserve(std::size_t(m_made.capacity()));
    m_cells.reserve(std::size_t(m_made.capacity()));
    for (qsizetype i = 0; i < m_made.size(); ++i) {
        const Position& point = m_made[i];
        m_nextInCell.push_back(0);
        if (std::isnan(point.x) || std::isnan(point.y)) continue;
        std::uint32_t& head = m_cells.headOf(spanOf(point.x).own, spanOf(point.y).own);
        m_nextInCell.back() = head;
        head = std::uint32_t(i + 1);
    }
}
