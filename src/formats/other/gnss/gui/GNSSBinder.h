#pragma once

class QObject;

// Routes the File menu's "Обработка данных GNSS приемника" to the GNSS window when the main
// window loads.
namespace GNSSBinder {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace GNSSBinder
