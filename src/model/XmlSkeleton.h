#pragma once

#include <QStringView>

#include "platform/xml/XmlElementHelpers.h"

// Builds the empty element trees of the model's XML blocks from a compact outline:
// names separated by ",", the children of an element in parentheses after its name,
// e.g. "Area(MeasurementUnit,Size),Error". Elements are appended to parent in the order
// written. Building stops at the first element that cannot be made (a bad name, an
// unbalanced outline, a missing parent under ParentRule::Required) and leaves what was
// built so far; the result tells whether the whole outline was built.
namespace XmlSkeleton {

bool build(XmlDoc& doc, XmlElem parent, QStringView outline,
           XmlElementHelpers::ParentRule rule = XmlElementHelpers::ParentRule::Optional);

}  // namespace XmlSkeleton
