#pragma once

// The fillers of the state act's sheet templates. Each erases the plan of an earlier fill,
// has the plan of every parcel of the act's owner drawn, and rewrites the template's
// single-line texts by their field codes (the Z of the insertion point); texts of other
// codes, and every other entity, stay as they are. Fields left on "Шаблон" vanish with that
// layer, which is off after a fill. None saves the drawing.
//
// The late-bound fillers work through the attached CAD's references and pass over a text
// whose filling fails; the Nano twins are the batch's on nanoCAD's typed document, where any
// failure goes to the caller.
namespace mdlGAkt {

// "Формат А4(В)": a failure before the texts is told as "Ошибка загрузки данных в шаблон";
// a plan step that failed ends the fill with the plan as far as it came.
void EditShablonA4();
void EditShablonA4Nano();
// "Формат А3(Г)": a failure before the texts ends the fill silently.
void EditShablonA3();
void EditShablonA3Nano();
// "Шаблон 8": up to five cadastral numbers, the owner's name, address and tax number.
void EditShablon8();
void EditShablon8Nano();

}  // namespace mdlGAkt
