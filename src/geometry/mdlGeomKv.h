#pragma once

#include <QStringList>
#include <memory>
#include <span>

#include "geometry/PlanePoint.h"

// Plane measures of contours, the point net, the quarter outline and the clean-up of
// contour key lists. Coordinates are metres: x the easting, y the northing.
class ModelContext;
class mPoint;
class mProj;

namespace mdlGeomKv {

// Area of the closed contour given by eastings x and northings y (the side from the
// last vertex back to the first is always added); never negative. 0 when the arrays
// differ in length.
double PlosadPoly(std::span<const double> x, std::span<const double> y);

// Perimeter of the same closed contour, closing side included. Arrays of different
// length are reported through the context ("Ошибка вычисления периметра") and give 0.
double PerimetrPoly(std::span<const double> x, std::span<const double> y, const ModelContext& context);

// Angle in degrees, 0 <= angle < 360, from the direction c->p counterclockwise to the
// direction c->n. An n at the place of c, or one in the direction of p, gives 0.
double AngleTwoSegments(const PlanePoint& c, const PlanePoint& p, const PlanePoint& n);

// True when (x, y) lies on the segment p1-p2: |A x + B y + C| of the segment's line
// (the distance times the segment length) is below `tolerance`, and the point lies
// inside the segment's box. The ends never count.
bool PrinadlPointOtr(const PlanePoint& p1, const PlanePoint& p2, double x, double y, double tolerance);

// True when (x, y) lies strictly inside the bounding box of the segment; for an exactly
// horizontal or vertical segment, on its line (within 1e-10) strictly between the ends.
bool PointInSegmentBox(const PlanePoint& p1, const PlanePoint& p2, double x, double y);

// Removes a key repeated right after itself and then one closing copy of the first key,
// in place; the other keys keep their order (A B B C A gives A B C, A B A C stays).
void DelDublPointId(QStringList& keys);

// --- On a project: the current one, as the commands pass it; null does nothing ---------

// Area (hectares) and perimeter (metres) of the quarter from its outline, coordinates
// rounded by the coordinate format, both rounded to four decimals. False, with both
// fields unchanged, without a project, with an empty outline or when an outline key
// names no point.
bool CalcKvAreaPerim(mProj* project);

// Every point's neighbour list from all parcels, land uses, their inner contours (closed
// rings) and adjacent parcels (open lines); a point no contour uses gets an empty list.
// Nothing happens without a project or with an empty pool.
void BuildPointNet(mProj* project);
// The same from the parcels' own contours only.
void BuildPointNetPolygons(mProj* project);

// The northernmost point whose neighbour list (as last built) holds another point, the
// first in pool order among equals; null when there is none.
std::shared_ptr<mPoint> FindStartPoint(mProj* project);

// Walks the built net from `start` and, when the walk closes, replaces the quarter
// outline by it and returns true; otherwise the outline stays as it was.
bool TraceKvContour(mProj* project, const std::shared_ptr<mPoint>& start);

// The quarter outline command: a single parcel's key list is cleaned first; the net of
// the parcels is built, the outline traced and every neighbour list released. When no
// closed outline can be traced the previous outline is kept and the user is told
// through the project's context.
void KvOutline(mProj* project);

// Empty the key lists of every parcel, land use, inner contour and adjacent parcel
// (nothing happens with an empty pool), or of the adjacent parcels only. The points and
// the quarter outline stay.
void ClearAllMetric(mProj* project);
void ClearSmejnikMetric(mProj* project);

}  // namespace mdlGeomKv
