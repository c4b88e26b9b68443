#pragma once

#include <QStringList>

#include "geometry/PlanePoint.h"

class cPoints;

// Inserting a picked point into the side of a contour on which it lies.
namespace PointInsertion {

// The point lies on the side a–b: strictly inside the side's box, and its relative
// positions along x and along y differ by less than 0.1 (a band that widens with the
// side's length). On a side parallel to an axis, where one of the two is undefined, it
// must lie strictly between the ends along the side and off it by less than 0.1 of the
// side's length.
bool liesOnSide(PlanePoint a, PlanePoint b, PlanePoint t);

// Inserts the pool point at t (an existing one there, or a new one) after the first
// vertex whose side holds t; the closing side from the last vertex to the first appends
// it. False, and nothing changed, when no side holds t.
bool insert(cPoints& pool, QStringList& contour, PlanePoint t);

}  // namespace PointInsertion
