#pragma once

class QObject;

// Puts the attribute panel into the main window when it loads, before the object tree is
// bound: the panel (mdlSemantics) is made in the window's pane, becomes the tree's
// AttributePanel and is built (LoadSemForms with the quarter editor); the shell's hooks
// write back, clear and follow the busy state through it, and the pane modes
// "Связи" / "Ввод Данных" hide and show it.
namespace SemanticsBinder {

// Chains the binding into app().hooks.mainWindowLoaded; call before the tree's install.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace SemanticsBinder
