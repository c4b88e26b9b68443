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

// The parcel is the document's when it links to it or the document lists it.
bool holds(const mDocument& document, const mPolygon& parcel)
{
    return document.Doc_ID == parcel.LinkDoc || document.LinkPolygon.Exists(parcel.Pol_ID);
}

// The document the parcel links to, else the first that lists it, else the project's first.
mDocument* documentOf(const mProj& project, const mPolygon& parcel)
{
    if (const auto linked = project.colDocuments.Item(parcel.LinkDoc)) return linked.get();
    for (const auto& document : project.colDocuments)
        if (document->LinkPolygon.Exists(parcel.Pol_ID)) return document.get();
    const auto first = project.colDocuments.Item(1);
    return first ? first.get() : nullptr;
}

// The owners the parcel's documents list and, for the only parcel, those no document lists.
QSet<QString> ownerKeysOf(const mProj& project, const mPolygon& parcel, bool onlyParcel)
{
    QSet<QString> own;
    QSet<QString> listed;
    for (const auto& document : project.colDocuments) {
        const bool parcels = holds(*document, parcel);
        for (const QString& key : document->LinkOwner) {
            listed.insert(key);
            if (parcels) own.insert(key);
        }
    }
    if (onlyParcel)
        for (const auto& owner : project.colOwners)
            if (!listed.contains(owner->Vl_ID)) own.insert(owner->Vl_ID);
    return own;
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
    const bool onlyParcel = project.colPolygons.Count() <= 1;
    ParcelMembers members;
    members.document = documentOf(project, parcel);
    const QSet<QString> ownerKeys = ownerKeysOf(project, parcel, onlyParcel);
    for (const auto& owner : project.colOwners)
        if (ownerKeys.contains(owner->Vl_ID)) members.owners.push_back(owner.get());
    // A deletion takes a parcel's land uses with it, so a land use of a project of one
    // parcel is that parcel's or one of none. An adjacent parcel is known only by its line:
    // with no other parcel to tell it from, one drawn away from the boundary goes with the
    // only parcel, as it always did.
    if (onlyParcel) {
        members.landUses = everyOne(project.colUgodies);
        members.adjacentParcels = everyOne(project.colSmejnik);
        return members;
    }
    for (const QString& key : ParcelLandUses::of(project, {parcel.Pol_ID}))
        members.landUses.push_back(project.colUgodies.Item(key).get());
    const std::vector<QPointF> boundary = pointsOf(project, parcel.ColMetric);
    for (const auto& adjacent : project.colSmejnik)
        if (runsAlong(project, *adjacent, boundary)) members.adjacentParcels.push_back(adjacent.get());
    return members;
}
