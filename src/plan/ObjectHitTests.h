#pragma once

#include <QPoint>

class mPoint;
class mPolygon;
class mUgodie;

// What the plan asks of model objects under the cursor, at bitmap positions (a mouse
// position plus the canvas's pan offset). They belong to the plan so that the model keeps
// no plan code.
namespace PlanHitTests {

// The hover test: highlights the point (mSelected, which draws its marker and makes it
// the plan's current point) when the cursor comes within a squared distance of 15 pixels,
// and un-highlights it beyond. True only at the moment it highlights. A hidden point is
// tested only while a pick waits for a point (flagPointInput).
bool TestVertex(mPoint& point, QPoint cursor);

// The point test of a parcel or land use at the outline of its last drawing (mDevPts),
// odd-even: inner contours are no holes in it. A hit selects the object, makes its
// project current (through the file list) and makes its node the object tree's only
// selection, which the attribute pane follows. A miss changes nothing. Where the tree has
// no node of the object's key the hit ends after making the project current.
void testPnt(mPolygon& parcel, QPoint cursor);
void testPnt(mUgodie& landUse, QPoint cursor);

}  // namespace PlanHitTests
