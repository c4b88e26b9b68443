#pragma once

class QObject;

// Puts the hidden item "Карточка (автомат)" of the menu "&Редактирование" into the main
// window when it loads: it shows "Печать карточек" modal over the window.
namespace CardAutomatCommands {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace CardAutomatCommands
