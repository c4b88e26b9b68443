#pragma once

#include <QString>

// The sheet's scale list, its world-to-sheet transform and the letters of the adjacency
// boundary points. The plan placement is in PlanPlacement.h, the clearing of an earlier plan
// in SheetClearing.h, the template's text fields in SheetTextFields.h and
// SheetAdjacencyRows.h.
namespace mdlAcadPlanADD {

// Fills scaleList: 0, then the scales 1:100 to 1:20 000 000 in metres per drawing unit,
// in single precision (0.1 holds 0.10000000149011612).
void InitScaleList();
// A value strictly between two entries of scaleList becomes the larger one; a value equal
// to an entry, above the last one, or 0 and below stays.
void SnapScale(double& value);

// World metres to the sheet: x / scale − sheetOffsetX + sheetCentreX, and the same with
// y. A scale of 0 is refused.
double ToSheetX(double x, double scale);
double ToSheetY(double y, double scale);

// Fills smegAlphabet with the thirty Cyrillic capitals "А" to "Я" of the lettering.
void InitLiteri();
// The position (from 1) of the letter among the first 29 letters of the alphabet, compared
// exactly; 1 for any other text, "Я" included (it is not searched).
qint16 LiteraIndex(const QString& letter);

}  // namespace mdlAcadPlanADD
