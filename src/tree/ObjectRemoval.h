#pragma once

#include <QString>
#include <QStringList>

class mProj;

// Removing objects from a project so that no object is left naming one that is gone:
// documents drop the keys of removed parcels and owners, parcels the keys of removed
// land uses, and parcels and owners of a removed document are left without a document.
// Keys that find no object are skipped. The removals ask nothing and refresh nothing; the
// questions are asked apart, before them.
namespace ObjectRemoval {

// Removes the parcels together with their land uses (ParcelLandUses::of).
void removeParcels(mProj& project, const QStringList& parcelKeys);

// Asks before parcels that have land uses are removed with them; true when the removal may
// go on (always when none of the parcels has a land use).
bool confirmParcelRemoval(const mProj& project, const QStringList& parcelKeys);

// Removes the land uses; the land uses left in a parcel that lost one are numbered 1, 2, ...
// again in its order.
void removeLandUses(mProj& project, const QStringList& landUseKeys);
void removeOwners(mProj& project, const QStringList& ownerKeys);
void removeDocuments(mProj& project, const QStringList& documentKeys);

// The objects one deletion of the object tree takes, each kind apart: those the keys find
// (the quarter's key and a heading's find none) and, with the documents, the parcels and
// owners they alone list. A file holds a parcel and an owner only under a document, so
// they leave the project with it rather than stay where no save writes them.
struct Chosen {
    QStringList documents;
    // Those chosen themselves; a parcel that goes with its document is not among them.
    QStringList parcels;
    QStringList owners;
    QStringList landUses;
    QStringList adjacent;
    // What the documents alone list.
    QStringList documentParcels;
    QStringList documentOwners;

    bool isEmpty() const;
};
Chosen chosenIn(const mProj& project, const QStringList& keys);

// Asks as the navigators ask: about documents always, naming one or counting several
// ("Удалить документы (2)?") and saying that their parcels and owners go with them; then,
// as confirmParcelRemoval, about the parcels chosen themselves. True when the user agreed
// to every question asked.
bool confirmRemoval(const mProj& project, const Chosen& chosen);

// Removes every object chosen.
void removeChosen(mProj& project, const Chosen& chosen);

}  // namespace ObjectRemoval
