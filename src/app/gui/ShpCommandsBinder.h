#pragma once

class QObject;

// Routes the shapefile items of the File menu's "Импортировать" submenu to ShpCommands
// when the main window loads.
namespace ShpCommandsBinder {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace ShpCommandsBinder
