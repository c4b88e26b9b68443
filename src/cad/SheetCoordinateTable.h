#pragma once

#include "platform/drawing/CadPoint.h"

// The table of the plan's point coordinates beside it: lines and single-line texts (height
// 2, "Печатный", centred), growing right and down from the corner; sizes are drawing units.
// One row per point of koorX/koorY (koorCount points): its position, with the line-length
// column the distance to the next point ("0.00", on the seam below the row), the northing
// under "X" and the easting under "Y" (okrCoord). A last point equal to the first gets no
// row of its own. No handler: a failure goes to the caller with what was drawn so far.
namespace mdlAcadFunction {

// On the layer "Таблица координат", left current; the line-length column while
// flagTablCoord_Lenght is on. The callers give the width 62 with lengths and 48 without.
// The corner's z is not used.
void DrawTablKoor(const CadPoint& corner, double width);
// On the current layer, always with lengths.
void DrawTablKoorNano(const CadPoint& corner, double width);

}  // namespace mdlAcadFunction
