#pragma once

// The adjacency description of a "Шаблон 8" sheet: thirty template texts, one row each,
// that the state act fills with the neighbour texts it gathered while drawing the owner's
// parcels (smegRowText, numbered on across the parcels; smegLastRow the last row of each).
// A row carries the boundary letters of its stretch before the neighbour's text.
namespace mdlAcadPlanADD {

// Row r (1 to 30) into the current template text: the row's letters and text on the layer
// "Текст", narrowed to 140 units. A row that was not made goes to the layer "Шаблон",
// except that with no neighbours at all row 1 reads "- А  " and the owner's name. The
// late-bound form works on acadEnt, the Nano twin on nanoEnt.
void SetSmegRowT8(int row);
void SetSmegRowT8Nano(int row);
// The same row on the A4(В) and A3(Г) sheets, where every row names both letters of its
// stretch (the thirtieth only when it closes its parcel).
void SetSmegRow(int row);
void SetSmegRowNano(int row);
// The owner's parcel (from 1) that row r belongs to: the first whose last row is r or
// later; 1 past the last parcel's rows.
int RowToUchIndex(int row);

}  // namespace mdlAcadPlanADD
