/*
 * Implements a pool point's coordinates, display rounding, selection and the lookup between
 * methods and their exchange-file names. A point held in a spatial index moves only through that
 * index, so the index can re-file it. Rounding and selection both follow the point's grid to its
 * pool, then to the pool's project context. That makes the settings and the observer those of the
 * project holding the point.
 */
#include "model/mPoint.h"

#include <QRandomGenerator>
#include <iterator>

#include "model/ModelContext.h"
#include "model/ModelObserver.h"
#include "model/PointGrid.h"
#include "model/cPoints.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"

namespace {
// The exchange file's names of the methods, in the order of mPoint::Method.
constexpr const char* kMethodNames[] = {"Survey", "GPS", "Digitization", "Photogrammetry"};

// A point reaches its project's context through the pool that holds it.
const ModelContext& contextOf(const PointGrid* grid)
{
    const cPoints* pool = grid ? grid->pool() : nullptr;
    return mProj::contextOf(pool ? pool->linkProj : nullptr);
}

double rounded(double value, const PointGrid* grid)
{
    return VbNumber::FormattedValue(value, contextOf(grid).modelSettings().okrCoord);
}
}  // namespace

const char* mPoint::methodName(Method method)
{
    // The method must be one of the four enumerators; the array is indexed directly, in the enum's
    // order.
    return kMethodNames[static_cast<int>(method)];
}

std::optional<mPoint::Method> mPoint::methodNamed(std::string_view name)
{
    for (int k = 0; k < int(std::size(kMethodNames)); ++k)
        if (name == kMethodNames[k]) return static_cast<Method>(k);
    return std::nullopt;
}

// bounded(1, 20) excludes the upper bound, so each new point starts with a ring radius from 1 to
// 19.
mPoint::mPoint()
    : errRadius(static_cast<qint16>(QRandomGenerator::global()->bounded(1, 20)))
{
}

mPoint::~mPoint() = default;

void mPoint::setPosition(double x, double y)
{
    // The grid stores the new coordinates itself while re-filing the point, so they are not set
    // here.
    if (m_grid) {
        m_grid->move(*this, x, y);
    } else {
        m_x = x;
        m_y = y;
    }
}

double mPoint::X_Short() const
{
    return rounded(m_x, m_grid);
}

double mPoint::Y_Short() const
{
    return rounded(m_y, m_grid);
}

void mPoint::setMSelected(bool selected)
{
    if (ModelObserver* observer = contextOf(m_grid).modelObserver) {
        if (selected)
            observer->pointSelected(*this);
        else
            observer->pointDeselected(*this);
    }
    // The observer is told before m_selected changes.
    m_selected = selected;
}
