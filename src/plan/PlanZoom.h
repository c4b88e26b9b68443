#pragma once

#include <optional>
#include <vector>

#include "model/BoundingBox.h"
#include "platform/text/VbNumber.h"

class memObj;

// The arithmetic of the zoom commands of the plan canvas (memObj): the extents they choose
// and the placing of a box in the middle of the view. Extents are world units (metres).
namespace PlanZoom {

// Rounds value to the nearest whole number, halves to even, into target; a value beyond 32
// bits leaves target as it was.
template <typename Target>
void assignNearest(Target& target, double value)
{
    if (const auto rounded = VbNumber::CLng(value)) target = *rounded;
}

struct Extremes {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};

// The least and greatest of each list (of equal length): the first elements start, later
// ones replace them only when strictly smaller or greater. Nothing for empty lists.
std::optional<Extremes> MinMaxXY(const std::vector<double>& xs, const std::vector<double>& ys);
// The extremes of the boxes of the parcels of all open projects. A parcel without points
// does not count, nor does a project whose parcels span less than a whole metre (its
// points near one place, as placeholders at 0 are) while another project shows more:
// either would stretch the view until every real parcel is lost in it. All 0 without
// parcels.
Extremes parcelExtremes();

// The longer side of the box plus a tenth, rounded: at least 0.1 for the zoom to all, at
// least 10 for the zoom to one object.
double allExtent(const Extremes& box);
double figureExtent(const BoundingBox& box);
// The window zoom's extent for a rectangle of dx by dy pixels: its longer side plus a
// tenth, in whole pixels, at the canvas's present scale; at least 0.001.
double windowExtent(const memObj& canvas, double dx, double dy);
// The zoom in by 1.35, down to 0.03, and out by 1.35, within 0.001 .. 5e7 but never
// strictly between 1 and 2.
double inExtent(double extent);
double outExtent(double extent);

// Gives the canvas the extent about a bitmap position, whose world point stays under it,
// and redraws; nothing while the canvas has no view size.
void zoomAbout(memObj& canvas, double x, double y, double extent);
// Sets the extent and moves the origin, which the caller set from the first corner
// (ax, ay), so that the box reaching to the opposite corner (bx, by) comes to the middle
// of the view (to within the origin's rounding to whole units); then the pan offset goes
// to the middle third and the canvas redraws.
void placeBox(memObj& canvas, double extent, double ax, double ay, double bx, double by);

}  // namespace PlanZoom
