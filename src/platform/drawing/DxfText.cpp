/*
 * Converts DXF text values between file bytes and QString. DxfTextCodec picks its decoding from
 * the header's code page and version, precomputing a 128-entry table for single-byte pages. Every
 * decoded string then passes through unescape for "\U+XXXX" and caret forms. Writing goes through
 * encodeCut, which maps to Windows-1251 and falls back on encodeChar's escapes.
 */
#include "platform/drawing/DxfText.h"

#include <QStringDecoder>

#include "platform/text/Cp1251.h"

namespace {

QByteArray encodeChar(QChar c)
{
    const unsigned char byte = Cp1251::byteOf(c.unicode());
    // Caret form: character 10 becomes "^J".
    if (c.unicode() < 32) return QByteArray(1, '^') + char(c.unicode() + 64);
    if (byte != 0) return QByteArray(1, char(byte));
    // Four uppercase hex digits: U+00E9 becomes "\U+00E9".
    return QByteArrayLiteral("\\U+") + QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
}

int hexValue(QChar c)
{
    // -1 for anything but a hex digit; either case is accepted.
    const int d = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
    return d;
}

// "\U+XXXX" escapes and caret forms back to their characters.
QString unescape(const QString& text)
{
    // A string with neither escape is returned as is.
    if (!text.contains(QLatin1String("\\U+"), Qt::CaseInsensitive) && !text.contains(QLatin1Char('^'))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // i + 6 < size guarantees the seven characters of "\U+XXXX"; the U may be lower case.
        if (text[i] == QLatin1Char('\\') && i + 6 < text.size() && text[i + 1].toUpper() == QLatin1Char('U')
            && text[i + 2] == QLatin1Char('+')) {
            int code = 0;
            bool hex = true;
            for (int k = 3; k < 7; ++k) {
                const int d = hexValue(text[i + k]);
                hex = hex && d >= 0;
                code = code * 16 + d;
            }
            // If any digit is not hex, the escape is not decoded; the backslash is copied and the
            // rest follows as ordinary characters.
            if (hex) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        if (text[i] == QLatin1Char('^') && i + 1 < text.size()) {
            const char16_t next = text[i + 1].unicode();
            // "^ " stands for a caret itself, and "^@" to "^_" for characters 0 to 31; any other
            // caret is copied unchanged.
            if (next == u' ' || (next >= 0x40 && next <= 0x5F)) {
                out += next == u' ' ? QChar(u'^') : QChar(char16_t(next - 64));
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

DxfTextCodec DxfTextCodec::forFile(const QByteArray& codePage, const QByteArray& version)
{
    DxfTextCodec codec;
    // Versions compare as byte strings, so "AC1021" and anything sorting after it means UTF-8,
    // whatever the code page.
    if (version.toUpper() >= "AC1021") {
        codec.m_kind = Kind::Utf8;
        return codec;
    }
    const QByteArray page = codePage.trimmed().toUpper();
    // Only an "ANSI_" prefix yields a page number. Pages 932, 936, 949 and 950 are multibyte and
    // are decoded through Qt on each call.
    const QByteArray number = page.startsWith("ANSI_") ? page.mid(5) : QByteArray();
    if (number == "932" || number == "936" || number == "949" || number == "950") {
        codec.m_kind = Kind::MultiByte;
        codec.m_encoding = number == "932" ? "Shift_JIS" : number == "936" ? "GBK" : number == "949" ? "EUC-KR" : "Big5";
        return codec;
    }
    // DOS866 maps to IBM866, ANSI_N to windows-N, and anything else to windows-1252. If Qt cannot
    // decode the name, the table is built from windows-1252.
    codec.m_encoding = page == "DOS866" ? QByteArray("IBM866")
                                        : "windows-" + (number.isEmpty() ? QByteArray("1252") : number);
    QStringDecoder decoder(codec.m_encoding.constData());
    if (!decoder.isValid()) decoder = QStringDecoder("windows-1252");
    // Each high byte is decoded once; a byte the page leaves undefined becomes U+FFFD.
    for (int b = 0x80; b < 0x100; ++b) {
        const char byte = char(b);
        const QString c = decoder.decode(QByteArrayView(&byte, 1));
        codec.m_high[size_t(b - 0x80)] = c.isEmpty() ? u'\uFFFD' : c[0].unicode();
    }
    return codec;
}

QString DxfTextCodec::decodeBytes(QByteArrayView bytes) const
{
    if (m_kind == Kind::Utf8) return QString::fromUtf8(bytes);
    if (m_kind == Kind::MultiByte) {
        QStringDecoder decoder(m_encoding.constData());
        return decoder.decode(bytes);
    }
    // One character per byte: ASCII directly, the rest from the table.
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* data = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        data[i] = b < 0x80 ? char16_t(b) : m_high[b - 0x80];
    }
    return out;
}

QString DxfTextCodec::decode(QByteArrayView bytes) const
{
    // Escapes are resolved after decoding for every kind, UTF-8 included.
    return unescape(decodeBytes(bytes));
}

namespace DxfText {

QByteArray encode(const QString& text)
{
    return encodeCut(text, -1);
}

QByteArray encodeCut(const QString& text, qsizetype maxBytes)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Control characters are forced onto the caret path even if the code page maps them.
        const unsigned char byte = c.unicode() >= 32 ? Cp1251::byteOf(c.unicode()) : 0;
        // A byte is appended only while room remains; once the output is full, the character takes
        // the escape path, whose size check ends the loop.
        if (byte != 0 && (maxBytes < 0 || out.size() < maxBytes)) {
            out.append(char(byte));
            continue;
        }
        const QByteArray escaped = encodeChar(c);
        // Example: "abcd中" with maxBytes 5 gives "abcd", since the 7-byte escape does not fit. A
        // negative maxBytes means no limit.
        if (maxBytes >= 0 && out.size() + escaped.size() > maxBytes) break;
        out.append(escaped);
    }
    return out;
}

}  // namespace DxfText
