#pragma once

#include "cad/SheetCad.h"

class CadText;

// The field code tables of the state act's sheets: what a template text of a code receives.
// The text is the form's current entity (acadEnt or nanoEnt); a code the table does not hold
// leaves it untouched.
namespace mdlGAkt {

// "Формат А4(В)" and "Формат А3(Г)": the parcel address, the owner's name forms, the
// cadastral number, scale, description, adjacency rows, total area and the land-use areas.
void FillA4Field(SheetCad::Form form, int code, CadText& text);
// "Шаблон 8": cadastral numbers, the owner's name, address and tax number, total area,
// parcel address, scale and adjacency rows.
void FillT8Field(SheetCad::Form form, int code, CadText& text);

}  // namespace mdlGAkt
