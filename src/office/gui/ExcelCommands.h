#pragma once

class QObject;

// Puts the Excel table commands into the main window when it loads: "Читать данные из
// Excel" and "Читать данные из Excel (режим обновления)" of the menu "Данные", both on the
// one LoadExcel of app().ioFiles.
namespace ExcelCommands {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace ExcelCommands
