#pragma once

#include <QString>
#include <functional>

#include "geometry/PlaneGrid.h"

class mPolygon;
class mProj;
class mUgodie;

// The point analysis: points lying on a side of a parcel or land use that does not use
// them, and points closer than 0.01 m to another point. Found points get their error
// mark (mPoint::prznErrB). It runs in one go, without giving the event loop a turn.
namespace mdlTestPoint {

// Receives the two lines of the progress window ("Анализ точек участков",
// "Выполнено - 50%"); both empty when the analysis ends.
using Progress = std::function<void(const QString& title, const QString& done)>;

// The whole analysis of a project (the current one, as the command passes it); the side
// test uses its sensitivity setting Chuvstvit. Returns whether any point was marked (the
// plan then blinks them); when none was, "Ошибки не найдены" is shown through the
// project's context. Nothing happens without a project.
bool TestPoints(mProj* project, const Progress& progress = {});

// Clears the error mark of every point of the project; nothing without one.
void ClearErrPoints(mProj* project);

// Marks the points of its project lying on the sides of one parcel's or land use's
// contour; true when any was marked. A contour with a key that names no point, or one
// without a project, is not tested.
bool TestPolygonPoints(const mPolygon& parcel);
bool TestUgodiePoints(const mUgodie& landUse);

// True when some point of the grid lies at a distance d from (x, y) with 0 < d < 0.01 m;
// points at exactly the same place do not count.
bool NearPointExists(const PlaneGrid& grid, double x, double y);
// The same over the project's pool; false without a project.
bool NearPointExists(const mProj* project, double x, double y);

}  // namespace mdlTestPoint
