#include "tree/ObjectRemoval.h"

#include <QSet>
#include <algorithm>
#include <vector>

#include "app/AppState.h"
#include "model/ParcelLandUses.h"
#include "model/mProj.h"
#include "platform/ui/Prompts.h"
#include "tree/TreeNodeText.h"

namespace ObjectRemoval {

namespace {

QSet<QString> keySet(const QStringList& keys)
{
    return QSet<QString>(keys.cbegin(), keys.cend());
}

// Removes from the list every key of the set.
void dropKeys(KeyedList<QString>& list, const QSet<QString>& keys)
{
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
    qint16 number = 0;
    for (const QString& key : parcel.ColUgodie)
        if (const auto landUse = project.colUgodies.Item(key)) landUse->CI_IdUg = ++number;
}

bool userAgrees(const QString& question)
{
    return app().prompts().askYesNo(question, QStringLiteral("Удаление")) == Prompts::Answer::Yes;
}

// The keys of the list that find an object of the collection, in the list's order.
template <class Collection>
QStringList foundIn(const Collection& collection, const QStringList& keys)
{
    QStringList found;
    for (const QString& key : keys)
        if (collection.Item(key)) found << key;
    return found;
}

// The keys the leaving documents list of one kind that no other document lists.
QStringList listedOnlyBy(const mProj& project, const QSet<QString>& leaving, KeyedList<QString> mDocument::*list)
{
    QSet<QString> elsewhere;
    for (const auto& document : project.colDocuments)
        if (!leaving.contains(document->Doc_ID))
            for (const QString& key : (*document).*list) elsewhere.insert(key);
    QStringList keys;
    for (const auto& document : project.colDocuments)
        if (leaving.contains(document->Doc_ID))
            for (const QString& key : (*document).*list)
                if (!elsewhere.contains(key)) keys << key;
    return keys;
}

// What goes with the documents, as the question names it: " вместе с его участками и
// владельцами"; empty when they list nothing.
QString takenWith(const Chosen& chosen, bool one)
{
    QStringList taken;
    if (!chosen.documentParcels.isEmpty()) taken << QStringLiteral("участками");
    if (!chosen.documentOwners.isEmpty()) taken << QStringLiteral("владельцами");
    if (taken.isEmpty()) return {};
    return (one ? QStringLiteral(" вместе с его ") : QStringLiteral(" вместе с их ")) + taken.join(QStringLiteral(" и "));
}

bool confirmDocuments(const mProj& project, const Chosen& chosen)
{
    const QStringList& keys = chosen.documents;
    if (keys.isEmpty()) return true;
    const QString with = takenWith(chosen, keys.size() == 1);
    if (keys.size() > 1) return userAgrees(QStringLiteral("Удалить документы (%1)%2?").arg(keys.size()).arg(with));
    const auto document = project.colDocuments.Item(keys.first());
    return userAgrees(QStringLiteral("Удалить %1%2?").arg(TreeNodeText::document(*document), with));
}

}  // namespace

void removeParcels(mProj& project, const QStringList& parcelKeys)
{
    const QStringList keys = presentKeys(project.colPolygons, parcelKeys);
    if (keys.isEmpty()) return;
    removeLandUses(project, ParcelLandUses::of(project, keys));
    const QSet<QString> gone = keySet(keys);
    for (const auto& document : project.colDocuments) dropKeys(document->LinkPolygon, gone);
    for (const QString& key : keys) {
        const auto parcel = project.colPolygons.Item(key);
        parcel->ClearPolygone();
        project.colPolygons.Remove(key);
    }
}

bool confirmParcelRemoval(const mProj& project, const QStringList& parcelKeys)
{
    const QStringList keys = presentKeys(project.colPolygons, parcelKeys);
    if (ParcelLandUses::of(project, keys).isEmpty()) return true;
    const QString text = keys.size() == 1
        ? QStringLiteral("Удалить участок %1 вместе с его угодьями?")
              .arg(TreeNodeText::parcel(*project.colPolygons.Item(keys.first())))
        : QStringLiteral("Удалить участки (%1) вместе с их угодьями?").arg(keys.size());
    return userAgrees(text);
}

void removeLandUses(mProj& project, const QStringList& landUseKeys)
{
    const QStringList keys = presentKeys(project.colUgodies, landUseKeys);
    if (keys.isEmpty()) return;
    const QSet<QString> gone = keySet(keys);
    for (const auto& parcel : project.colPolygons) {
        const int before = parcel->ColUgodie.Count();
        dropKeys(parcel->ColUgodie, gone);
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

bool Chosen::isEmpty() const
{
    return documents.isEmpty() && parcels.isEmpty() && owners.isEmpty() && landUses.isEmpty() && adjacent.isEmpty();
}

Chosen chosenIn(const mProj& project, const QStringList& keys)
{
    Chosen chosen;
    chosen.documents = foundIn(project.colDocuments, keys);
    const QSet<QString> leaving = keySet(chosen.documents);
    chosen.documentParcels = foundIn(project.colPolygons, listedOnlyBy(project, leaving, &mDocument::LinkPolygon));
    chosen.documentOwners = foundIn(project.colOwners, listedOnlyBy(project, leaving, &mDocument::LinkOwner));
    chosen.parcels = foundIn(project.colPolygons, keys);
    for (const QString& key : chosen.documentParcels) chosen.parcels.removeAll(key);
    chosen.owners = foundIn(project.colOwners, keys);
    chosen.landUses = foundIn(project.colUgodies, keys);
    chosen.adjacent = foundIn(project.colSmejnik, keys);
    return chosen;
}

bool confirmRemoval(const mProj& project, const Chosen& chosen)
{
    return confirmDocuments(project, chosen) && confirmParcelRemoval(project, chosen.parcels);
}

void removeChosen(mProj& project, const Chosen& chosen)
{
    removeDocuments(project, chosen.documents);
    removeParcels(project, chosen.parcels + chosen.documentParcels);
    removeOwners(project, chosen.owners + chosen.documentOwners);
    removeLandUses(project, chosen.landUses);
    for (const QString& key : chosen.adjacent) project.colSmejnik.Remove(key);
}

}  // namespace ObjectRemoval
