#include "platform/text/Cp1251.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cstdint>

namespace Cp1251 {

namespace {

// The characters of the bytes 0x80 to 0xFF; the bytes below are ASCII. 0x98, which the
// code page leaves unassigned, stands for U+0098, as the system's converter has it.
constexpr char16_t kUpperHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr std::array<char16_t, 256> kCharacters = [] {
    std::array<char16_t, 256> characters{};
    for (int byte = 0; byte < 128; ++byte) characters[std::size_t(byte)] = char16_t(byte);
    for (int byte = 128; byte < 256; ++byte) characters[std::size_t(byte)] = kUpperHalf[byte - 128];
    return characters;
}();

// The byte of each character of the basic plane, 0 for those the code page lacks (U+0000
// is ASCII and never looked up). A flat table: texts are encoded by the megabyte.
constexpr std::array<std::uint8_t, 0x10000> kBytes = [] {
    std::array<std::uint8_t, 0x10000> bytes{};
    for (int byte = 128; byte < 256; ++byte) bytes[kUpperHalf[byte - 128]] = std::uint8_t(byte);
    return bytes;
}();

// Look-alikes that no decomposition gives: the apostrophe's stand-ins (U+02BC, the one
// Unicode recommends for Ukrainian, and the primes, accents and modifier letters typed for
// it), dashes, quotes and signs Ukrainian texts carry, and Latin letters whose mark is part
// of their shape. Each stands before the compatibility decomposition, which would make an
// accent a blank and a mark. None is "~", which the network base takes for a separator.
struct LookAlikeEntry {
    char16_t character;
    const char16_t* lookAlike;
};
constexpr LookAlikeEntry kLookAlikes[] = {
    {0x00B4, u"\u2019"}, {0x02B9, u"\u2019"}, {0x02BB, u"\u2019"}, {0x02BC, u"\u2019"}, {0x02BD, u"\u2019"},
    {0x02C8, u"\u2019"}, {0x201B, u"\u2019"}, {0x2032, u"\u2019"}, {0x2035, u"\u2019"}, {0xFF07, u"\u2019"},
    {0x02BA, u"\u201D"}, {0x02DD, u"\u201D"}, {0x2033, u"\u201D"}, {0x201F, u"\u201C"}, {0x2036, u"\u201C"},
    {0x2010, u"-"},      {0x2011, u"-"},      {0x2043, u"-"},      {0x2212, u"-"},      {0x2012, u"\u2013"},
    {0x2015, u"\u2014"}, {0x2044, u"/"},      {0x2215, u"/"},      {0x2236, u":"},      {0x2219, u"\u00B7"},
    {0x00D7, u"x"},      {0x02C6, u"^"},      {0x2264, u"<="},     {0x2265, u">="},     {0x20B4, u"грн"},
    {0x0131, u"i"},      {0x0141, u"L"},      {0x0142, u"l"},      {0x0110, u"D"},      {0x0111, u"d"},
    {0x00D8, u"O"},      {0x00F8, u"o"},      {0x00DF, u"ss"},     {0x00C6, u"AE"},     {0x00E6, u"ae"},
    {0x0152, u"OE"},     {0x0153, u"oe"},
};

const char16_t* tableLookAlike(char32_t c)
{
    for (const LookAlikeEntry& entry : kLookAlikes)
        if (entry.character == c) return entry.lookAlike;
    return nullptr;
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

// The compatibility decomposition without its marks, each character one the code page
// holds or the table's; empty where some character is neither, or where only blanks are
// left of something that is no blank (an accent standing alone).
QString decomposedLookAlike(char32_t c)
{
    QString alike;
    for (const char32_t part : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (isMark(part)) continue;
        if (holds(part))
            alike += QString::fromUcs4(&part, 1);
        else if (const char16_t* entry = tableLookAlike(part))
            alike += QString::fromUtf16(entry);
        else
            return {};
    }
    if (alike.trimmed().isEmpty() && QChar::category(c) != QChar::Separator_Space) return {};
    return alike.size() <= kMostBytesPerCharacter ? alike : QString();
}

// The characters the system's converter drops rather than substitutes.
bool isDefaultIgnorable(char32_t c)
{
    return c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || (c >= 0x17B4 && c <= 0x17B5)
           || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
           || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3)
           || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The look-alike's bytes at out.
char* putLookAlike(char32_t c, char* out)
{
    for (const QChar alike : lookAlike(c)) *out++ = char(byteOf(alike.unicode()));
    return out;
}

enum class TextEnd { Final, Piece };

// encode and encodeTo, which differ only at the end of their text.
char* encodeWithEnd(QStringView text, char* out, TextEnd end)
{
    const char16_t* at = text.utf16();
    const char16_t* const last = at + text.size();
    for (; at < last; ++at) {
        const char16_t c = *at;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (const std::uint8_t byte = kBytes[c]) {
            *out++ = char(byte);
        } else if (QChar::isHighSurrogate(c) && at + 1 < last && QChar::isLowSurrogate(at[1])) {
            ++at;
            out = putLookAlike(QChar::surrogateToUcs4(c, *at), out);
        } else if (QChar::isHighSurrogate(c) && at + 1 == last && end == TextEnd::Final) {
            break;
        } else {
            out = putLookAlike(c, out);
        }
    }
    return out;
}

}  // namespace

// Each byte is one character, so a table decodes a whole file at once without the set-up
// and the pace of a general converter.
QString decode(QByteArrayView bytes)
{
    QString text;
    decodeInto(bytes, text);
    return text;
}

void decodeInto(QByteArrayView bytes, QString& text)
{
    text.resize(bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes) *out++ = kCharacters[static_cast<unsigned char>(byte)];
}

// Room for a byte a character, and for the look-alikes of those the code page lacks.
QByteArray encode(QStringView text)
{
    const auto lacking = std::count_if(text.begin(), text.end(), [](QChar c) { return !holds(c.unicode()); });
    QByteArray bytes(text.size() + lacking * (kMostBytesPerCharacter - 1), Qt::Uninitialized);
    bytes.truncate(encodeWithEnd(text, bytes.data(), TextEnd::Final) - bytes.data());
    return bytes;
}

char* encodeTo(QStringView text, char* out)
{
    return encodeWithEnd(text, out, TextEnd::Piece);
}

QString lookAlike(char32_t c)
{
    if (isDefaultIgnorable(c) || isMark(c)) return {};
    if (QChar::isSurrogate(c)) return QStringLiteral("?");
    if (const char16_t* entry = tableLookAlike(c)) return QString::fromUtf16(entry);
    const QString decomposed = decomposedLookAlike(c);
    return decomposed.isEmpty() ? QStringLiteral("?") : decomposed;
}

unsigned char byteOf(char16_t c)
{
    return c < 0x80 ? static_cast<unsigned char>(c) : kBytes[c];
}

bool holds(char32_t c)
{
    return c < 0x80 || (c < 0x10000 && kBytes[c]);
}

}  // namespace Cp1251
