#pragma once

class QObject;

// Gives the program its CAD workspace when the main window loads: the window over the
// application's CAD host, answering the drawings' questions, with the main window kept busy
// while one waits; and routes the command "в AutoCad/nanoCad" to the export and the hidden
// "Загрузить все участки" to the state act's gathering.
namespace CadWorkspaceBinder {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window; the workspace lives as long as it does.
void bind(QObject* mainWindow);

}  // namespace CadWorkspaceBinder
