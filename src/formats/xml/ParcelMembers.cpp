#include "formats/xml/ParcelMembers.h"

#include <QPointF>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "model/mDocument.h"
#include "model/mProj.h"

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

double distanceToSide(const QPointF& point, const QPointF& from, const QPointF& to)
{
    const QPointF side = to - from;
    const double length2 = QPointF::dotProduct(side, side);
    const double along = length2 > 0 ? std::clamp(QPointF::dotProduct(point - from, side) / length2, 0.0, 1.0) : 0.0;
    const QPointF foot = from + along * side;
    return std::hypot(point.x() - foot.x(), point.y() - foot.y());
}

bool onBoundary(const QPointF& point, const std::vector<QPointF>& boundary)
{
    for (size_t i = 0; i + 1 < boundary.size(); ++i)
        if (distanceToSide(point, boundary[i], boundary[i + 1]) <= kOnBoundary) return true;
    return boundary.size() == 1 && distanceToSide(point, boundary.front(), boundary.front()) <= kOnBoundary;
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
    for (const auto& landUse : project.colUgodies)
        if (landUse->LinkPol == parcel.Pol_ID || parcel.ColUgodie.Exists(landUse->Ug_ID))
            members.landUses.push_back(landUse.get());
    const std::vector<QPointF> boundary = pointsOf(project, parcel.ColMetric);
    for (const auto& adjacent : project.colSmejnik)
        if (runsAlong(project, *adjacent, boundary)) members.adjacentParcels.push_back(adjacent.get());
    return members;
}
