#include "formats/in4/In4LineSplitter.h"

namespace In4LineSplitter {

namespace {

QList<QStringView> splitAt(const QString& text, QStringView separator)
{
    QList<QStringView> lines;
    if (text.isEmpty()) return lines;
    const QStringView whole(text);
    qsizetype start = 0;
    for (qsizetype end = whole.indexOf(separator); end >= 0; end = whole.indexOf(separator, start)) {
        lines.append(whole.sliced(start, end - start));
        start = end + separator.size();
    }
    lines.append(whole.sliced(start));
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

}  // namespace In4LineSplitter
