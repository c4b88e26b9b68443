#pragma once

class PlanDrawContext;
class mPoint;
class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;
class mVnutrKontur;

// The model objects drawn into the plan's back buffer during a redraw, each at the bitmap
// positions (xyPak) the canvas gave its points just before; the contours are those of the
// project being drawn (PlanDrawContext::project). They belong to the plan so that the
// model keeps no plan code. A key that names no point is left out of its outline and the
// drawing goes on; an object whose box misses the bitmap is not painted, and a parcel or
// land use then keeps no outline, so a click never finds one from an earlier view.
namespace PlanObjects {

// The vertex marker of a visible point (a 6-pixel square, red when grabbed for a move),
// with its name when the point-name layer is on.
void DrawPnt(mPoint& point, PlanDrawContext& context);
// A visible parcel or land use: its outline (kept in mDevPts for the point test) filled
// solid in the selection colour when selected, else hatched when mFilling, else solid in
// the background colour; then its inner contours; then, when selected, its label. Land
// uses take the colours of the layer being drawn (PlanDrawContext::useLandUseColours).
void Draw(mPolygon& parcel, PlanDrawContext& context);
void Draw(mUgodie& landUse, PlanDrawContext& context);
// Starts bringing into the cache the fields of a parcel or land use that its Draw reads
// first, for a Draw a little later.
void Prefetch(const mPolygon& parcel);
void Prefetch(const mUgodie& landUse);
// An adjacent parcel: an open line 2 pixels wide in its mColor.
void Draw(mSmejnik& adjacent, PlanDrawContext& context);
// An inner contour over its holder's fill: its colorZ outline, a red cross-hatch inside;
// its points are those of its holder's project.
void DrawHole(mVnutrKontur& contour, const mProj& project, PlanDrawContext& context);
// The quarter outline, closed, 4 pixels wide; the outline is then selected (its points
// show). A key that names no point leaves the outline undrawn and unselected.
void DrawKvartal(mProj& project, PlanDrawContext& context);

}  // namespace PlanObjects
