#pragma once

#include <QString>

#include "platform/drawing/CadPoint.h"

// The parcel contour of a sheet and the contours of its land uses and restrictions: sides
// cut back by RadiusA at the point circles, restriction sides that lie on the parcel left
// out. The late-bound forms draw on acadDoc and keep acadEnt, the Nano forms on nanoDoc and
// keep nanoEnt. Vertex numbers count from 1 in koorUgX/koorUgY, which hold the same contour
// as koorX/koorY while a land use or restriction is drawn.
namespace mdlAcadFunction {

// Draws the side a–b, each end first moved RadiusA toward the other (a side shorter than
// twice that runs backwards); a and b hold the moved ends afterwards.
void AddLineCut(CadPoint& a, CadPoint& b);
void AddLineCutNano(CadPoint& a, CadPoint& b);
// A side of a land use or restriction, its ends vertices p and q: a side of the parcel
// itself is not drawn; an end on the parcel contour is cut back, another end is not. The
// Nano form leaves out every side whose two ends lie on the parcel, sides or not.
void AddLineCutObmeg(CadPoint& a, CadPoint& b, int p, int q);
void AddLineCutObmegNano(CadPoint& a, CadPoint& b, int p, int q);
// Vertex p is a parcel vertex; vertices p and q are the ends of one parcel side (either
// direction). Compared as okrCoord writes the coordinates.
bool IsContourPoint(int p);
bool IsContourSide(int p, int q);

// The parcel contour in koorX/koorY: a circle on "Пункт" (lineweight 0.15 mm) at every
// vertex and a cut-back side on "Контур" to the next, the closing side included. Fixes
// sheetOffsetX/Y from the plan extents first. Clears flagCadError; a failure (a planScale
// of 0 among them) shows "Ошибка при построении контура" and sets it; what was drawn stays.
void DrawKontur();
// The same without the linetype "Default" and without a handler: a failure goes to the
// caller and the flag is not touched.
void DrawKonturNano();
// The land use or restriction in koorX/koorY on layerUgKontur, sides by the rule of
// AddLineCutObmeg and no circles; kind "Ограничение" is also hatched "Ansi31" on
// "Штриховка ограничений" while flagShtrihObmeg is on, its boundary polyline then erased.
// No handler.
void DrawKonturObmeg(const QString& kind);
// On "Контур" with a circle on "Пункт" at every vertex that lies on the parcel, sides by
// the rule of AddLineCutObmegNano; nothing is hatched. No handler.
void DrawKonturObmegNano();

}  // namespace mdlAcadFunction
