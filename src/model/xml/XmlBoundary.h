#pragma once

#include "platform/xml/XmlDoc.h"

class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;

// The boundary references of a block: lines naming the polylines (or, with the setting
// prznOtr, the segments) written earlier in the same save.
namespace XmlBoundary {

// Parcel and land use: "Boundary" (Lines, Closed) appended to refParent ("Externals"),
// then "Internals" with one "Boundary" per inner contour when there are any. A contour
// that names no point of the pool has no line, and so no "Boundary".
void CreateXMLBoundary(mProj& project, const mPolygon& parcel, XmlElem refParent);
void CreateXMLBoundary(mProj& project, const mUgodie& landUse, XmlElem refParent);
// Adjacent parcel: "Lines" and "Closed" "false" straight into refParent
// ("AdjacentBoundary"); nothing when the line has no points.
void CreateXMLBoundary(mProj& project, const mSmejnik& adjacent, XmlElem refParent);

// A save rebuilds a block's boundary from the model: refParent is emptied and written
// anew, but for the further pieces of an outline, which no contour holds and which come
// back behind the outline, before "Internals"; nothing when the block has no such element,
// or while the project writes a file's stand-in metric back (mProj::keepsFileMetric),
// whose lines the boundary names. A ring without a point keeps the boundary of the file it
// was read from (the outline's first "Boundary", a hole's), an adjacent parcel without one
// its whole line, only where the reader read no point from it (it names no line, or one the
// file cannot place): the save then decides on the lines the file cannot place in one place
// (XmlKeptLines). A contour whose points the user removed since has no boundary. A
// boundary written for a contour read from such a line carries its mark.
void ReplaceBoundary(mProj& project, const mPolygon& parcel, XmlElem refParent);
void ReplaceBoundary(mProj& project, const mUgodie& landUse, XmlElem refParent);
void ReplaceBoundary(mProj& project, const mSmejnik& adjacent, XmlElem refParent);

}  // namespace XmlBoundary
