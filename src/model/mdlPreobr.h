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

// The letter of a restriction's document kind: "01" gives "З", "02" to "04" give "Д",
// any other text (compared exactly) the empty text.
QString DocKindLetter(const QString& documentType);

}  // namespace mdlPreobr
