#pragma once

class QObject;

// Puts the check runs into the main window when it loads: "Поиск ошибок (in4)" and
// "Поиск ошибок (XML)" of the Data menu and the toolbar, and the IN4 run that a save
// makes first when the settings ask for it.
namespace CheckCommands {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

// The runs: each writes the attribute panel back, shows the findings window, empties the
// store and lists every finding of the current project at the end; nothing without a
// current project or a client area.
void runIn4();
void runXml();

}  // namespace CheckCommands
