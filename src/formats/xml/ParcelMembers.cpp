#include "formats/xml/ParcelMembers.h"

#include <QPointF>
#include <QSet>

#include "model/ParcelLandUses.h"
#include "model/mDocument.h"
#include "model/mProj.h"
#include "platform/plane/PlaneDistance.h"

namespace {

// How far a point of an adjacent line may lie from the parcel's boundary and still be on
// it: the coordinates' last printed digit.
constexpr double kOnBoundary = 0.01;

template <class T, QString T::*Key>
std::vector<T*> everyOne(const KeyedCollection<T, Key>& objects)
{
    std::vector<T*> all;
    all.reserve(size_t(objects.Count()));
    for (const auto& object : objects) all.push_back(object.get());
    return all;
}

QSet<QString> ownerKeysOf(const mProj& project, const mPolygon& parcel)
{
    QSet<QString> keys;
    for (const auto& document : project.colDocuments) {
        if (document->Doc_ID != parcel.LinkDoc && !document->LinkPolygon.Exists(parcel.Pol_ID)) continue;
        for (const QString& key : document->LinkOwner) keys.insert(key);
    }
    return keys;
}

std::vector<QPointF> pointsOf(const mProj& project, const QStringList& keys)
{
    std::vector<QPointF> points;
    for (const QString& key : keys)
        if (const auto point = project.colPoints.Item_ID(key)) points.emplace_back(point->X_Full(), point->Y_Full());
    return points;
}

// The side from the last vertex back to the first is one of the boundary's: a contour lists
// its vertices once. A boundary of one point is that point.
bool onBoundary(const QPointF& point, const std::vector<QPointF>& boundary)
{
    for (size_t i = 0; i < boundary.size(); ++i)
        if (PlaneDistance::toSegment(point, boundary[i], boundary[(i + 1) % boundary.size()]) <= kOnBoundary)
            return true;
    return false;
}

bool runsAlong(const mProj& project, const mSmejnik& adjacent, const std::vector<QPointF>& boundary)
{
    int on = 0;
    for (const QPointF& point : pointsOf(project, adjacent.ColMetric))
        if (onBoundary(point, boundary) && ++on == 2) return true;
    return false;
}

}  // namespace

ParcelMembers ParcelMembers::of(const mProj& project, const mPolygon& parcel)
{
    if (project.colPolygons.Count() <= 1)
        return {everyOne(project.colOwners), everyOne(project.colUgodies), everyOne(project.colSmejnik)};
    ParcelMembers members;
    const QSet<QString> ownerKeys = ownerKeysOf(project, parcel);
    for (const auto& owner : project.colOwners)
        if (ownerKeys.contains(owner->Vl_ID)) members.owners.push_back(owner.get());
    for (const QString& key : ParcelLandUses::of(project, {parcel.Pol_ID}))
        members.landUses.push_back(project.colUgodies.Item(key).get());
    const std::vector<QPointF> boundary = pointsOf(project, parcel.ColMetric);
    for (const auto& adjacent : project.colSmejnik)
        if (runsAlong(project, *adjacent, boundary)) members.adjacentParcels.push_back(adjacent.get());
    return members;
}
