/*
 * Collects skipped lines and the names written more than once, and shows them as one message of at
 * most two capped lists.
 */
#include "formats/other/ZvkRunReport.h"

namespace {

// Enough to see what went wrong; a message box does not scroll.
constexpr qsizetype kShownLines = 25;

QString listed(const QString& heading, const QStringList& lines)
{
    QString text = heading;
    for (qsizetype i = 0; i < lines.size() && i < kShownLines; ++i) text += u'\n' + lines[i];
    if (lines.size() > kShownLines) text += QStringLiteral("\n... и ещё %1").arg(lines.size() - kShownLines);
    return text;
}

}  // namespace

void ZvkRunReport::written(const QString& fileName)
{
    // The count is checked at exactly 2, so a name written three or more times is listed only
    // once.
    if (++m_writes[fileName] == 2) m_repeated.append(fileName);
}

QString ZvkRunReport::text(const QString& skippedHeading) const
{
    QStringList parts;
    // Empty sections are left out, so an empty report gives empty text.
    if (!m_skipped.isEmpty()) parts.append(listed(skippedHeading, m_skipped));
    if (!m_repeated.isEmpty())
        parts.append(listed(QStringLiteral("Записаны более одного раза (остался последний):"), m_repeated));
    return parts.join(QStringLiteral("\n\n"));
}
