/*
 * Names drives and folders with fixed words and names a file by its uppercased suffix:
 * "report.xlsx" gives the word for file followed by "XLSX".
 */
#include "platform/ui/gui/ProgramFileTypes.h"

#include <QFileInfo>

QString ProgramFileTypes::type(const QFileInfo& info) const
{
    if (info.isRoot()) return QStringLiteral("Диск");
    if (info.isDir()) return QStringLiteral("Папка");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("Файл") : QStringLiteral("Файл ") + suffix.toUpper();
}

ProgramFileTypes& ProgramFileTypes::shared()
{
    static ProgramFileTypes types;
    return types;
}
