#include "model/RestrictionTerm.h"

#include <QRegularExpression>

RestrictionTerm RestrictionTerm::read(const QString& text)
{
    static const QRegularExpression kDates(
        QStringLiteral("^(.*?)\\s*\\((\\d{2}\\.\\d{2}\\.\\d{4})?-(\\d{2}\\.\\d{2}\\.\\d{4})?\\)$"));
    const QRegularExpressionMatch match = kDates.match(text.trimmed());
    RestrictionTerm term;
    if (!match.hasMatch()) {
        term.m_words = text;
        return term;
    }
    return dated(match.captured(1), match.captured(2), match.captured(3));
}

RestrictionTerm RestrictionTerm::dated(const QString& duration, const QString& start, const QString& end)
{
    RestrictionTerm term;
    term.m_words = duration;
    term.m_start = start;
    term.m_end = end;
    term.m_dated = true;
    return term;
}

QString RestrictionTerm::text() const
{
    if (!m_dated) return m_words;
    const QString dates = QStringLiteral("(%1-%2)").arg(m_start, m_end);
    return m_words.trimmed().isEmpty() ? dates : m_words.trimmed() + QLatin1Char(' ') + dates;
}
