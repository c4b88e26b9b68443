#pragma once

#include <QStringList>
#include <vector>

#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlElementHelpers.h"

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

// mProj::keepsFileMetric of the project.
bool keepsFileMetric(const mProj& project);
// Whether a boundary the file the project was read from holds (XmlDoc::heldByFile) stays
// as it is: the contour of keys has no point to write one from.
bool keepsFileBoundary(const mProj& project, const QStringList& keys, XmlElem boundary);

// The further pieces of an outline, the "Boundary" elements of refParent after its
// first, which no contour of the model holds: they leave refParent while it is written
// anew and come back behind the outline, before "Internals".
std::vector<XmlElem> takeFurtherPieces(XmlElem refParent);
void putBackFurtherPieces(XmlElem refParent, const std::vector<XmlElem>& pieces);

// A save rebuilds a block's boundary: refParent is emptied and written anew, but for the
// further pieces of an outline; nothing when the block has no such element, while the
// project writes a file's stand-in metric back (mProj::keepsFileMetric), whose lines the
// boundary names, or where the file's boundary stays (keepsFileBoundary).
template <class Contour>
void ReplaceBoundary(mProj& project, const Contour& object, XmlElem refParent)
{
    if (!refParent || keepsFileMetric(project)) return;
    if (keepsFileBoundary(project, object.ColMetric, refParent)) return;
    const std::vector<XmlElem> pieces = takeFurtherPieces(refParent);
    XmlElementHelpers::clearXMLchild(refParent);
    CreateXMLBoundary(project, object, refParent);
    putBackFurtherPieces(refParent, pieces);
}

}  // namespace XmlBoundary
