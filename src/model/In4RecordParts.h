#pragma once

#include <QString>

#include "model/In4Record.h"

// Setter steps and a record that several model classes share beyond the common rules.
namespace In4RecordParts {

// The empty mask a date field leaves in a record when nothing was typed into it.
QString emptyDateMask();

// Stores part `index` with every occurrence of `removed` taken out, not trimmed; a
// missing part leaves the member.
void setWithout(const In4Record::PartList& parts, int index, const QString& removed, QString& member);

// Stores part `index` as received, unless it is only the empty marker "-" (blanks
// around it allowed), which is stored empty; a dash inside a value stays. A missing part
// leaves the member.
void setUnlessDash(const In4Record::PartList& parts, int index, QString& member);

// The basis record PZ (of the owner and of the document): code trimmed, date without the
// empty mask, decision and blank numbers as received; the getter joins them as stored.
void setBasis(const In4Record::PartList& parts, QString& code, QString& date, QString& decision, QString& blank);
QString basisText(const QString& code, const QString& date, const QString& decision, const QString& blank);

}  // namespace In4RecordParts
