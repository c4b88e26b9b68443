/*
 * Prepares a receiver's LandXML export for a plain XML parser. decode turns the bytes into text in
 * the declared encoding, and LoadClearXML then strips the maker's block and the root's attributes
 * from that text.
 */
#include "formats/other/gnss/GNSSLandXmlText.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace GNSSLandXmlText {

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
const QLatin1StringView kMakerStart("<HexagonLandXML");
const QLatin1StringView kMakerEnd("</HexagonLandXML>");
const QLatin1StringView kRootStart("<LandXML");

// The encoding the declaration names; UTF-8 when there is none.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    static const QRegularExpression encoding(QStringLiteral(R"(^<\?xml[^>]*?encoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    // Only the first 200 bytes are searched, read as Latin-1 so that any byte maps to a character.
    // The pattern is anchored at the start, which is why decode strips the byte-order mark first.
    const QByteArray head = bytes.left(200);
    const QRegularExpressionMatch found = encoding.match(QString::fromLatin1(head));
    return found.hasMatch() ? found.captured(1).toLatin1() : QByteArrayLiteral("UTF-8");
}

bool removeMakerBlock(QString& text)
{
    const qsizetype start = text.indexOf(kMakerStart);
    if (start < 0) return true;
    const qsizetype end = text.indexOf(kMakerEnd, start);
    if (end < 0) return false;
    // remove is given the piece as a string, so every later copy of the same text goes too.
    text.remove(text.mid(start, end + kMakerEnd.size() - start));
    return true;
}

}  // namespace

std::optional<QString> decode(const QByteArray& bytes)
{
    const bool marked = bytes.startsWith(kUtf8Mark);
    const QByteArray body = marked ? bytes.mid(kUtf8Mark.size()) : bytes;
    QStringDecoder decoder(declaredEncoding(body).constData(), QStringConverter::Flag::Default);
    if (!decoder.isValid()) return std::nullopt;
    QString text = decoder.decode(body);
    if (decoder.hasError()) return std::nullopt;
    return marked ? QChar(0xFEFF) + text : text;
}

std::optional<Cleaned> LoadClearXML(QString text)
{
    if (!removeMakerBlock(text)) return std::nullopt;
    const qsizetype p = text.indexOf(kRootStart);
    const qsizetype q = p < 0 ? -1 : text.indexOf(QLatin1Char('>'), p + kRootStart.size());
    if (q < 0) return std::nullopt;
    Cleaned cleaned;
    QString head = text.left(p);
    // A byte-order mark kept by decode counts here: U+FEFF followed by "<?xml" sets the flag, and
    // the head is cut to start at "<?xml".
    cleaned.flagHeadCut = !head.startsWith(QLatin1Char('<'));
    if (cleaned.flagHeadCut && head.contains(QLatin1Char('<'))) head = head.mid(head.indexOf(QLatin1Char('<')));
    cleaned.text = head + QStringLiteral("<LandXML>") + text.mid(q + 1);
    return cleaned;
}

}  // namespace GNSSLandXmlText
