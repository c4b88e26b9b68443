#include "base/net/NetFrame.h"

#include <QList>

#include "platform/text/Cp1251.h"
#include "platform/text/VbNumber.h"

namespace NetFrame {

namespace {

constexpr qsizetype kLengthFieldSize = 12;
// The code and length fields of any 32-bit code fit in these first bytes; a frame whose
// start is longer is judged only once its marker has come.
constexpr qsizetype kHeadLimit = 32;

// "<0000000037>": twelve characters, the ten inside read as a number.
std::optional<qint64> lengthOf(QByteArrayView field)
{
    if (field.size() != kLengthFieldSize) return std::nullopt;
    bool isNumber = false;
    const qint64 length = field.sliced(1, kLengthFieldSize - 2).toByteArray().toLongLong(&isNumber);
    if (!isNumber) return std::nullopt;
    return length;
}

// "<003>" gives 3: the brackets off, then the leading number (0 when there is none).
qint32 codeOf(QString field)
{
    if (field.size() > 2) {
        if (field.startsWith(u'<')) field.remove(0, 1);
        if (field.endsWith(u'>')) field.chop(1);
    }
    return VbNumber::CLng(VbNumber::Val(field)).value_or(0);
}

// The fields between the "~"; views into the frame, so a large text is decoded once, as
// its item.
QList<QByteArrayView> fieldsOf(QByteArrayView text)
{
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype tilde = text.indexOf('~'); tilde >= 0; tilde = text.indexOf('~', start)) {
        fields << text.sliced(start, tilde - start);
        start = tilde + 1;
    }
    fields << text.sliced(start);
    return fields;
}

// The count of digits at the position, up to max.
qsizetype digitsAt(QByteArrayView bytes, qsizetype at, qsizetype max)
{
    qsizetype count = 0;
    while (count < max && at + count < bytes.size() && bytes[at + count] >= '0' && bytes[at + count] <= '9') ++count;
    return count;
}

bool startsFrame(QByteArrayView bytes, qsizetype at)
{
    const qsizetype codeDigits = digitsAt(bytes, at + 1, 10);
    if (codeDigits == 0) return false;
    const qsizetype length = at + 1 + codeDigits;
    if (!bytes.sliced(std::min(length, bytes.size())).startsWith(QByteArrayView(">~<"))) return false;
    if (digitsAt(bytes, length + 3, 10) != 10) return false;
    return bytes.sliced(std::min(length + 13, bytes.size())).startsWith(QByteArrayView(">~"));
}

QStringList contentItems(const QList<QByteArrayView>& fields)
{
    QStringList items;
    for (qsizetype i = 5; i < fields.size(); ++i)
        if (fields[i].size() >= 2) items << Cp1251::decode(fields[i].sliced(1, fields[i].size() - 2));
    return items;
}

}  // namespace

QByteArray build(qint32 code, QByteArrayView text)
{
    const QByteArray head = '<' + VbNumber::Format(code, QStringLiteral("000")).toLatin1() + ">~";
    QByteArray tail("~<>~<>~<>~<");
    tail.append(text).append('>').append(Marker);
    const qint64 length = head.size() + kLengthFieldSize + tail.size();
    return head + '<' + VbNumber::Format(double(length), QStringLiteral("0000000000")).toLatin1() + '>' + tail;
}

std::optional<qint64> declaredLength(QByteArrayView head)
{
    head = head.first(std::min(head.size(), kHeadLimit));
    const qsizetype start = head.indexOf('~') + 1;
    if (start == 0 || head.size() <= start + kLengthFieldSize) return std::nullopt;
    if (head[start + kLengthFieldSize] != '~') return std::nullopt;
    return lengthOf(head.sliced(start, kLengthFieldSize));
}

qsizetype findStart(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype at = bytes.indexOf('<', from); at >= 0; at = bytes.indexOf('<', at + 1))
        if (startsFrame(bytes, at)) return at;
    return -1;
}

std::optional<Message> read(QByteArrayView frame)
{
    if (!frame.endsWith(Marker)) return std::nullopt;
    const QList<QByteArrayView> fields = fieldsOf(frame.chopped(Marker.size()));
    if (fields.size() < 5) return std::nullopt;
    const std::optional<qint64> length = lengthOf(fields[1]);
    if (!length || *length != frame.size()) return std::nullopt;
    return Message{codeOf(Cp1251::decode(fields[0])), contentItems(fields)};
}

}  // namespace NetFrame
