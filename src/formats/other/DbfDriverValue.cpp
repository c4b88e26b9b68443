#include "formats/other/DbfDriverValue.h"

#include "formats/other/ShpColumn.h"
#include "formats/other/cDBF.h"

namespace {

// Numbers are padded on the left, texts and dates on the right; zero bytes pad as well.
QString withoutPadding(QString stored, char type)
{
    stored.remove(QChar(u'\0'));
    if (type == 'N' || type == 'F') return stored.trimmed();
    qsizetype end = stored.size();
    while (end > 0 && stored[end - 1] == u' ') --end;
    return stored.left(end);
}

}  // namespace

namespace DbfDriverValue {

std::optional<QString> of(const cDBF& table, const QString& name)
{
    const char type = table.fieldType(name);
    if (type == 0) return std::nullopt;
    const QString text = type == 'I' || type == 'B' ? ShpColumn::text(table.GetFieldName(name))
                                                    : withoutPadding(table.storedText(name), type);
    if (text.trimmed().isEmpty()) return std::nullopt;
    return text;
}

}  // namespace DbfDriverValue
