#pragma once

#include <QString>

#include "platform/xml/XmlDoc.h"

class mProj;

// The coordinate and height systems of a quarter in its exchange file. The quarter's IN4
// codes (CS with its zone letter, HS) name the element below "CoordinateSystem" and
// "HeightSystem" of the file's metric information.
namespace MetricSystems {

// "SC42", "SC42_3", "SC63", "Local", "USC2000" or "WGS84" for the codes "0" to "5";
// empty for any other code.
QString coordinateElementOf(const QString& code);
// The code of the system an element below "CoordinateSystem" names; empty for any other name.
QString coordinateCodeOf(const QString& element);

// The Latin letter of the SC63 zone a parameter names: "X", "C", "P" or "T", written in
// Latin or Cyrillic; empty for any other text (compared as it stands).
QString zoneLetterOf(const QString& parameter);

// The systems the project's codes name go into the document wherever it names another
// one (or none): a code no system has leaves the document's system, and a system the
// document names already stays as it is, with the registration number of a local
// system or the description of another height system it may hold.
void writeProjectSystems(const XmlDoc& doc, const mProj& project);

}  // namespace MetricSystems
