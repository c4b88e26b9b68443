#pragma once

#include "cad/SheetCad.h"

// The inner contours (enclaves) of the act's parcel (gaPolygon) on its plan, each with its
// area, at the plan's scale and place; vertices rounded to okrCoord. A failure goes to the
// caller with what was drawn.
namespace mdlGAkt {

// Late-bound: sides on "Контур вкрапленных", a repeat of a contour's first vertex dropped,
// area on "Площадь вкрапленных". With flagNumPointsVnutr on, each vertex is numbered on
// "Номер точек вкрапленных" on from koorCount, outside the contour, and appended to
// koorX/koorY, so the coordinate table lists it after the boundary.
// Typed (Nano): every stored vertex joined to the next on "Контур", nothing numbered, the
// area on "Промеры".
void DrawInnerContours(SheetCad::Form form);

}  // namespace mdlGAkt
