#pragma once

#include <optional>

#include "model/BoundingBox.h"

class ContourObject;
class mPolygon;
class mProj;
class mUgodie;
class mVnutrKontur;

// The boxes and centres of model objects in world metres, as the plan and the base search
// ask for them. They belong to the plan so that the model keeps no plan code; the model
// only holds the last results (ContourObject::mBox, mProj::mBox).
//
// A box is recomputed from the contour's points in contour order, each looked up by key
// in its project's pool: the first point starts the extremes, later ones replace them when
// strictly beyond. A contour without points keeps the box it had (all 0 at first). Where a
// key names no point (or the contour has no project) the box stays as it was and, for a
// parcel, a land use and the project, the user is told so; every routine then goes on with
// the old box. A found box is also left in app().extMinX .. extMaxY.
namespace PlanExtents {

void CalcBoundingBox(mPolygon& parcel);
void CalcBoundingBox(mUgodie& landUse);
void CalcBoundingBox(mVnutrKontur& contour);
void CalcBoundingBox(mProj& project);

// The box after recomputing it.
BoundingBox GetBoundingBox(mPolygon& parcel);
BoundingBox GetBoundingBox(mUgodie& landUse);
BoundingBox GetBoundingBox(mVnutrKontur& contour);
BoundingBox GetBoundingBox(mProj& project);
// The box of an object that has one (a parcel, a land use, an inner contour); nothing for
// any other.
std::optional<BoundingBox> boxOf(ContourObject& figure);

// The centre of the box after recomputing it (not the mean of the points); the object's
// geometry counts as seen (flagMod cleared).
void getCenterKoord(mPolygon& parcel, double& x, double& y);
void getCenterKoord(mUgodie& landUse, double& x, double& y);

}  // namespace PlanExtents
