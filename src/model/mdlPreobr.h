#pragma once

#include <QString>

class ModelContext;

// Names from the code dictionaries, looked up by code. The dictionaries are the
// context's (ModelContext); a lookup in one that is not loaded gives the empty text.
namespace mdlPreobr {

// The region of a KOATUU code (its first two characters); empty when unknown.
QString GetRegionName(const ModelContext& context, const QString& koatuu);
// The district of a KOATUU code (its first five characters); empty likewise.
QString GetRaionName(const ModelContext& context, const QString& koatuu);
// The description of a basis-of-acquisition code; empty when the code is unknown.
QString GetPidstavaName(const ModelContext& context, const QString& code);

// The letter of a restriction's document kind: "01" gives "З", "02" to "04" give "Д",
// any other text (compared exactly) the empty text.
QString DocKindLetter(const QString& documentType);

}  // namespace mdlPreobr
