#pragma once

#include <QString>

// The parcel navigator's coordinate-catalogue operations on the current project, through
// the catalogue loader and writer of app().ioFiles with the program's dialogs (ZvkAppShell).
// Those that change the project mark it modified and rebuild the object tree; the navigator
// rebuilds its own nodes. Without a current project only LoadZvk shows its dialog (and
// loads nothing); the others do nothing.
namespace ParcelCatalogue {

// Every catalogue file of a folder (group) or one file, as new parcels and land uses; the
// land uses are then linked to their parcels by name and the windows refreshed, the plan
// fitted to all data. False when the user gave up or nothing could be read.
bool LoadZvk(bool group);
// Every parcel and its land uses into a folder.
void WriteCollZvk();

// The contour of the parcel (or land use) under the navigator's node key replaced from a
// file and measured; a key that finds none still shows the dialog and changes nothing.
void ReloadMetrPol(const QString& nodeKey);
void ReloadMetrUg(const QString& nodeKey);
// The contour of the parcel (land use) under a key containing "P" ("U") written to a file.
void WriteMetrPol(const QString& nodeKey);
void WriteMetrUg(const QString& nodeKey);

// A land use of the node's parcel (the node itself when its key contains "P", its parent
// when it contains "U") loaded from a file; once it is loaded, the parcel's land uses without
// a number get their place (CI_IdUg, LC_NomBudKv) and the last one, the land use loaded, is
// measured. A cancel, or a file refused, changes nothing. The parcel's key, or empty when
// there is no such parcel.
QString LoadUg(const QString& nodeKey, const QString& parentKey);

}  // namespace ParcelCatalogue
