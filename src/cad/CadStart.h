#pragma once

// How every command that draws in a CAD attaches: to AutoCAD with a drawing open first, to
// nanoCAD only when that fails.
namespace CadStart {

// True once one of them is attached; the CAD references are then filled.
bool attachAny();
// "AutoCad или nanoCad не найден", for a command whose attach failed.
void tellNotFound();

}  // namespace CadStart
