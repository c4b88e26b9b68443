#pragma once

#include <QString>
#include <functional>

// The commands on the base of exchange files as a whole and on the current project's place
// in it. They keep nothing of their own: they work on the current project, the settings and
// the shared base manager and record sets of the application state, and reach the base
// manager window and the plan through the shell hooks (showBaseManager, redrawPlan).
namespace mdlBaseRefr {

// Writes the current project to its file and stores that file in the base: again under
// the project's id when it came from the base, else as a new record; the project takes the
// id stored. A project whose KOATUU code is not ten characters (blanks left out) or that
// holds other than one parcel is refused. A failed write stops before the store; a failed
// store is said. A file written counts as the project saved, as after File > Save.
void SaveProjToBase();

// The records whose boxes meet the current project's extent replace those of both shared
// sets; the plan is redrawn and the base manager shown.
void SearchBaseByExtent();

// The records whose texts of the kind (0 general, 1 owner, 2 executor, 3 executor firm,
// 4 parcel address, 5 cadastral number, whose colons do not count) hold the text replace
// those of both shared sets; the base manager is shown and the plan redrawn. progress gets
// the percentage of the hits read after each one (the base manager's progress bar).
void SearchBase(const QString& text, qint16 kind, const std::function<void(float percent)>& progress = {});

// After the user confirms, moves the current project's file into "fordelited" beside the
// base (under the first free name) and deletes its record; the project stays open. When
// the record cannot be deleted the file goes back and the user is told.
void DelProjFromBase();

// Shows the base manager window and refills its list.
void ShowBaseManager();

// Makes "arkhin4.mdb" in a folder the user chooses (an existing file there is never
// overwritten) and makes it the base.
void CreateBase();

// The base path test of the shell (DopFunction::CheckPathBase with the base manager's
// check): on success the base folder is rebuilt and handed to the base manager, and the
// status bar refreshed. The default base is made on first use.
bool CheckPathBase();

}  // namespace mdlBaseRefr
