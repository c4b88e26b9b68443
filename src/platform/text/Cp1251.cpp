#include "platform/text/Cp1251.h"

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

constexpr char kSubstitute = 0x1A;

// The characters the system's converter drops rather than substitutes.
bool isDefaultIgnorable(char32_t c)
{
    return c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || (c >= 0x17B4 && c <= 0x17B5)
           || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
           || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1BCA0 && c <= 0x1BCA3)
           || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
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
            if (!isDefaultIgnorable(QChar::surrogateToUcs4(c, *at))) *out++ = kSubstitute;
        } else if (QChar::isHighSurrogate(c) && at + 1 == last && end == TextEnd::Final) {
            break;
        } else if (!isDefaultIgnorable(c)) {
            *out++ = kSubstitute;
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

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bytes.truncate(encodeWithEnd(text, bytes.data(), TextEnd::Final) - bytes.data());
    return bytes;
}

char* encodeTo(QStringView text, char* out)
{
    return encodeWithEnd(text, out, TextEnd::Piece);
}

unsigned char byteOf(char16_t c)
{
    return c < 0x80 ? static_cast<unsigned char>(c) : kBytes[c];
}

}  // namespace Cp1251
