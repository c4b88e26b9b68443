#pragma once

class QObject;

// Puts the Excel table commands into the main window when it loads: "Создать таблицу",
// "Читать данные из Excel", "Читать данные из Excel (режим обновления)" and "Записать
// данные в Excel" of the menu "Данные", all on the one LoadExcel of app().ioFiles, and the
// toolbar's land-use list "VedUgod", and the owner navigator's two Excel buttons (hooks
// readOwnersFromExcel, writeOwnersToExcel). The report manager's catalogue in Excel is its
// hook makeKatalog.
namespace ExcelCommands {

// Chains the binding into app().hooks.mainWindowLoaded; call once before the window loads.
void install();
// Binds an already loaded main window.
void bind(QObject* mainWindow);

}  // namespace ExcelCommands
