#pragma once

class QObject;

// Routes the shapefile items of the File menu's "Импортировать" and "Экспортировать"
// submenus to ShpCommands, and "SHP в IN4" to the converter window, when the main window
// loads.
namespace ShpCommandsBinder {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace ShpCommandsBinder
