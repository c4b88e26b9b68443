#pragma once

// Where the parcel plan goes on the sheet: the template open in the CAD is known by the
// name of one of its layers, which fixes the sheet point of the plan's centre and the side
// of its square field; with binding to a template off (the setting SnapPlan) the user picks
// the point and the field is 120. The results go to sheetCentreX, sheetCentreY and
// sheetField, which a failure leaves as they were.
namespace mdlAcadPlanADD {

// Late-bound, on acadDoc and acadUtil. Clears flagCadError; a failure shows its message
// under "Внимание" and sets it.
void DefinePlanCenter();
// nanoCAD, on nanoDoc: the field of "Формат А4(В)" is 133, not 110, and "Шаблон 7" is a
// template. Clears flagCadError and sets it on a failure, as its twin does, so a plan is
// never drawn at the previous sheet's place.
void DefinePlanCenterNano();

}  // namespace mdlAcadPlanADD
