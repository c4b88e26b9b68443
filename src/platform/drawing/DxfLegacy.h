#pragma once

#include <QString>
#include <vector>

#include "platform/drawing/DxfKept.h"

// R12 files have no subclass markers; the R2000 the engine writes needs them. This puts the
// type-specific groups of an R12 entity that the engine keeps without modelling into the
// subclasses of its type, with their markers.
namespace DxfLegacy {

std::vector<DxfTag> withMarkers(const QString& type, const std::vector<DxfTag>& body);
// The object name of the entity's last subclass ("AcDbArc"); "AcDb" and the type for a type
// the table does not know.
QString objectName(const QString& type, const std::vector<DxfTag>& body);

}  // namespace DxfLegacy
