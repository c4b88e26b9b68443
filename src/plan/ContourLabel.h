#pragma once

class QColor;
class PlanDrawContext;
class mPolygon;
class mUgodie;

// The labels of selected parcels and land uses, centred on the centre of the contour's box
// in the plan's font. The centre is computed at the first label and again whenever the
// contour's flagMod says its geometry changed; otherwise the label stays where it was.
namespace ContourLabel {

// Two lines: the parcel number 10 pixels below the centre and, above it, the name of the
// first owner of the parcel's document (left out when there is none).
void draw(mPolygon& parcel, const QColor& colour, PlanDrawContext& context);
// One line: the number, then the form 6-zem code in brackets.
void draw(mUgodie& landUse, const QColor& colour, PlanDrawContext& context);

}  // namespace ContourLabel
