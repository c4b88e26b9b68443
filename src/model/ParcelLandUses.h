#pragma once

#include <QStringList>

class mProj;

namespace ParcelLandUses {

// The land uses that belong to the parcels: those their lists name and those that name
// one of them as their parcel; in the order of the project's land uses.
QStringList of(const mProj& project, const QStringList& parcelKeys);

}  // namespace ParcelLandUses
