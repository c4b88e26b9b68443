#include "tree/mTreManipulate.h"
#pragma once

class QObject;

// Puts the object tree into the main window when it loads: the tree widget "TreUni" and
// its heading "mainL(2)" are bound to treMan(), the arrangement commands rebuild
// it, and the parcel commands follow the object on show.
namespace TreePane {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds the tree of an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace TreePane
