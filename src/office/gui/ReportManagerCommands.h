#pragma once

class QObject;

// Puts "Выгрузить в шаблон" (menu "Данные", toolbar button "gosakt") into the main window
// when it loads: the report manager shows on its tab "План". The object tree enables the
// command while a parcel is on show.
namespace ReportManagerCommands {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);
// The command itself, over the main window.
void mnuGa_Click(QObject* mainWindow);

}  // namespace ReportManagerCommands
