#pragma once

#include <functional>

#include "geometry/PlanePoint.h"

class mPolygon;
class mProj;

// The model side of the plan's move, rotate and align commands: a parcel or a whole project
// taken to new positions by a map of points, and the project marked modified.
namespace ContourTransform {

using PointMap = std::function<PlanePoint(PlanePoint)>;

// A shift by (dx, dy).
PointMap shift(double dx, double dy);
// A counterclockwise turn by `angle` degrees about the centre, vertex by vertex as a
// parcel is turned.
PointMap turnAbout(double angle, PlanePoint centre);
// The same turn as a whole project takes it: the angle handed over in single precision.
PointMap turnProject(double angle, PlanePoint centre);

// Rebuilds the parcel's contour, its inner contours and its land uses (with theirs) from
// moved copies of their points. Each moved vertex goes through the pool's Add, so it joins
// a point already lying there or becomes a new one; vertices shared with neighbours are
// thereby separated from them, and the old points no contour uses any more leave the pool.
// Adjacent parcels stay. Nothing without a project.
void moveParcel(mPolygon& parcel, const PointMap& map);
// Moves every point of the project's pool in place, so keys stay; the points no contour
// uses leave the pool. The parcel, when given, is told its contour changed.
void moveProject(mProj& project, const PointMap& map, mPolygon* parcel);
// Shifts and turns the whole project so that s1 lands on t1 and s2 on the ray from t1
// through t2, at its old distance from s1; keys stay.
void alignProject(mProj& project, PlanePoint s1, PlanePoint s2, PlanePoint t1, PlanePoint t2);

}  // namespace ContourTransform
