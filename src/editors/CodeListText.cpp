/*
 * Builds the shown text of a code-list row: four blanks for each indent level, then the code, a
 * separator and the text.
 */
#include "editors/CodeListText.h"

namespace CodeListText {

namespace {

const QString kLevel = QStringLiteral("    ");

qsizetype indentLevels(QStringView code)
{
    const qsizetype dots = code.count(u'.');
    // A trailing dot is not a level, so "1.2." and "1.2" both give one level and "1." gives none;
    // five or more dots give no indent at all.
    if (code.endsWith(u'.')) return dots >= 2 && dots <= 4 ? dots - 1 : 0;
    return dots >= 1 && dots <= 4 ? dots : 0;
}

}  // namespace

QString dotted(QStringView code, QStringView text, QStringView joiner)
{
    QString shown = kLevel.repeated(indentLevels(code));
    shown.append(code).append(code.endsWith(u'.') ? QStringView(u" ") : joiner).append(text);
    return shown;
}

QString hundreds(QStringView code, QStringView text)
{
    // A code ending in "00", such as "300", starts flush left, while "301" gets one level.
    QString shown = code.endsWith(u"00") ? QString() : kLevel;
    shown.append(code).append(u". ").append(text);
    return shown;
}

}  // namespace CodeListText
