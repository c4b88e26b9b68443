#pragma once

#include <QString>
#include <vector>

#include "platform/xml/XmlDoc.h"

class ContourObject;
class XmlReadContext;

// The outline of a land use or an adjacent parcel read from its boundary lines.
namespace XmlContourReading {

// Gives the object the points of its lines and returns their length. One line keeps
// its ULID as the object's number (a ULID that is no whole number leaves the number the
// object has); no line or several lines draw a new number from the project. "what"
// names the object in messages about missing points.
double readOuter(XmlReadContext& ctx, ContourObject& object, const std::vector<XmlElem>& lines,
                 const QString& what);

}  // namespace XmlContourReading
