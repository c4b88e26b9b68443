#pragma once

#include <span>

#include "geometry/PlanePoint.h"

// Shifting and turning coordinate pairs for the plan's move, rotate and align commands
// and their previews. Angles are degrees; x to the east, y to the north (or device pixels).
class mProj;

namespace mdlGeometry {

void VectorSub(double x, double y, double dx, double dy, double& outX, double& outY);
void VectorAdd(double x, double y, double dx, double dy, double& outX, double& outY);

// Turns the vector (x, y) clockwise by `a` degrees (counterclockwise on a device, whose
// y grows downwards). The angle is single precision, as the commands hand it over.
void RotateXY(double x, double y, float a, double& outX, double& outY);

// Turns (x, y) in place about (cx, cy) counterclockwise by `angle` degrees.
void RotatePoint(double& x, double& y, double angle, double cx, double cy);

// The counterclockwise angle at (x1, y1) from the direction to (x2, y2) to the direction
// to (x3, y3), in degrees, 0 <= angle < 360; 0 when either point lies on (x1, y1).
double AngleThreePoints(double x1, double y1, double x2, double y2, double x3, double y3);

// Shifts every point by (dx, dy), then turns it about (cx, cy) by RotateXY(angle):
// callers pass minus the counterclockwise angle they want. No scaling.
void TransformPoints(std::span<PlanePoint> points, double dy, double dx, double angle, double cx, double cy);

// The same for every point of the project's pool; the project is marked modified, also
// when its pool is empty.
void TransformProj(mProj& proj, double dy, double dx, double angle, double cx, double cy);

}  // namespace mdlGeometry
