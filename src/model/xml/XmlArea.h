#pragma once

#include <QString>

#include "platform/xml/XmlDoc.h"

// An area of an exchange file: "Area" holds its "MeasurementUnit" ("га" or "кв.м") and its
// "Size" in that unit. The model holds every area in the quarter's unit of area (the IN4
// record SZ). An area a file gave in a unit it names keeps that unit, and a size the model
// writes into it is turned into that unit: a size goes from one unit to the other only
// together with its unit, never by a new label alone. An area the program made is in
// the quarter's unit, and the save labels it so.
namespace XmlArea {

// The unit a text names: "га" for a text holding "га", else "кв.м" for one holding "кв";
// empty for any other.
QString unitNamed(const QString& text);

// The quarter's unit of area from its record: the unit the text names, hectares for any
// other text.
QString quarterUnit(const QString& unitOfArea);

// The unit a file gave the area in; empty for an area the program made, or one whose
// unit the file did not name.
QString fileUnit(const XmlDoc& doc, XmlElem area);

// A size in unit from expressed in unit to; unchanged where either unit is not known.
double converted(double size, const QString& from, const QString& to);

// A size the area gives in the unit it names, in the quarter's unit.
double inQuarterUnit(XmlElem area, double size, const QString& quarterUnit);

// Writes an area's size, given in the quarter's unit, into the area's "Size" (four
// decimals), in the unit the file gave the area in. A file's "Size" that gives that size
// already stays as the file wrote it.
void writeSize(const XmlDoc& doc, XmlElem area, double size, const QString& quarterUnit);

// The text of an area's "Error": the error with four decimals at least; an area without
// one takes the smallest error four decimals give.
QString errorText(double error);
// The error an "Error" text gives: 0 for the text that stands for none, so that a project
// saved as XML and read back has no error it did not have.
double errorOf(const QString& text);

}  // namespace XmlArea
