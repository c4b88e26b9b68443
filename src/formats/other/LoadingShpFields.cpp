// The values of dBase fields as the parts of IN4 records.
#include "formats/other/LoadingShp.h"

namespace {

QString withoutZeros(const QString& value)
{
    return QString(value).remove(QChar(u'\0'));
}

// Split at every "," with empty parts kept; "-" alone is the IN4 notation for an empty part.
QStringList splitParts(const QString& text)
{
    if (text.isEmpty()) return {};
    QStringList parts = text.split(u',');
    for (QString& part : parts)
        if (part == QLatin1String("-")) part.clear();
    return parts;
}

}  // namespace

// A field left blank is stored as blanks to its width; it holds no text.
QString LoadingShp::DbfText(const QString& value)
{
    const QString text = withoutZeros(value);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    return text.left(end);
}

QStringList LoadingShp::DbfList(const QString& value)
{
    return splitParts(DbfText(value));
}

// The driver these values came through widened every byte into a character once more; our
// tables are decoded from Windows-1251 once, so only its zero characters are left to drop.
QStringList LoadingShp::DbfAnsiList(const QString& value)
{
    return splitParts(withoutZeros(value));
}
