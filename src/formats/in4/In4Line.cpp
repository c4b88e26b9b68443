#include "formats/in4/In4Line.h"

#include <algorithm>
#include <optional>

#include "formats/in4/In4LineError.h"
#include "platform/text/PlainDecimal.h"
#include "platform/text/VbNumber.h"

namespace {

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == u' ') ++begin;
    while (end > begin && text.at(end - 1) == u' ') --end;
    return text.sliced(begin, end - begin);
}

// "-" between blanks, looked at in place: every part of every line comes through here.
bool isDash(QStringView part)
{
    qsizetype i = 0;
    while (i < part.size() && part[i] == u' ') ++i;
    if (i == part.size() || part[i] != u'-') return false;
    while (++i < part.size())
        if (part[i] != u' ') return false;
    return true;
}

double readNumber(QStringView text)
{
    if (const std::optional<double> plain = PlainDecimal::read(text)) return *plain;
    return VbNumber::Val(QString::fromRawData(text.data(), text.size()));
}

double numberAfterLabel(QStringView item)
{
    return readNumber(item.sliced(2));
}

// The place of the first "=", or the size when there is none. Keys and item names are a
// few letters long: a plain look finds their end quicker than a search.
qsizetype firstEquals(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] != u'=') ++at;
    return at;
}

// The member an item after the coordinates fills, by the item's name (H, MX, MY, MH);
// none for others.
double* namedMeasure(In4Line::Point& point, QStringView name)
{
    if (name.size() == 1) return name[0] == u'H' ? &point.height : nullptr;
    if (name.size() != 2 || name[0] != u'M') return nullptr;
    switch (name[1].unicode()) {
    case u'X': return &point.northAccuracy;
    case u'Y': return &point.eastAccuracy;
    case u'H': return &point.heightAccuracy;
    default: return nullptr;
    }
}

void readNamedMeasure(In4Line::Point& point, QStringView item)
{
    const qsizetype equals = firstEquals(item);
    if (equals == item.size()) return;
    if (double* measure = namedMeasure(point, trimBlanks(item.first(equals))))
        *measure = readNumber(item.sliced(equals + 1));
}

}  // namespace

void In4Line::tokenize(QStringView line)
{
    m_parts.clear();
    line = trimBlanks(line);
    if (line.endsWith(u',')) line.chop(1);

    const qsizetype equals = firstEquals(line);
    m_key = line.first(equals);
    if (equals == line.size()) return;
    QStringView value = line.sliced(equals + 1);
    if (value.endsWith(u'"')) value.chop(1);
    if (value.startsWith(u'"')) value = value.sliced(1);
    if (value.isEmpty()) return;
    if (!splitValue(value, true)) {
        m_unescaped = value.toString();
        m_unescaped.replace(QStringLiteral("\\\""), QStringLiteral("\""));
        m_parts.clear();
        splitValue(m_unescaped, false);
    }
}

// The parts are a few characters long: a plain look at each character finds the commas
// quicker than a search per part. When asked, stops (false) at an escaped quote, which
// must go before the value is cut.
bool In4Line::splitValue(QStringView value, bool stopAtEscapedQuote)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= value.size(); ++i) {
        if (i == value.size() || value[i] == u',') {
            const QStringView part = value.sliced(start, i - start);
            m_parts.append(isDash(part) ? QStringView() : part);
            start = i + 1;
        } else if (stopAtEscapedQuote && value[i] == u'\\' && i + 1 < value.size() && value[i + 1] == u'"') {
            return false;
        }
    }
    return true;
}

void In4Line::appendParts(QStringList& list) const
{
    for (QStringView part : m_parts) list.append(part.toString());
}

void In4Line::appendTrimmedParts(QStringList& list) const
{
    for (QStringView part : m_parts) list.append(trimBlanks(part).toString());
}

QStringList In4Line::trimmedParts(QStringView value)
{
    QStringList list;
    if (value.isEmpty()) return list;
    In4Line line;
    line.splitValue(value, false);
    line.appendTrimmedParts(list);
    return list;
}

QStringList In4Line::partList() const
{
    QStringList list;
    list.reserve(m_parts.size());
    appendParts(list);
    return list;
}

In4Line::Point In4Line::point() const
{
    if (m_parts.size() < 4) throw In4LineError("в строке точки меньше четырёх элементов");
    const QStringView keyItem = m_parts.at(1);
    const QStringView northItem = m_parts.at(2);
    const QStringView eastItem = m_parts.at(3);
    if (keyItem.size() < 5) throw In4LineError("номер точки (NP) записан не полностью");
    if (northItem.size() < 2 || eastItem.size() < 2) throw In4LineError("координата точки записана не полностью");
    Point point{keyItem.sliced(4, keyItem.size() - 5).toString(), numberAfterLabel(northItem),
                numberAfterLabel(eastItem)};
    for (qsizetype i = 4; i < m_parts.size(); ++i) readNamedMeasure(point, m_parts.at(i));
    return point;
}
