/*
 * Reduces MTEXT formatting to plain lines. Reader walks the string once, dropping braces and
 * switches and keeping escaped characters; \P and \X end a line, and each finished line has %%d,
 * %%c and %%p turned into symbols.
 */
#include "platform/drawing/MTextContent.h"

namespace MTextContent {

namespace {

// Switches that stand alone: underline, overline and strike-through on and off.
const QString Toggles = QStringLiteral("LlOoKk");

QString specials(QString line)
{
    line.replace(QLatin1String("%%d"), QStringLiteral("°"), Qt::CaseInsensitive);
    line.replace(QLatin1String("%%c"), QStringLiteral("⌀"), Qt::CaseInsensitive);
    line.replace(QLatin1String("%%p"), QStringLiteral("±"), Qt::CaseInsensitive);
    return line;
}

class Reader {
public:
    explicit Reader(const QString& text) : m_text(text) {}

    QStringList run()
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            // A backslash at the very end of the text is dropped.
            if (c == u'\\' && m_at < m_text.size()) escape(m_text[m_at++]);
            else if (c != u'{' && c != u'}') m_line += c;
        }
        m_lines << specials(m_line);
        return m_lines;
    }

private:
    void escape(QChar code)
    {
        if (code == u'P' || code == u'X') {
            m_lines << specials(m_line);
            m_line.clear();
        } else if (code == u'~') {
            m_line += u' ';
        } else if (code == u'\\' || code == u'{' || code == u'}') {
            m_line += code;
        } else if (code == u'S') {
            // A stacked fraction reads as a slash: \S1#2; gives "1/2".
            m_line += argument().replace(u'^', u'/').replace(u'#', u'/');
        } else if (code == u'U' && m_text.mid(m_at, 1) == QLatin1String("+")) {
            bool ok = false;
            // Four hex digits follow "U+", so only the basic plane is read; the read position
            // skips them even when they do not parse.
            const uint unicode = m_text.mid(m_at + 1, 4).toUInt(&ok, 16);
            if (ok) m_line += QChar(char16_t(unicode));
            m_at += 5;
        } else if (!Toggles.contains(code)) {
            // Any other switch, such as a height or font change, is consumed with its argument up
            // to the ";".
            argument();
        }
    }

    // What follows a switch up to its ";".
    QString argument()
    {
        const qsizetype end = m_text.indexOf(u';', m_at);
        const QString value = m_text.mid(m_at, end < 0 ? -1 : end - m_at);
        // Without a ";" the rest of the text is consumed.
        m_at = end < 0 ? m_text.size() : end + 1;
        return value;
    }

    // Only a reference is held, so a Reader must not outlive its text; lines keeps it alive for
    // the call.
    const QString& m_text;
    qsizetype m_at = 0;
    QString m_line;
    QStringList m_lines;
};

}  // namespace

QStringList lines(const QString& formatted)
{
    return Reader(formatted).run();
}

}  // namespace MTextContent
