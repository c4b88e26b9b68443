/*
 * Each removal runs the same way: presentKeys narrows the keys to those that find an object, once
 * each and last position first, and returns early when none is left. The keys then go into a set
 * and are dropped from every list that refers to them before the objects leave their collection.
 * removeParcels hands its parcels' land uses to removeLandUses first. The unlink template backs
 * both unlink functions.
 */
#include "tree/ObjectRemoval.h"

#include <QSet>
#include <algorithm>
#include <vector>

#include "model/ParcelLandUses.h"
#include "model/mProj.h"

namespace ObjectRemoval {

namespace {

// Removes from the list every key of the set.
void dropKeys(KeyedList<QString>& list, const QSet<QString>& keys)
{
    // Positions run from Count down to 1, so a removal never shifts an entry still to be checked:
    // in [A, B, C] with B in the set, C is checked, then B (removed), then A.
    for (int position = list.Count(); position >= 1; --position)
        if (keys.contains(list.keyAt(position))) list.Remove(position);
}

// The keys that find an object, each once, from the last position in the collection to
// the first: removing from the back keeps every removal short.
template <class Collection>
QStringList presentKeys(const Collection& collection, const QStringList& keys)
{
    std::vector<std::pair<int, QString>> found;
    QSet<QString> seen;
    for (const QString& key : keys) {
        const int position = collection.indexOf(key);
        // indexOf gives 0 for a key not in the collection, and a repeated key is taken once: keys
        // [P3, P1, P3, X] at positions 3, 1, 3, 0 give [P3, P1].
        if (position > 0 && !seen.contains(key)) {
            seen.insert(key);
            found.emplace_back(position, key);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList present;
    present.reserve(static_cast<qsizetype>(found.size()));
    for (const auto& entry : found) present.append(entry.second);
    return present;
}

void renumberLandUses(const mProj& project, const mPolygon& parcel)
{
    // Numbers follow the parcel's list order; a key that finds no land use takes no number, so
    // [U1, missing, U4] gives U1 number 1 and U4 number 2.
    qint16 number = 0;
    for (const QString& key : parcel.ColUgodie)
        if (const auto landUse = project.colUgodies.Item(key)) landUse->CI_IdUg = ++number;
}

template <class Object>
void unlink(mProj& project, KeyedList<QString> mDocument::*list, Object& object, const QString& documentKey, const QString& key)
{
    const auto document = project.colDocuments.Item(documentKey);
    // Nothing changes when the document is missing or does not list the object.
    if (!document || !((*document).*list).Exists(key)) return;
    ((*document).*list).Remove(key);
    // Only an object naming this document as its own looks for another; one naming a different
    // document keeps it.
    if (object.LinkDoc != documentKey) return;
    object.LinkDoc.clear();
    for (const auto& other : project.colDocuments)
        if (((*other).*list).Exists(key)) {
            object.LinkDoc = other->Doc_ID;
            return;
        }
    object.Linked = false;
}

}  // namespace

QSet<QString> keySet(const QStringList& keys)
{
    return QSet<QString>(keys.cbegin(), keys.cend());
}

void removeParcels(mProj& project, const QStringList& parcelKeys)
{
    const QStringList keys = presentKeys(project.colPolygons, parcelKeys);
    if (keys.isEmpty()) return;
    // Land uses go first, found while the parcels are still in the collection.
    removeLandUses(project, ParcelLandUses::of(project, keys));
    const QSet<QString> gone = keySet(keys);
    for (const auto& document : project.colDocuments) dropKeys(document->LinkPolygon, gone);
    for (const QString& key : keys) {
        const auto parcel = project.colPolygons.Item(key);
        parcel->ClearPolygone();
        project.colPolygons.Remove(key);
    }
}

void removeLandUses(mProj& project, const QStringList& landUseKeys)
{
    const QStringList keys = presentKeys(project.colUgodies, landUseKeys);
    if (keys.isEmpty()) return;
    const QSet<QString> gone = keySet(keys);
    for (const auto& parcel : project.colPolygons) {
        const int before = parcel->ColUgodie.Count();
        dropKeys(parcel->ColUgodie, gone);
        // Only parcels whose count dropped are renumbered; the others keep their numbers.
        if (parcel->ColUgodie.Count() != before) renumberLandUses(project, *parcel);
    }
    for (const QString& key : keys) project.colUgodies.Remove(key);
}

void removeOwners(mProj& project, const QStringList& ownerKeys)
{
    const QStringList keys = presentKeys(project.colOwners, ownerKeys);
    if (keys.isEmpty()) return;
    const QSet<QString> gone = keySet(keys);
    for (const auto& document : project.colDocuments) dropKeys(document->LinkOwner, gone);
    for (const QString& key : keys) project.colOwners.Remove(key);
}

void removeDocuments(mProj& project, const QStringList& documentKeys)
{
    const QStringList keys = presentKeys(project.colDocuments, documentKeys);
    if (keys.isEmpty()) return;
    const QSet<QString> gone = keySet(keys);
    for (const auto& parcel : project.colPolygons) {
        // Only the removed document's mark is cleared; a parcel or owner naming another document
        // keeps it, and no other document is searched for it.
        if (!gone.contains(parcel->LinkDoc)) continue;
        parcel->LinkDoc.clear();
        parcel->Linked = false;
    }
    for (const auto& owner : project.colOwners) {
        if (!gone.contains(owner->LinkDoc)) continue;
        owner->LinkDoc.clear();
        owner->Linked = false;
    }
    for (const QString& key : keys) project.colDocuments.Remove(key);
}

void unlinkParcel(mProj& project, const QString& documentKey, const QString& parcelKey)
{
    // A key that finds no parcel (or owner, below) does nothing.
    if (const auto parcel = project.colPolygons.Item(parcelKey))
        unlink(project, &mDocument::LinkPolygon, *parcel, documentKey, parcelKey);
}

void unlinkOwner(mProj& project, const QString& documentKey, const QString& ownerKey)
{
    if (const auto owner = project.colOwners.Item(ownerKey)) unlink(project, &mDocument::LinkOwner, *owner, documentKey, ownerKey);
}

}  // namespace ObjectRemoval
