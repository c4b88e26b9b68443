#pragma once

#include <QString>

#include "tree/TreeSelection.h"

class mProj;

// The edit commands of the Edit menu and the tree toolbar on the current project. Each
// does nothing without a current project; each that changes the project marks it
// modified and refreshes the windows that show what changed (EditRefresh).
namespace ProjectEdit {

// --- Tree toolbar; the additions act only in the arrangement by documents ---------------
// A new document; its key, or empty when none was made.
QString AddDoc();
// A new adjacent parcel; its key, or empty when none was made.
QString AddSmej();
// Deletes the objects of the multi-selection, else the selected node's, in any arrangement,
// as ObjectDeletion says: a parcel or owner another document still lists leaves the node's
// document only; whatever goes leaves the project, a document left without a parcel with it,
// so the tree and the next save show the same. A No to a question changes nothing. A
// multi-selection is used up.
void DelSelected(const TreeSelection& selection);
// An adjacent parcel or a land use (within its parcel and in the project's list) one
// place up or down; nothing at the first or last place.
void SmejUp(const TreeSelection& selection);
void SmejDown(const TreeSelection& selection);
void UgodUp(const TreeSelection& selection);
void UgodDown(const TreeSelection& selection);

// --- Edit menu ---------------------------------------------------------------------------
// Links unlinked land uses to parcels and unlinked owners to the documents of parcels by
// the name of the source they came from; a parcel without a document gets a new one.
// Marks the project modified and refreshes the windows only when it linked something.
void DefaultLinks();
// The linking alone, for the imports that refresh and mark the project themselves: whether
// it linked anything.
bool linkDefaults(mProj& project);
// One new land use "Угодье" per parcel, covering the parcel's contour.
void CreateUgodFromUch();
// Copies the attributes of the selected node's object onto every object of its kind; the
// numbers, identifiers and measured values of each object stay its own.
void DublCurRecord(const QString& selectedKey);
// Every object of the kind, deleted as ObjectDeletion deletes it: the documents the parcels
// leave without a parcel and the parcels and owners only the documents list go with them,
// after its questions; a No changes nothing. The kind's keys then start again from 1.
void DelAllOwners();
void DelAllParcels();
void DelAllUgod();
void DelAllDocs();
void RecomputeAreas();
// The parcels get the numbers 1, 2, 3 ... in collection order.
void AutoNumberParcels();

}  // namespace ProjectEdit
