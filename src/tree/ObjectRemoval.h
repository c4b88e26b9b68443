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

// Asks before documents are removed, naming one or counting several ("Удалить документы
// (2)?"); true when the removal may go on (always when none of the keys finds a document).
bool confirmDocumentRemoval(const mProj& project, const QStringList& documentKeys);

void removeLandUses(mProj& project, const QStringList& landUseKeys);
void removeOwners(mProj& project, const QStringList& ownerKeys);
void removeDocuments(mProj& project, const QStringList& documentKeys);

}  // namespace ObjectRemoval
