#pragma once

class QObject;

// Puts the project editing into the main window when it loads: the edit commands of the
// Edit menu and the tree toolbar, the drop target of the object tree, and the parcel and
// owner navigators that the links mode shows stacked at the top left of the client area.
namespace EditCommands {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace EditCommands
