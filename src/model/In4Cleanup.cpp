/*
 * A fixed empty date mask, and a setter that strips text from a record part.
 */
#include "model/In4Cleanup.h"

namespace In4Cleanup {

QString emptyDateMask()
{
    return QStringLiteral("__.__._____");
}

void setWithout(const In4Record::PartList& parts, int index, const QString& removed, QString& member)
{
    // Works on a copy, so the record's parts stay unchanged.
    if (const auto value = In4Record::part(parts, index)) member = QString(*value).remove(removed);
}

}  // namespace In4Cleanup
