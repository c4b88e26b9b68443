#pragma once

// The main window's command "в AutoCad/nanoCad" (menu "Экспортировать", toolbar button
// "exporta").
namespace AcadExportCommand {

// Attaches to the CAD with a drawing open, else opens nanoCAD's new drawing, and exports
// every open project into it; with neither, "AutoCad или nanoCad не найден".
void mnuAcadexp_Click();

}  // namespace AcadExportCommand
