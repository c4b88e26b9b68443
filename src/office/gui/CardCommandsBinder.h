#pragma once

class QObject;

// Puts the registration card into the main window when it loads: the hidden item "&Карточка"
// of "&Редактирование" (mnuEditCard) and the hidden toolbar key "kartk" run mdlRegCard's
// EditCard after writing the attribute pane back; Ctrl+K runs it although the item is not
// shown. "Автозамена (MS Word)" of the menu "Данные" (mnuToWord) runs ToWord, the pane
// written back first as well.
namespace CardCommandsBinder {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace CardCommandsBinder
