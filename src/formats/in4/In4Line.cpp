#include "formats/in4/In4Line.h"

#include "formats/in4/In4LineError.h"
#include "platform/text/VbNumber.h"

namespace {

const QStringView kEscapedQuote(u"\\\"");

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == u' ') ++begin;
    while (end > begin && text.at(end - 1) == u' ') --end;
    return text.sliced(begin, end - begin);
}

bool isDash(QStringView part)
{
    return trimBlanks(part) == u"-";
}

double readNumber(QStringView text)
{
    return VbNumber::Val(QString::fromRawData(text.data(), text.size()));
}

double numberAfterLabel(QStringView item)
{
    return readNumber(item.sliced(2));
}

// The member an item after the coordinates fills, by the item's name; none for others.
double* namedMeasure(In4Line::Point& point, QStringView name)
{
    if (name == u"H") return &point.height;
    if (name == u"MX") return &point.northAccuracy;
    if (name == u"MY") return &point.eastAccuracy;
    if (name == u"MH") return &point.heightAccuracy;
    return nullptr;
}

void readNamedMeasure(In4Line::Point& point, QStringView item)
{
    const qsizetype equals = item.indexOf(u'=');
    if (equals < 0) return;
    if (double* measure = namedMeasure(point, trimBlanks(item.first(equals))))
        *measure = readNumber(item.sliced(equals + 1));
}

}  // namespace

void In4Line::tokenize(QStringView line)
{
    m_parts.clear();
    line = trimBlanks(line);
    if (line.endsWith(u',')) line.chop(1);

    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        m_key = line;
        return;
    }
    m_key = line.first(equals);
    QStringView value = line.sliced(equals + 1);
    if (value.endsWith(u'"')) value.chop(1);
    if (value.startsWith(u'"')) value = value.sliced(1);
    if (value.contains(u'\\') && value.contains(kEscapedQuote)) {
        m_unescaped = value.toString();
        m_unescaped.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        value = m_unescaped;
    }
    if (value.isEmpty()) return;

    // The parts are a few characters long: a plain look at each character finds the commas
    // quicker than a search per part.
    qsizetype start = 0;
    for (qsizetype i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] != u',') continue;
        const QStringView part = value.sliced(start, i - start);
        m_parts.append(isDash(part) ? QStringView() : part);
        start = i + 1;
    }
}

QStringList In4Line::partList() const
{
    QStringList list;
    list.reserve(m_parts.size());
    for (QStringView part : m_parts) list.append(part.toString());
    return list;
}

In4Line::Point In4Line::point() const
{
    if (m_parts.size() < 4) throw In4LineError("a point line needs at least four items");
    const QStringView keyItem = m_parts.at(1);
    const QStringView northItem = m_parts.at(2);
    const QStringView eastItem = m_parts.at(3);
    if (keyItem.size() < 5) throw In4LineError("the point key item is too short");
    if (northItem.size() < 2 || eastItem.size() < 2) throw In4LineError("a coordinate item is too short");
    Point point{keyItem.sliced(4, keyItem.size() - 5).toString(), numberAfterLabel(northItem),
                numberAfterLabel(eastItem)};
    for (qsizetype i = 4; i < m_parts.size(); ++i) readNamedMeasure(point, m_parts.at(i));
    return point;
}
