#pragma once

// Erasing the plan of an earlier fill from the plan area of a sheet template before the
// sheet is filled again. Each routine selects, inside its template's plan area, only the
// entity types on the layers the plan drawing puts them on, through the program's
// selection set acadSelSet; the template's own frame, texts and tables are never taken.
// The late-bound routines take all the plan drawing makes, the coordinate table whole
// wherever it reaches into the sheet, off the sheet too, so that a sheet filled again
// equals one filled once.
//
// Nothing happens when the drawing has no selection set at all. ClearAreaA4 catches its
// own failure and tells the user; in the others a refused call goes to the caller.
namespace mdlAcadPlanADD {

// "Шаблон 8", late-bound: everything the plan drawing makes wholly inside the plan area,
// and the coordinate table reaching into the sheet, erased together.
void ClearAreaT8();
// "Шаблон 8", nanoCAD: a crossing window; side lengths' lines stay.
void ClearAreaT8Nano();
// "Формат А4(В)", late-bound: AutoCAD takes what the plan area's polygon crosses; nanoCAD
// selects by layer and erases entity by entity. Neither CAD attached: nothing. The table
// goes whole when any of it reaches into the sheet (0, 0)–(210, 297); on A3 (0, 0)–(420, 297).
void ClearAreaA4();
// "Формат А4(В)", nanoCAD: a crossing window over the upper part of the sheet.
void ClearAreaA4Nano();
// "Формат А3(Г)", late-bound: AutoCAD a crossing polygon, erased together; nanoCAD a
// crossing window. Neither CAD attached: nothing.
void ClearAreaA3();
// "Формат А3(Г)", nanoCAD: a crossing window; side lengths' lines stay.
void ClearAreaA3Nano();

}  // namespace mdlAcadPlanADD
