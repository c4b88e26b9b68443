#include "tree/ObjectDeletion.h"

#include <algorithm>

#include "app/AppState.h"
#include "formats/WrittenObjects.h"
#include "model/ParcelLandUses.h"
#include "model/mProj.h"
#include "platform/text/NamedItems.h"
#include "platform/ui/Prompts.h"
#include "tree/NodeKind.h"
#include "tree/ObjectRemoval.h"
#include "tree/TreeNodeText.h"

namespace {

using ObjectRemoval::keySet;

// The keys of the list that find an object of the collection, in the list's order.
template <class Collection>
QStringList foundIn(const Collection& collection, const QStringList& keys)
{
    QStringList found;
    for (const QString& key : keys)
        if (collection.Item(key)) found << key;
    return found;
}

// Of every parcel or owner some document lists, the documents listing it, in their order.
QHash<QString, QStringList> listers(const mProj& project, KeyedList<QString> mDocument::*list)
{
    QHash<QString, QStringList> listing;
    for (const auto& document : project.colDocuments)
        for (const QString& key : (*document).*list) listing[key] << document->Doc_ID;
    return listing;
}

QStringList chosenKeys(const QList<ObjectDeletion::Chosen>& chosen)
{
    QStringList keys;
    for (const ObjectDeletion::Chosen& object : chosen) keys << object.key;
    return keys;
}

// The keys a document lists, in its order.
QStringList keysIn(const KeyedList<QString>& list)
{
    return QStringList(list.keys().cbegin(), list.keys().cend());
}

QStringList without(QStringList keys, const QSet<QString>& gone)
{
    keys.removeIf([&gone](const QString& key) { return gone.contains(key); });
    return keys;
}

// "документом D_00001" or "документами D_00001, D_00002"; past ten, the rest counted.
QString documentsNamed(const QStringList& keys)
{
    return (keys.size() == 1 ? QStringLiteral("документом ") : QStringLiteral("документами ")) + NamedItems::listed(keys);
}

// "владельцем «Іванов»" or "владельцами «Іванов», «Петров»"; an owner without a name by his
// key; past ten, the rest counted.
QString ownersNamed(const mProj& project, const QStringList& keys)
{
    QStringList names;
    for (const QString& key : keys) names << WrittenObjects::ownerName(*project.colOwners.Item(key));
    return (keys.size() == 1 ? QStringLiteral("владельцем ") : QStringLiteral("владельцами ")) + NamedItems::listed(names);
}

// The list as a sentence names it: "a", "a и b", "a, b и c".
QString enumerated(const QStringList& items)
{
    if (items.size() < 2) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" и ") + items.last();
}

// The question before objects are removed: "Удалить <subject>?", or, with what goes with
// them, "Удалить <subject> вместе с <a>, <b> и <c>?".
QString question(const QString& subject, const QStringList& taken)
{
    const QString with = taken.isEmpty() ? QString() : QStringLiteral(" вместе с ") + enumerated(taken);
    return QStringLiteral("Удалить ") + subject + with + u'?';
}

// Asks the question; true when the user agreed.
bool confirm(const QString& question)
{
    return app().prompts().askYesNo(question, QStringLiteral("Удаление")) == Prompts::Answer::Yes;
}

// The keys of the list that find a parcel, each once.
QStringList presentParcels(const mProj& project, const QStringList& parcelKeys)
{
    QStringList keys = foundIn(project.colPolygons, parcelKeys);
    keys.removeDuplicates();
    return keys;
}

// "участок 12", or "участки (2)".
QString parcelsNamed(const mProj& project, const QStringList& parcelKeys)
{
    const QStringList keys = presentParcels(project, parcelKeys);
    if (keys.size() != 1) return QStringLiteral("участки (%1)").arg(keys.size());
    return QStringLiteral("участок ") + TreeNodeText::parcel(*project.colPolygons.Item(keys.first()));
}

// "его угодьями" or "их угодьями" when the parcels have land uses; empty otherwise.
QStringList landUsesTaken(const mProj& project, const QStringList& parcelKeys)
{
    const QStringList keys = presentParcels(project, parcelKeys);
    if (ParcelLandUses::of(project, keys).isEmpty()) return {};
    return {keys.size() == 1 ? QStringLiteral("его угодьями") : QStringLiteral("их угодьями")};
}

// The keys of the list that one of the documents lists.
QStringList listedBy(const QHash<QString, QStringList>& listing, const QStringList& keys, const QSet<QString>& documents)
{
    QStringList listed;
    for (const QString& key : keys) {
        const QStringList listers = listing.value(key);
        if (std::any_of(listers.cbegin(), listers.cend(), [&](const QString& document) { return documents.contains(document); }))
            listed << key;
    }
    return listed;
}

}  // namespace

bool ObjectDeletion::run(mProj& project, const QList<Chosen>& chosen)
{
    const ObjectDeletion deletion(project, chosen);
    if (deletion.isEmpty() || !deletion.confirmed()) return false;
    deletion.apply(project);
    return true;
}

QList<ObjectDeletion::Chosen> ObjectDeletion::asThemselves(const QStringList& keys)
{
    QList<Chosen> chosen;
    chosen.reserve(keys.size());
    for (const QString& key : keys) chosen.append({key, {}});
    return chosen;
}

ObjectDeletion::ObjectDeletion(const mProj& project, const QList<Chosen>& chosen)
    : m_project(project)
    , m_parcelListers(listers(project, &mDocument::LinkPolygon))
    , m_ownerListers(listers(project, &mDocument::LinkOwner))
{
    const QStringList keys = chosenKeys(chosen);
    chooseDocuments(keys);
    chooseParcels(chosen);
    chooseOwners(chosen);
    m_landUses = foundIn(project.colUgodies, keys);
    m_adjacent = foundIn(project.colSmejnik, keys);
    takeWhatOnlyLeavingDocumentsList();
}

void ObjectDeletion::chooseDocuments(const QStringList& keys)
{
    m_documents = foundIn(m_project.colDocuments, keys);
    m_chosenDocuments = keySet(m_documents);
    m_leaving = m_chosenDocuments;
}

// A parcel or owner of that kind that leaves with no chosen document of its own: one that only
// chosen documents list goes with them, as they say.
bool ObjectDeletion::isChosen(const Chosen& object, NodeKind kind, const QHash<QString, QStringList>& listers) const
{
    if (NodeKinds::ofKey(object.key) != kind) return false;
    const bool exists =
        kind == NodeKind::Parcel ? bool(m_project.colPolygons.Item(object.key)) : bool(m_project.colOwners.Item(object.key));
    const QStringList listing = listers.value(object.key);
    return exists && (listing.isEmpty() || !without(listing, m_chosenDocuments).isEmpty());
}

QStringList ObjectDeletion::leftDocuments(const QHash<QString, QStringList>& listers, const Chosen& object) const
{
    const QStringList listing = listers.value(object.key);
    const QStringList left = listing.contains(object.parentKey) ? QStringList{object.parentKey} : listing;
    return without(left, m_chosenDocuments);
}

QStringList ObjectDeletion::staying(const QHash<QString, QStringList>& listers, const QString& key, const QStringList& left) const
{
    return without(without(listers.value(key), m_leaving), keySet(left));
}

// A document the chosen parcels all leave loses its last parcel: it leaves the project.
void ObjectDeletion::chooseParcels(const QList<Chosen>& chosen)
{
    QList<QPair<QString, QStringList>> parcels;  // parcel, the documents it leaves
    QHash<QString, QSet<QString>> leavers;       // document, the chosen parcels leaving it
    for (const Chosen& object : chosen) {
        if (!isChosen(object, NodeKind::Parcel, m_parcelListers)) continue;
        parcels.append({object.key, leftDocuments(m_parcelListers, object)});
        for (const QString& document : parcels.last().second) leavers[document].insert(object.key);
    }
    for (const auto& document : m_project.colDocuments) {
        const QSet<QString> leaving = leavers.value(document->Doc_ID);
        const auto& listed = document->LinkPolygon.keys();
        if (!leaving.isEmpty() && std::all_of(listed.cbegin(), listed.cend(), [&](const QString& key) { return leaving.contains(key); }))
            m_emptied << document->Doc_ID;
    }
    for (const QString& document : m_emptied) m_leaving.insert(document);
    for (const auto& [parcel, left] : parcels) {
        const QStringList stillListing = without(left, m_leaving);
        if (staying(m_parcelListers, parcel, left).isEmpty())
            m_parcels << parcel;
        else if (left.size() > stillListing.size())
            m_parcelsOffEmptied << parcel;
        for (const QString& document : stillListing) m_parcelLinks.append({document, parcel});
    }
}

void ObjectDeletion::chooseOwners(const QList<Chosen>& chosen)
{
    for (const Chosen& object : chosen) {
        if (!isChosen(object, NodeKind::Owner, m_ownerListers)) continue;
        const QStringList left = leftDocuments(m_ownerListers, object);
        if (staying(m_ownerListers, object.key, left).isEmpty())
            m_owners << object.key;
        else
            for (const QString& document : without(left, m_leaving)) m_ownerLinks.append({document, object.key});
    }
}

// Whatever only leaving documents list, and is not chosen itself, goes with them.
void ObjectDeletion::takeWhatOnlyLeavingDocumentsList()
{
    const auto onlyLeaving = [this](const QHash<QString, QStringList>& listing, const QString& key) {
        const QStringList listed = listing.value(key);
        return !listed.isEmpty() && without(listed, m_leaving).isEmpty();
    };
    const QSet<QString> parcels = keySet(m_parcels);
    const QSet<QString> owners = keySet(m_owners);
    for (const auto& parcel : m_project.colPolygons)
        if (!parcels.contains(parcel->Pol_ID) && onlyLeaving(m_parcelListers, parcel->Pol_ID)) m_documentParcels << parcel->Pol_ID;
    for (const auto& owner : m_project.colOwners)
        if (!owners.contains(owner->Vl_ID) && onlyLeaving(m_ownerListers, owner->Vl_ID)) m_documentOwners << owner->Vl_ID;
}

bool ObjectDeletion::isEmpty() const
{
    return m_documents.isEmpty() && m_parcels.isEmpty() && m_owners.isEmpty() && m_landUses.isEmpty()
        && m_adjacent.isEmpty() && m_parcelLinks.isEmpty() && m_ownerLinks.isEmpty() && m_emptied.isEmpty();
}

bool ObjectDeletion::confirmed() const
{
    return confirmDocuments() && confirmParcels();
}

bool ObjectDeletion::confirmDocuments() const
{
    if (m_documents.isEmpty()) return true;
    const bool one = m_documents.size() == 1;
    QStringList taken;
    if (!listedBy(m_parcelListers, m_documentParcels, m_chosenDocuments).isEmpty()) taken << QStringLiteral("участками");
    if (!listedBy(m_ownerListers, m_documentOwners, m_chosenDocuments).isEmpty()) taken << QStringLiteral("владельцами");
    if (!taken.isEmpty()) taken.first().prepend(one ? QStringLiteral("его ") : QStringLiteral("их "));
    const QString subject = one ? TreeNodeText::document(*m_project.colDocuments.Item(m_documents.first()))
                                : QStringLiteral("документы (%1)").arg(m_documents.size());
    return confirm(question(subject, taken));
}

bool ObjectDeletion::confirmParcels() const
{
    const QStringList taken = parcelTakings();
    return taken.isEmpty() || confirm(question(parcelSubject(), taken));
}

// The parcels chosen that leave the project; when none does, those taken off the documents
// they leave without a parcel.
QString ObjectDeletion::parcelSubject() const
{
    if (!m_parcels.isEmpty()) return parcelsNamed(m_project, m_parcels);
    const QString from = m_emptied.size() == 1 ? QStringLiteral(" из документа ") : QStringLiteral(" из документов ");
    return parcelsNamed(m_project, m_parcelsOffEmptied) + from + NamedItems::listed(m_emptied);
}

// The land uses of the parcels that leave, the documents they leave without a parcel and the
// owners only those list.
QStringList ObjectDeletion::parcelTakings() const
{
    QStringList taken = landUsesTaken(m_project, m_parcels);
    if (m_emptied.isEmpty()) return taken;
    taken << documentsNamed(m_emptied);
    const QStringList owners = without(listedBy(m_ownerListers, m_documentOwners, keySet(m_emptied)), m_chosenDocuments);
    if (!owners.isEmpty()) taken << ownersNamed(m_project, owners);
    return taken;
}

void ObjectDeletion::unlinkWhatStays(mProj& project) const
{
    const QSet<QString> parcelsGoing = keySet(m_parcels + m_documentParcels);
    const QSet<QString> ownersGoing = keySet(m_owners + m_documentOwners);
    for (const QString& document : m_documents + m_emptied) {
        const auto leaving = project.colDocuments.Item(document);
        for (const QString& parcel : without(keysIn(leaving->LinkPolygon), parcelsGoing))
            ObjectRemoval::unlinkParcel(project, document, parcel);
        for (const QString& owner : without(keysIn(leaving->LinkOwner), ownersGoing))
            ObjectRemoval::unlinkOwner(project, document, owner);
    }
}

void ObjectDeletion::apply(mProj& project) const
{
    for (const auto& [document, parcel] : m_parcelLinks) ObjectRemoval::unlinkParcel(project, document, parcel);
    for (const auto& [document, owner] : m_ownerLinks) ObjectRemoval::unlinkOwner(project, document, owner);
    unlinkWhatStays(project);
    ObjectRemoval::removeDocuments(project, m_documents + m_emptied);
    ObjectRemoval::removeParcels(project, m_parcels + m_documentParcels);
    ObjectRemoval::removeOwners(project, m_owners + m_documentOwners);
    ObjectRemoval::removeLandUses(project, m_landUses);
    for (const QString& key : m_adjacent) project.colSmejnik.Remove(key);
    project.setIPrModify(true);
}
