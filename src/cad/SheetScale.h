#pragma once

// The plan's extents and scale.
namespace mdlAcadFunction {

// planMinX to planMaxY from the first koorCount vertices of koorX/koorY; an empty contour
// is refused (std::out_of_range) and goes to the caller.
void GetExtents();
// Computes the extents and, when planScale is 0 or the setting flagScaleAuto is on, the
// scale that fits them into sheetField, snapped up to the scale list (1 when the plan has
// no size); an earlier scale is snapped and kept otherwise. Then hides the wait window and,
// outside a batch (flagAllGAkt), brings the CAD to the front and offers the scale's
// denominator; an answer that is not empty sets planScale to its leading number / 1000,
// not snapped. Clears flagCadError; any failure (a sheetField of 0 among them) shows
// "Ошибка определения масштаба", sets the flag and leaves planScale as it then stood.
void DefineScale();

}  // namespace mdlAcadFunction
