#pragma once

class QObject;

// Puts the base of exchange files into the main window: the base path test of the start
// procedure, the base toolbar's search by extent, save and delete, and the "База" menu's
// "Создать" and "Заполнить базу". "Подключить" and "Отключить" keep no action.
namespace BaseCommands {

// Sets the base path hook (unless one is set) and chains the binding into app().hooks.mainWindowLoaded; call
// once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace BaseCommands
