#pragma once

#include <QStringList>

#include "platform/xml/XmlChildCursor.h"

class mPoint;
class mProj;

// The point list of the exchange file ("PointInfo") and the control points that refer
// to it. Every metric reference of a saved file uses the running numbers (xml_ID) this
// list gives, so it is written first in a save.
namespace XmlPointList {

// The keys of the points the saved contours use, each once, in the order of first use:
// parcel outlines with their inner contours and their land uses and restrictions, then
// the adjacent parcels' lines, then whatever else gets a polyline or segment (leases,
// subleases, inner contours of land uses, land uses no parcel lists), so that every
// point a written line refers to is numbered. Keys without a point in the pool and
// land-use keys that name no land use are passed over.
QStringList collectKeys(mProj& project);

// Fills pointInfo with one "Point" per collected key, numbered from 1, in place of what
// it held (XmlChildCursor), and sets each written point's xml_ID to its number. Returns
// the keys written, in order; plainTexts, when given, learns whether every text the list
// holds is plain (XmlChars): the points' names and descriptions are the only texts the
// writer does not make itself.
QStringList CreateXMLPointInfo(mProj& project, XmlElem pointInfo, bool* plainTexts = nullptr);

// Writes the next "Point" element (UIDP, PN, DeterminationMethod, X, Y, H, MX, MY, MH,
// Description) of a point list for the point; porNum and Uidpl are its running number as
// text. H and MH are the point's; MX and MY the point's, or 0.05 where it holds none.
void CreateXMLPoint(XmlChildCursor& pointList, const mPoint& point, const QString& porNum, const QString& Uidpl);

// Appends to controlPoint one "P" per control point of the pool (pool order) that the
// point list just written holds; with none, "P" 1, 2, 3 for as many of the first three
// written points as exist. Never names a point the list does not hold.
void CreateXMLControlPoint(mProj& project, const QStringList& writtenKeys, XmlElem controlPoint);

}  // namespace XmlPointList
