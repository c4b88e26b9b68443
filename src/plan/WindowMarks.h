#pragma once

#include <QtGlobal>

class QPainter;
class mPoint;
class mPolygon;
class memObj;

// Marks drawn straight onto the canvas's screen image (what the plan window shows), never
// into the back buffer or the model: the next copy of the canvas to the screen
// (memObj::Refresh) wipes them. Positions are bitmap pixels less the pan offset.
namespace PlanMarks {

// The hovered point at a bitmap position: a yellow square 10 pixels wide in a red frame
// 12 pixels wide.
void DrawSel(memObj& canvas, qint32 x, qint32 y);
// A point flagged by the point analysis: a red dot and a red ring whose radius (the
// point's errRadius) runs 20, 19, .. 0, 1, .. 20 one pixel per call.
void DrawErr(mPoint& point, memObj& canvas);

// The move and rotate previews of a parcel, drawn with the window's painter in the mode
// it chose (inverting, so a second drawing wipes the first). The outline drawn is kept in
// the parcel's mDevPts, closed, until its next drawing. A hidden parcel draws nothing.
// Move: every vertex at its bitmap position plus (dx, dy), taken as window pixels.
void DrawMove(mPolygon& parcel, QPainter& window, qint32 dy, qint32 dx);
// Rotate: every vertex turned about (cx, cy) (bitmap pixels) by a whole number of degrees.
void DrawRotate(mPolygon& parcel, QPainter& window, const memObj& canvas, double cx, double cy, qint16 angle);

}  // namespace PlanMarks
