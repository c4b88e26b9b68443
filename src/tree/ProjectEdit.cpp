/*
 * Each command takes app().curProj and returns at once when there is none. It changes the
 * collections directly or through ObjectDeletion, Linking and mdlDublObj, then calls
 * EditRefresh::changed with the flags of what must be rebuilt; a command that changed nothing
 * skips that call. Deletions pass their keys to ObjectDeletion::run, which asks first, and touch
 * the tree only when it reports a deletion. The moves reorder the project's list and, for land
 * uses, the holding parcel's list, then select the moved node again.
 */
#include "tree/ProjectEdit.h"

#include <QHash>

#include "app/AppState.h"
#include "app/Init.h"
#include "app/ProjectViews.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "tree/EditRefresh.h"
#include "tree/Linking.h"
#include "tree/NodeKind.h"
#include "tree/ObjectDeletion.h"
#include "tree/mTreManipulate.h"
#include "tree/mdlDublObj.h"

namespace ProjectEdit {

namespace {

mProj* project()
{
    return app().curProj.get();
}

bool byDocuments()
{
    // AddDoc and AddSmej add only when the tree mode is 0.
    return app().treeMode == 0;
}

template <class Collection, class Object>
QStringList keysOf(const Collection& collection, QString Object::*keyMember)
{
    QStringList keys;
    keys.reserve(collection.Count());
    for (const auto& element : collection) keys.append((*element).*keyMember);
    return keys;
}

// Every object of the collection deleted as the tree deletes a group of them, after its
// questions; the collection's keys then start again from 1. False when nothing was deleted.
template <class Collection, class Object>
bool deleteAll(mProj& project, Collection& collection, QString Object::*keyMember)
{
    // An empty collection gives no key, so run reports nothing deleted and nothing is cleared; a
    // No leaves the collection as well. Clear runs only after run has deleted.
    if (!ObjectDeletion::run(project, ObjectDeletion::asThemselves(keysOf(collection, keyMember)))) return false;
    collection.Clear();
    return true;
}

// The first parcel of each source name, in collection order.
QHash<QString, std::shared_ptr<mPolygon>> firstParcelBySource(const mProj& project)
{
    QHash<QString, std::shared_ptr<mPolygon>> parcels;
    for (const auto& parcel : project.colPolygons)
        if (!parcels.contains(parcel->FileName)) parcels.insert(parcel->FileName, parcel);
    return parcels;
}

// The document of a linked parcel, or a new one that lists it.
std::shared_ptr<mDocument> documentOf(mProj& project, mPolygon& parcel)
{
    // A parcel marked linked whose LinkDoc finds no document is handled as unlinked and gets a new
    // document, whose key replaces the old one.
    if (parcel.Linked)
        if (auto document = project.colDocuments.Item(parcel.LinkDoc)) return document;
    auto document = project.colDocuments.Add();
    parcel.LinkDoc = document->Doc_ID;
    parcel.Linked = true;
    // The new document lists the parcel, so each names the other.
    document->LinkPolygon.TryAdd(parcel.Pol_ID, parcel.Pol_ID);
    return document;
}

// The parcel whose land-use list holds the land use: the parent node's parcel when it
// does, else the one the land use names.
std::shared_ptr<mPolygon> parcelHolding(const mProj& project, const QString& landUseKey, const QString& parentKey)
{
    // The land use must be in the project, as moveUgodie checks before calling; the parent node's
    // parcel is tried before the one LinkPol names.
    for (const QString& key : {parentKey, project.colUgodies.Item(landUseKey)->LinkPol}) {
        auto parcel = project.colPolygons.Item(key);
        if (parcel && parcel->ColUgodie.Exists(landUseKey)) return parcel;
    }
    return nullptr;
}

// step -1 moves up, +1 down.
void moveSmejnik(const TreeSelection& selection, int step)
{
    mProj* current = project();
    if (!current || NodeKinds::ofKey(selection.key) != NodeKind::Adjacent) return;
    // indexOf gives 0 for a key not in the list; with no neighbour at position + step the node is
    // first (step -1) or last (step +1), and nothing moves.
    const int position = current->colSmejnik.indexOf(selection.key);
    if (position == 0 || !current->colSmejnik.Item(position + step)) return;
    if (step < 0)
        current->colSmejnik.smj_up(selection.key);
    else
        current->colSmejnik.smj_dwn(selection.key);
    // The moved node is selected again after the refresh, so the selection stays on it.
    EditRefresh::changed(EditRefresh::Tree);
    treMan().setSelectedItem(selection.key);
}

void moveUgodie(const TreeSelection& selection, int step)
{
    mProj* current = project();
    if (!current || NodeKinds::ofKey(selection.key) != NodeKind::LandUse || !current->colUgodies.Item(selection.key))
        return;
    const auto parcel = parcelHolding(*current, selection.key, selection.parentKey);
    if (!parcel) return;
    const int position = parcel->ColUgodie.indexOf(selection.key);
    // An empty key at position + step means no neighbour in the parcel's list, so a land use at
    // its parcel's first or last place stays.
    if (parcel->ColUgodie.keyAt(position + step).isEmpty()) return;
    // The parcel's own list moves here and the project's land-use collection just after; the
    // refresh covers the tree and the parcels.
    parcel->ColUgodie.Move(position, position + step);
    if (step < 0)
        current->colUgodies.ug_up(selection.key);
    else
        current->colUgodies.ug_dwn(selection.key);
    EditRefresh::changed(EditRefresh::Tree | EditRefresh::Parcels);
    treMan().setSelectedItem(selection.key);
}

// Copies the source's attributes onto every object of the collection, itself included.
template <class Collection, class Copy>
void copyOntoAll(const Collection& collection, const QString& sourceKey, Copy copy)
{
    const auto source = collection.Item(sourceKey);
    if (!source) return;
    // The source is in the collection too, so it is copied onto itself; a key that finds nothing
    // copies nothing.
    for (const auto& target : collection) copy(*source, *target);
}

void copyDocument(const mDocument& source, mDocument& target)
{
    // Registration numbers name one document each.
    const QString registration = target.FL_RegNomTechDoc;
    const QString blank = target.GA_DocumNaPravo2_SerNomBl;
    const QString actNumber = target.GA_DocumNaPravo4_RegNom;
    // The three numbers are saved before the copy and put back after it.
    mdlDublObj::CopyDocAttr(source, target, false);
    target.FL_RegNomTechDoc = registration;
    target.GA_DocumNaPravo2_SerNomBl = blank;
    target.GA_DocumNaPravo4_RegNom = actNumber;
}

void copyUgodie(const mUgodie& source, mUgodie& target)
{
    // The identifier and the number of a land use are its own.
    const qint16 id = target.CI_IdUg;
    const QString number = target.LC_NomBudKv;
    // CI_IdUg and LC_NomBudKv are restored after the copy, so the numbering within each parcel
    // stays as it was.
    mdlDublObj::CopyUgodieAttr(source, target, false);
    target.CI_IdUg = id;
    target.LC_NomBudKv = number;
}

}  // namespace

QString AddDoc()
{
    mProj* current = project();
    // Empty when there is no project or the tree mode is not 0.
    if (!current || !byDocuments()) return {};
    const QString key = current->colDocuments.Add()->Doc_ID;
    EditRefresh::changed(EditRefresh::Tree);
    return key;
}

QString AddSmej()
{
    mProj* current = project();
    if (!current || !byDocuments()) return {};
    const QString key = current->colSmejnik.Add()->Smj_ID;
    EditRefresh::changed(EditRefresh::Tree);
    return key;
}

void DelSelected(const TreeSelection& selection)
{
    mProj* current = project();
    if (!current) return;
    QList<ObjectDeletion::Chosen> chosen;
    // A multi-selection replaces the single node; each member takes its tree node's parent key,
    // which decides which documents it leaves.
    if (selection.group.isEmpty()) chosen.append({selection.key, selection.parentKey});
    for (const QString& key : selection.group) chosen.append({key, treMan().nodes().parentKey(key)});
    if (!ObjectDeletion::run(*current, chosen)) return;
    // The multi-selection is cleared only after run reported a deletion; a No keeps it.
    if (!selection.group.isEmpty()) treMan().clearSelNodes();
    EditRefresh::changed(EditRefresh::Windows);
}

void SmejUp(const TreeSelection& selection)
{
    moveSmejnik(selection, -1);
}

void SmejDown(const TreeSelection& selection)
{
    moveSmejnik(selection, +1);
}

void UgodUp(const TreeSelection& selection)
{
    moveUgodie(selection, -1);
}

void UgodDown(const TreeSelection& selection)
{
    moveUgodie(selection, +1);
}

bool linkDefaults(mProj& project)
{
    const auto parcels = firstParcelBySource(project);
    bool linked = false;
    for (const auto& landUse : project.colUgodies) {
        if (landUse->Linked) continue;
        // A land use whose LinkedFileName matches no parcel's FileName stays unlinked.
        const auto parcel = parcels.value(landUse->LinkedFileName);
        if (!parcel) continue;
        parcel->ColUgodie.TryAdd(landUse->Ug_ID, landUse->Ug_ID);
        landUse->LinkPol = parcel->Pol_ID;
        // Both flags are set together; linked records that at least one object was joined.
        landUse->Linked = linked = true;
    }
    for (const auto& owner : project.colOwners) {
        if (owner->Linked) continue;
        const auto parcel = parcels.value(owner->LinkedFileName);
        if (!parcel) continue;
        // documentOf may add a new document, so linking an owner can also bring a document into
        // the project.
        const auto document = documentOf(project, *parcel);
        Linking::linkOwner(project, document->Doc_ID, owner->Vl_ID);
        linked = true;
    }
    return linked;
}

void DefaultLinks()
{
    mProj* current = project();
    // A run that links nothing leaves the project as its file holds it: the close need not ask.
    if (current && linkDefaults(*current)) EditRefresh::changed(EditRefresh::Windows);
}

void CreateUgodFromUch()
{
    mProj* current = project();
    if (!current) return;
    for (const auto& parcel : current->colPolygons) {
        // Every parcel gets one each run, even one that already has land uses; the land use copies
        // the parcel's contour, is measured, and goes to the end of the parcel's list.
        const auto landUse = current->colUgodies.Add();
        landUse->StrOpis = mUgodie::kLandUse;
        landUse->Linked = true;
        landUse->LinkPol = parcel->Pol_ID;
        landUse->ColMetric.append(parcel->ColMetric);
        landUse->mFilling = Init::GetFillPolygons();
        landUse->mVisible = true;
        ContourMeasure::ComputeSq(current, nullptr, landUse.get());
        parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
    }
    EditRefresh::changed(EditRefresh::Windows);
}

void DublCurRecord(const QString& selectedKey)
{
    mProj* current = project();
    if (!current) return;
    // Adjacent parcels, the quarter and unknown keys return without marking the project changed.
    switch (NodeKinds::ofKey(selectedKey)) {
    case NodeKind::Parcel:
        copyOntoAll(current->colPolygons, selectedKey,
                    [](const mPolygon& source, mPolygon& target) { mdlDublObj::CopyPolygonAttr(source, target, false); });
        break;
    case NodeKind::Owner:
        copyOntoAll(current->colOwners, selectedKey,
                    [](const mOwner& source, mOwner& target) { mdlDublObj::CopyOwnerAttr(source, target, false); });
        break;
    case NodeKind::Document: copyOntoAll(current->colDocuments, selectedKey, copyDocument); break;
    case NodeKind::LandUse: copyOntoAll(current->colUgodies, selectedKey, copyUgodie); break;
    default: return;
    }
    EditRefresh::changed(0);
}

void DelAllOwners()
{
    mProj* current = project();
    if (!current || !deleteAll(*current, current->colOwners, &mOwner::Vl_ID)) return;
    // Flags differ by kind: owners refresh the tree and Owners, land uses the tree and Parcels
    // with a plan refit, parcels every window with a refit, documents every window.
    EditRefresh::changed(EditRefresh::Tree | EditRefresh::Owners);
}

void DelAllParcels()
{
    mProj* current = project();
    if (!current || !deleteAll(*current, current->colPolygons, &mPolygon::Pol_ID)) return;
    EditRefresh::changed(EditRefresh::Windows | EditRefresh::PlanZoomAll);
}

void DelAllUgod()
{
    mProj* current = project();
    if (!current || !deleteAll(*current, current->colUgodies, &mUgodie::Ug_ID)) return;
    EditRefresh::changed(EditRefresh::Tree | EditRefresh::Parcels | EditRefresh::PlanZoomAll);
}

void DelAllDocs()
{
    mProj* current = project();
    if (!current || !deleteAll(*current, current->colDocuments, &mDocument::Doc_ID)) return;
    EditRefresh::changed(EditRefresh::Windows);
}

// The object on show is read again afterwards, so its editor shows the new measures rather
// than the ones it read before.
void RecomputeAreas()
{
    mProj* current = project();
    if (!current) return;
    // Parcels are measured before land uses; each ComputeSq call gets the object in its kind's
    // slot and null in the other.
    for (const auto& parcel : current->colPolygons) ContourMeasure::ComputeSq(current, parcel.get(), nullptr);
    for (const auto& landUse : current->colUgodies) ContourMeasure::ComputeSq(current, nullptr, landUse.get());
    ProjectViews::writeBack();
    EditRefresh::changed(EditRefresh::Plan);
}

void AutoNumberParcels()
{
    mProj* current = project();
    if (!current) return;
    int number = 0;
    // The numbers are written as text from 1 in collection order, overwriting any number a parcel
    // had.
    for (const auto& parcel : current->colPolygons) parcel->SC_NomUch = QString::number(++number);
    EditRefresh::changed(EditRefresh::Tree | EditRefresh::Parcels | EditRefresh::Plan);
}

}  // namespace ProjectEdit
