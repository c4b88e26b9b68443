#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class mProj;

// Removing objects from a project so that no object is left naming one that is gone:
// documents drop the keys of removed parcels and owners, parcels the keys of removed
// land uses, and parcels and owners of a removed document are left without a document.
// Keys that find no object are skipped. The removals ask nothing and refresh nothing; the
// commands delete through ObjectDeletion, which decides what goes and asks first.
namespace ObjectRemoval {

// The keys as a set, for looking them up.
QSet<QString> keySet(const QStringList& keys);

// Removes the parcels together with their land uses (ParcelLandUses::of).
void removeParcels(mProj& project, const QStringList& parcelKeys);

// Removes the land uses; the land uses left in a parcel that lost one are numbered 1, 2, ...
// again in its order.
void removeLandUses(mProj& project, const QStringList& landUseKeys);
void removeOwners(mProj& project, const QStringList& ownerKeys);
void removeDocuments(mProj& project, const QStringList& documentKeys);

// Takes the object off the document's list (LinkPolygon or LinkOwner); an object that named
// that document as its own names the first document still listing it, or none.
void unlinkParcel(mProj& project, const QString& documentKey, const QString& parcelKey);
void unlinkOwner(mProj& project, const QString& documentKey, const QString& ownerKey);

}  // namespace ObjectRemoval
