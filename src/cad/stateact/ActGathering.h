#include "cad/stateact/GAktState.h"
#pragma once

#include <QString>
#include <QStringList>

class mProj;

// The gathering of a project for the state act and for the split per document: one column
// per document (its first parcel, named after its first owner), then one per adjacent
// parcel, into gakt() and app().sheet. Every gathering starts empty.
namespace mdlGAkt {

enum class GatherScope {
    // The state act's: also the areas, the cadastral numbers and the current objects.
    Act,
    // The split's: the names, the numbers and the contours only.
    Split,
};

// The documents a gathering had to leave without a contour or without a name: they keep
// their columns, empty, so the others keep their positions.
struct GatherOutcome {
    QStringList withoutParcel;
    QStringList withoutOwner;

    bool complete() const { return withoutParcel.isEmpty() && withoutOwner.isEmpty(); }
    // The message naming them; empty when the gathering was complete.
    QString report() const;
};

// Gathers the project. Its contours lose repeated point keys in the model (DelDublPointId);
// the coordinates are rounded by the coordinate format and the documents' contours made
// clockwise; a key naming no point is passed over.
GatherOutcome GatherContours(mProj& project, GatherScope scope);

// The hidden command "Загрузить все участки", and the first step of the state acts: gathers
// the current project (nothing happens without one) and names, in a message, the
// documents left empty.
void LoadAllUchastki();

}  // namespace mdlGAkt
