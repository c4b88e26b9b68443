#pragma once

#include <QStringList>

class mProj;

// The metric saved edge by edge (setting prznOtr): every distinct directed edge of the
// project's contours becomes one segment in mProj::colSegmentsAll, written as a
// two-point "PL" under "Polyline" (XmlSegmentLines).
namespace XmlSegments {

// Empties colSegmentsAll and cuts every contour in the order the polylines would be
// written: parcels with their inner contours, land uses of every kind with theirs,
// adjacent parcels. Needs the point list of this save (xml_ID) written first.
void CreateSegmentsForProj(mProj& project);

// Adds the new directed edges between consecutive keys; an edge already held keeps
// its first ULID. No edge is added from the last key back to the first.
void CollPointToSegment(mProj& project, const QStringList& keys);

}  // namespace XmlSegments
