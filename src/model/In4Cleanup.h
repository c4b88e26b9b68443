#pragma once

#include <QString>

#include "model/In4Record.h"

// Setter steps of IN4 records whose parts drop fixed text before they are stored.
namespace In4Cleanup {

// The empty mask a date field leaves in a record when nothing was typed into it.
QString emptyDateMask();

// Stores part `index` with every occurrence of `removed` taken out, not trimmed; a
// missing part leaves the member.
void setWithout(const In4Record::PartList& parts, int index, const QString& removed, QString& member);

}  // namespace In4Cleanup
