#pragma once

#include <QString>

// Names from the code dictionaries, looked up by code.
namespace mdlPreobr {

// The region of a KOATUU code (its first two characters); empty when unknown or when no
// dictionary is loaded.
QString GetRegionName(const QString& koatuu);
// The district of a KOATUU code (its first five characters); empty likewise.
QString GetRaionName(const QString& koatuu);
// The description of a basis-of-acquisition code; empty when the code is unknown.
QString GetPidstavaName(const QString& code);

}  // namespace mdlPreobr
