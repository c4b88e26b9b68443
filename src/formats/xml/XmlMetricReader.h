#pragma once

class XmlReadContext;

// The metric steps of reading an XML exchange file: the point pool, the control
// points, the polyline index and the parcel's outer and inner contours.
namespace XmlMetricReader {

// Every "Point" of the document becomes a pool point under the text of its "UIDP"
// (also its p_Id and, as a number, its xml_ID); the file's "X" is the northing and "Y"
// the easting. Of several points with one UIDP the first stays; a point without UIDP
// is passed over.
void ReadPoints(XmlReadContext& ctx);
// The points named by the children of the first "ControlPoint" are control points;
// a name that is no point marks nothing.
void MarkControlPoints(XmlReadContext& ctx);
// Every "PL" of the document into the polyline index under its "ULID"; the first of a
// repeated ULID stays, a PL without ULID is left out.
void IndexPolylines(XmlReadContext& ctx);
// The boundary lines the model draws no contour from (a neighbour's further boundaries
// and conflicts, the further pieces of an outline, the zone's and the quarter's outlines)
// are kept with the pool keys of the points they run through (mProj::keptLines), so that a
// save names the same points whatever numbers it gives them. Every line of the zone's and
// the quarter's outlines, the parcel's block
// and every lease, sublease, restriction and neighbour block the reader reads outside it
// (a further parcel's), first boundary or further, is judged alike: one the file cannot place
// (XmlBoundaryLines::unplaced, or a point the file lacks) is marked with its block and
// why, so that a save that numbers the lines anew never lets it name another line. A
// kept one is told at once; a contour's is told where the contour is read, with what was
// read from it. Runs before the contours are read.
void KeepLines(XmlReadContext& ctx);
// The parcel's outer contour (also the quarter outline) with its perimeter, and each
// "Boundary" of its "Internals" as an inner contour with its area and perimeter. Only
// the parcel's own boundaries are read; flagSegments is set when its outer boundary
// has other than exactly one line.
void ReadParcelContours(XmlReadContext& ctx);

}  // namespace XmlMetricReader
