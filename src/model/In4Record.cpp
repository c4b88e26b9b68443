#include "model/In4Record.h"

#include <QRegularExpression>
#include <algorithm>
#include <initializer_list>
#include <limits>

#include "model/ModelError.h"
#include "platform/text/VbNumber.h"
#include "platform/xml/XmlOps.h"

namespace In4Record {

namespace {
const QString kEmptyPart = QStringLiteral("-");

bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// "1.3.2004" -> "01.03.2004": a dotted date whose day or month lacks its leading zero.
QString completeDottedDate(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})?\s*$)"));
    const auto match = dotted.match(text);
    if (!match.hasMatch()) return text;
    return match.captured(1).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.')
           + match.captured(2).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.') + match.captured(3);
}

QString withoutDots(const QString& text)
{
    return QString(text).remove(QLatin1Char('.'));
}

QString placeDots(const QString& digits)
{
    return digits.left(2) + QLatin1Char('.') + digits.mid(2, 2) + QLatin1Char('.') + digits.mid(4);
}

// The part in place: the setters of every record of every line read come through here.
const QString* partAt(const PartList& parts, int index)
{
    return index >= 0 && index < parts.size() ? &parts.at(index) : nullptr;
}

// Places the dots when the date has one of the digit counts; any other text stays.
QString dotsForDigitCounts(QString& member, std::initializer_list<qsizetype> counts)
{
    if (member.isEmpty()) return member;
    const QString digits = withoutDots(completeDottedDate(member));
    if (allDigits(digits) && std::find(counts.begin(), counts.end(), digits.size()) != counts.end())
        member = placeDots(digits);
    return member;
}
}  // namespace

std::optional<QString> part(const PartList& parts, int index)
{
    const QString* value = partAt(parts, index);
    return value ? std::optional<QString>(*value) : std::nullopt;
}

void setText(const PartList& parts, int index, QString& member)
{
    if (const QString* value = partAt(parts, index)) member = *value;
}

void setTrimmed(const PartList& parts, int index, QString& member)
{
    if (const QString* value = partAt(parts, index)) member = value->trimmed();
}

void setNumber(const PartList& parts, int index, double& member)
{
    if (const QString* value = partAt(parts, index)) member = VbNumber::Val(*value);
}

void setInt16(const PartList& parts, int index, qint16& member)
{
    const QString* value = partAt(parts, index);
    if (!value) return;
    const qint64 number = VbNumber::CInt(VbNumber::Val(*value));
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw ModelError::invalidValue(*value, QStringLiteral("число вне пределов от -32768 до 32767"));
    member = static_cast<qint16>(number);
}

QString joinParts(const QStringList& parts)
{
    if (std::all_of(parts.begin(), parts.end(), [](const QString& p) { return p.isEmpty(); })) return {};
    QStringList shown;
    shown.reserve(parts.size());
    for (const QString& p : parts) shown.append(p.isEmpty() ? kEmptyPart : p);
    return shown.join(QLatin1Char(','));
}

QString escapeQuotes(const QString& text)
{
    return QString(text).replace(QLatin1Char('"'), QStringLiteral("\\\""));
}

QString unescapeQuotes(const QString& text)
{
    return QString(text).replace(QStringLiteral("\\\""), QStringLiteral("\""));
}

QString formatNumber(double value, const QString& mask)
{
    return VbNumber::Format(value, mask);
}

QString area(double value)
{
    return formatNumber(value, QStringLiteral("0.0000"));
}

QString length(double value)
{
    return formatNumber(value, QStringLiteral("0.00"));
}

QString areaError(double value)
{
    return formatNumber(value, QStringLiteral("0.00########"));
}

QString normalizeDate(QString& member)
{
    return dotsForDigitCounts(member, {4, 6, 8});
}

QString normalizeShortOrFullDate(QString& member)
{
    return dotsForDigitCounts(member, {6, 8});
}

QString normalizeDateOfLength(QString& member, int digits)
{
    if (member.isEmpty()) return member;
    const QString bare = withoutDots(completeDottedDate(member));
    member = allDigits(bare) && bare.size() == digits ? placeDots(bare) : bare;
    return member;
}

void writeXml(XmlElem info, const QString& path, const QString& value)
{
    if (!info) return;
    try {
        if (const XmlElem target = XmlOps::selectSingle(info, path)) XmlOps::setText(target, value);
    } catch (...) {
        // The record's text is what matters; its XML copy is best effort.
    }
}

void writeXmlKeepingBlanks(XmlElem info, const QString& path, const QString& value)
{
    const XmlElem target = info ? XmlOps::selectSingle(info, path) : XmlElem();
    if (target && XmlOps::text(target).trimmed() != value.trimmed()) XmlOps::setText(target, value);
}

}  // namespace In4Record
