#pragma once

class QObject;

// Puts the code dictionaries in place at start: the lookup dictionaries load through
// app().hooks.loadDictionaries, and the main window's hidden item "конверт"
// (mnuconvert) opens the dictionary converter, "Справочники" > "Фирмы" (mnuSpravFirm)
// the register of executor firms.
namespace DictionariesBinder {

// Sets the hook and chains the binding into app().hooks.mainWindowLoaded; call once
// before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace DictionariesBinder
