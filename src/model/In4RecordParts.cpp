#include "model/In4RecordParts.h"

namespace In4RecordParts {

QString emptyDateMask()
{
    return QStringLiteral("__.__._____");
}

void setWithout(const In4Record::PartList& parts, int index, const QString& removed, QString& member)
{
    if (const auto value = In4Record::part(parts, index)) member = QString(*value).remove(removed);
}

void setUnlessDash(const In4Record::PartList& parts, int index, QString& member)
{
    const auto value = In4Record::part(parts, index);
    if (value) member = value->trimmed() == QStringLiteral("-") ? QString() : *value;
}

void setBasis(const In4Record::PartList& parts, QString& code, QString& date, QString& decision, QString& blank)
{
    In4Record::setTrimmed(parts, 0, code);
    setWithout(parts, 1, emptyDateMask(), date);
    In4Record::setText(parts, 2, decision);
    In4Record::setText(parts, 3, blank);
}

QString basisText(const QString& code, const QString& date, const QString& decision, const QString& blank)
{
    // The entries of several documents are joined by "|", "-" standing for an entry's
    // empty value: the reader takes a lone "-" for empty as it is meant.
    return In4Record::joinParts({code, date, decision, blank}, In4Record::Comma);
}

}  // namespace In4RecordParts
