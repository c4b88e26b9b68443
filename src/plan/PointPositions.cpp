#include "plan/PointPositions.h"

#include <cmath>

#include "model/mProj.h"
#include "plan/SameOwner.h"

namespace {

// How far above the bitmap a point's name may still reach into it; a name runs to the
// right of its point as far as its text, so a point left of the bitmap is kept.
constexpr double kNameReach = 256;
constexpr double kMarkerReach = 4;

// Where a result does not fit, the position it was to replace stays.
void assignWhole(double& target, double value)
{
    if (std::isfinite(value)) target = std::rint(value);
}

bool mayReach(QPointF at, int side)
{
    return at.y() >= -kNameReach && at.y() <= side + kMarkerReach && at.x() <= side + kMarkerReach;
}

}  // namespace

void PointPositions::update(const mProj& project, const BitmapMapping& mapping)
{
    Entry& entry = m_entries[&project];
    const std::weak_ptr<const ModelObject> owner = project.weak_from_this();
    const quint64 changes = project.colPoints.changeCount();
    if (sameOwner(entry.project, owner) && !owner.expired() && entry.poolChanges == changes &&
        entry.mapping == mapping)
        return;
    entry.project = owner;
    entry.poolChanges = changes;
    entry.mapping = mapping;
    place(project, entry);
}

void PointPositions::place(const mProj& project, Entry& entry)
{
    const BitmapMapping& mapping = entry.mapping;
    entry.near.clear();
    for (const auto& point : project.colPoints) {
        assignWhole(point->xyPak.rx(), point->X_Full() * mapping.scaleX + mapping.offsetX);
        assignWhole(point->xyPak.ry(), point->Y_Full() * mapping.scaleY + mapping.offsetY);
        if (mayReach(point->xyPak, mapping.side)) entry.near.push_back(point.get());
    }
}

const std::vector<mPoint*>& PointPositions::nearBitmap(const mProj& project) const
{
    static const std::vector<mPoint*> none;
    const auto found = m_entries.find(&project);
    return found == m_entries.end() ? none : found->second.near;
}

void PointPositions::dropClosed()
{
    std::erase_if(m_entries, [](const auto& item) { return item.second.project.expired(); });
}
