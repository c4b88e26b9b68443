#pragma once

#include <QString>

#include "platform/drawing/CadPoint.h"

// Side lengths and point numbers of the contour in koorX/koorY, and short texts beyond a
// point (the adjacency letters). Texts are horizontal, in the style "Печатный". The Nano
// forms work through nanoDoc and keep nanoEnt; they have no handler.
namespace mdlAcadFunction {

// Labels every side with its length (koorLen receives the lengths; a side that rounds to
// 0.000 m gets no label) on "Промеры", height HeightProm, and with flagNumPoints numbers the
// vertices on "Номер точек", height HeightPoints, on the outward bisector of a clockwise
// contour and to the right of the vertex otherwise. Clears flagCadError; a failure shows
// "Ошибка простановки номеров точек" or "Ошибка простановки промеров линий", by the step
// it met, and sets it; the texts written stay.
void DrawPromery();
// All texts on "Промеры"; numbers centred on their vertex at height 1.8.
void DrawPromeryNano();
// A point number on the current layer, height HeightPoints, beside the vertex in the
// direction (degrees, taken into 0 to 360): at two thirds of a height along it, then
// lowered and aligned by the direction's quarter (left from 315° through 45°, centred above
// and below, right from 135° to 225°). cadPtPolar receives the point before it is lowered.
void AddPointNumber(const QString& number, const CadPoint& vertex, double degrees);
// The label of the side start–end (sheet length, length in metres) beside its middle, on
// the left of the direction of travel; start receives the label's point.
void AddPromer(CadPoint& start, const CadPoint& end, double sheetLength, double length);
void AddPromerNano(CadPoint& start, const CadPoint& end, double sheetLength, double length);
// A centred text beyond the base point in the direction of the angle (radians), the
// offset and the gap chosen by the direction's sector; cadPt1 receives the text's point.
void AddTextOffset(const QString& text, double angle, double height, const CadPoint& base, double offset);
void AddTextOffsetNano(const QString& text, double angle, double height, const CadPoint& base, double offset);

}  // namespace mdlAcadFunction
