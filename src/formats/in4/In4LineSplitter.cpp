#include "formats/in4/In4LineSplitter.h"

namespace In4LineSplitter {

namespace {

// The next place of the separator from `from`, or -1. The separator's first character is
// looked for alone, which is far quicker than a search for the whole separator.
qsizetype nextSeparator(QStringView whole, QStringView separator, qsizetype from)
{
    for (qsizetype at = whole.indexOf(separator.front(), from); at >= 0; at = whole.indexOf(separator.front(), at + 1)) {
        if (whole.sliced(at).startsWith(separator)) return at;
    }
    return -1;
}

QList<QStringView> splitAt(const QString& text, QStringView separator)
{
    QList<QStringView> lines;
    if (!text.isEmpty()) appendLines(text, separator, true, lines);
    return lines;
}

}  // namespace

QList<QStringView> splitFileText(const QString& text)
{
    if (text.contains(u"\r\n")) return splitAt(text, u"\r\n");
    if (text.contains(u'\r')) return splitAt(text, u"\r");
    return splitAt(text, u"\n");
}

QList<QStringView> splitAtCrLf(const QString& text)
{
    return splitAt(text, u"\r\n");
}

void appendLines(QStringView text, QStringView lineEnd, bool withRest, QList<QStringView>& lines)
{
    qsizetype start = 0;
    for (qsizetype end = nextSeparator(text, lineEnd, 0); end >= 0; end = nextSeparator(text, lineEnd, start)) {
        lines.append(text.sliced(start, end - start));
        start = end + lineEnd.size();
    }
    if (withRest) lines.append(text.sliced(start));
}

}  // namespace In4LineSplitter
