#pragma once

#include <QPoint>

class memObj;

// The selection commands of the plan canvas (memObj::cmndSelDil, memObj::SelPnt), over all
// open projects; positions are bitmap pixels. Both end with a redraw.
namespace PlanSelection {

// Deselects what is selected, then selects every parcel (whatever layers are shown) with
// a vertex strictly inside the rectangle, its corners taken to whole world units. Land
// uses, adjacent parcels and inner contours are never selected by it.
void parcelsInRectangle(memObj& canvas, float vwX1, float vwX2, float vwY1, float vwY2);

// Empties the selection; in each open project, in list order, deselects the land uses and
// the parcels of the layers shown and lets each of them test the position, land uses
// first (PlanHitTests::testPnt): every object there is selected, and the tree ends on the
// last one hit. Then the base records are looked up there.
void atPoint(memObj& canvas, QPoint XYreal);

}  // namespace PlanSelection
