#pragma once

#include <QStringList>
#include <memory>

// A contour's own list of point keys, shared with the object that holds it (the project's
// quarter outline, a parcel, a land use, an adjacent parcel or an inner contour): the
// pointer keeps the holder alive, so the list stays valid even after the holder has left
// its project, and editing through it changes the holder's ColMetric itself.
using ContourKeys = std::shared_ptr<QStringList>;

// The ColMetric of a holder, sharing the holder's ownership; null for a null holder.
template <class Holder>
ContourKeys contourKeysOf(const std::shared_ptr<Holder>& holder)
{
    if (!holder) return nullptr;
    return ContourKeys(holder, &holder->ColMetric);
}
