#pragma once

#include <QStringList>

#include "platform/xml/XmlChildCursor.h"

class mPolygon;
class mProj;
class mSmejnik;
class mUgodie;
class mVnutrKontur;

// The polylines of the metric when it is saved contour by contour: one "PL" per
// contour under "Polyline", numbered by the project's object serial counter, which the
// caller has restarted. Point references use the xml_ID of the current point list.
namespace XmlPolylines {

// Every polyline of the project in ULID order: each parcel and its inner contours,
// each land use of every kind and its inner contours, each adjacent parcel. They take the
// place of what polyline held (XmlChildCursor).
void CreateXMLPolylines(mProj& project, XmlElem polyline);

// The collection writers, in the order above, each writing on from the cursor.
void CreateXMLPolylineParcels(mProj& project, XmlChildCursor& lines);
void CreateXMLPolylineLandUses(mProj& project, XmlChildCursor& lines);
void CreateXMLPolylineAdjacents(mProj& project, XmlChildCursor& lines);

// One object: draws its UNIDPol from the counter and appends its "PL" (ULID, Points,
// Length); an object whose contour names no point of the pool has none. Closed contours get a closing "P" when their ends differ; a zero perimeter
// is computed first and kept on the object.
void CreateXMLPolyline(mProj& project, mPolygon& parcel, XmlChildCursor& lines);
void CreateXMLPolyline(mProj& project, mUgodie& landUse, XmlChildCursor& lines);
void CreateXMLPolyline(mProj& project, mVnutrKontur& inner, XmlChildCursor& lines);
void CreateXMLPolyline(mProj& project, mSmejnik& adjacent, XmlChildCursor& lines);
// The same appended after what parent holds, for an object that writes its own line.
template <class Contour>
void AppendXMLPolyline(mProj& project, Contour& contour, XmlElem parent)
{
    XmlChildCursor lines = XmlChildCursor::atEnd(parent);
    CreateXMLPolyline(project, contour, lines);
}

// Length of an adjacent parcel's line on the rounded coordinates; 0 and the message
// "Ошибка вычисления периметра" when a key names no point.
double DlinaSmej(const mProj& project, const mSmejnik& adjacent);

// Whether a contour names a point of the pool: only such a contour has a polyline.
bool drawn(const mProj& project, const QStringList& keys);

// Whether a contour is a ring already: its last key repeats the first, or its last
// point lies exactly on the first. Keys without a point make it open.
bool endsMeet(const mProj& project, const QStringList& keys);

}  // namespace XmlPolylines
