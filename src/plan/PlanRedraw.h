#pragma once

class ContourPoints;
class QImage;
class memObj;

// The body of the plan's redraw (memObj::Redraw): what is painted into the back buffer,
// in this order, lowest first. The bitmap is filled with the background colour; the
// rasters (with the raster layer on) and the base records follow (PlanUnderlays); then
// every open project in the order of the list, a later one over an earlier one: its
// quarter outline, parcels, adjacent parcels, land uses, restrictions, leases and subleases
// (each while its layer is on), and last its point markers.
//
// The adjacent parcels take the three adjacent colours in turn, counting on from one
// project to the next; a project whose last adjacent parcel got the first colour (and that
// has more than one) has that parcel drawn again in the second, so two neighbours at the
// end of a ring never share the first. Before each land-use layer planColors.useCurrent
// takes that layer's colours. Land uses whose kind is none of the four are never drawn.
namespace PlanRedraw {

void drawAll(const memObj& canvas, QImage& buffer, ContourPoints& points);

}  // namespace PlanRedraw
