/*
 * Checks the Cp1251 converter against itself and against Qt's own windows-1251 codec. Known
 * letters must encode to known single bytes, and every assigned byte must survive a round trip.
 * Decoding must match the system converter on all 256 bytes. Encoding must match it on every
 * basic-plane character except those the system writes as 0x1A; for those the converter's
 * look-alike is expected instead. A table pins the look-alikes of characters found in Ukrainian
 * texts, and a parameterised test drives lone and paired surrogates through both encode and
 * encodeTo, which writes into a caller's buffer and returns where it stopped.
 */
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/text/Cp1251.h"

namespace {

TEST(Cp1251Test, MapsCyrillicBothWays)
{
    // Letters outside the contiguous А..я block are where a wrong code page shows first.
    const QString text = QStringLiteral("Сартол Ёё Її Єє Ґґ № 12.5");
    const QByteArray bytes = Cp1251::encode(text);
    // One byte per character keeps indices aligned: in "Сартол Ёё Її Єє Ґґ № 12.5" the Ё is
    // character 7 (С at 0, л at 5, the space at 6), so it is byte 7, and likewise Ї at 10, Ґ at 16
    // and № at 19.
    ASSERT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xD1);  // С
    EXPECT_EQ(static_cast<unsigned char>(bytes[7]), 0xA8);  // Ё
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 0xAF); // Ї
    EXPECT_EQ(static_cast<unsigned char>(bytes[16]), 0xA5); // Ґ
    EXPECT_EQ(static_cast<unsigned char>(bytes[19]), 0xB9); // №
    EXPECT_EQ(Cp1251::decode(bytes), text);
}

TEST(Cp1251Test, EveryAssignedByteSurvivesARoundTrip)
{
    QByteArray assigned;
    // Byte 0 is left out here; the next test decodes it along with every other byte.
    for (int b = 1; b < 256; ++b)
        if (b != 0x98) assigned.push_back(static_cast<char>(b));  // 0x98 is the one unassigned byte
    const QString text = Cp1251::decode(assigned);
    // Each byte decodes to exactly one UTF-16 unit, so the 254 bytes give 254 characters, and
    // re-encoding them must give the same bytes in the same order.
    EXPECT_EQ(text.size(), assigned.size());
    EXPECT_EQ(Cp1251::encode(text), assigned);
}

TEST(Cp1251Test, DecodesEveryByteAsTheSystemConverter)
{
    QByteArray every;
    // All 256 values are fed in, 0 and the unassigned 0x98 among them, so even those must decode
    // as the system converter decodes them.
    for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
    QStringDecoder converter("windows-1251");
    ASSERT_TRUE(converter.isValid());
    const QString expected = converter.decode(every);
    const QString text = Cp1251::decode(every);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(text.at(b), expected.at(b)) << "byte " << b;
    // An empty input gives an empty text.
    EXPECT_TRUE(Cp1251::decode(QByteArray()).isEmpty());
}

// Used in the look-alike branch below: true when any byte is a C0 control byte, which a
// substituted character must never yield.
bool holdsControlByte(const QByteArray& bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x20; });
}

// Each character of the basic plane but the surrogates, inside a text and at its end: the
// code page's own (the control characters among them) and the invisible ones the converter
// drops as the system's converter writes them; one it lacks, where the system's converter
// writes 0x1A, as its look-alike, which the code page holds whole, never as a byte below 0x20.
TEST(Cp1251Test, EncodesEveryCharacterAsTheSystemConverterOrAsItsLookAlike)
{
    QStringEncoder converter("windows-1251");
    ASSERT_TRUE(converter.isValid());
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (QChar::isSurrogate(c)) continue;
        // The character sits between 'a' and 'b', so a dropped character or one that swallows a
        // neighbour changes the bytes.
        const QString inside = QStringLiteral("a") + QChar(char16_t(c)) + QStringLiteral("b");
        const QByteArray system = converter.encode(inside);
        // The system's "a\x1Ab" marks a character it cannot map. U+001A itself truly encodes to
        // 0x1A, so it takes the equality branch, as does every character the system maps or drops.
        if (system != QByteArray("a\x1A" "b") || c == 0x1A) {
            ASSERT_EQ(Cp1251::encode(inside), system) << "U+" << std::hex << unsigned(c);
            continue;
        }
        const QString alike = Cp1251::lookAlike(c);
        // The look-alike is bounded by kMostBytesPerCharacter, the same bound the surrogate test
        // uses to size its output buffer.
        ASSERT_LE(alike.size(), Cp1251::kMostBytesPerCharacter) << "U+" << std::hex << unsigned(c);
        const QByteArray bytes = Cp1251::encode(inside);
        ASSERT_EQ(bytes, "a" + Cp1251::encode(alike) + "b") << "U+" << std::hex << unsigned(c);
        ASSERT_EQ(Cp1251::decode(bytes), "a" + alike + "b") << "U+" << std::hex << unsigned(c);
        ASSERT_FALSE(holdsControlByte(bytes)) << "U+" << std::hex << unsigned(c);
        // The same substitution must hold at the end of a text, with nothing following the
        // character.
        ASSERT_EQ(Cp1251::encode(QStringLiteral("a") + QChar(char16_t(c))), "a" + Cp1251::encode(alike));
    }
}

// What Ukrainian texts carry that the code page lacks, and what stands for it.
TEST(Cp1251Test, LookAlikesOfWhatUkrainianTextsCarry)
{
    // Each row is a label, a code point and its expected look-alike in UTF-8. "?" marks a
    // character with no look-alike, and an empty look-alike leaves the neighbouring letters
    // joined.
    const struct {
        const char* name;
        char32_t character;
        const char* lookAlike;
    } cases[] = {
        {"the modifier letter apostrophe", 0x02BC, "\u2019"},
        {"the modifier letter prime", 0x02B9, "\u2019"},
        {"the turned comma", 0x02BB, "\u2019"},
        {"the reversed comma", 0x02BD, "\u2019"},
        {"the acute accent", 0x00B4, "\u2019"},
        {"the prime", 0x2032, "\u2019"},
        {"the wide apostrophe", 0xFF07, "\u2019"},
        {"the double prime", 0x2033, "\u201D"},
        {"the hyphen", 0x2010, "-"},
        {"the non-breaking hyphen", 0x2011, "-"},
        {"the minus sign", 0x2212, "-"},
        {"the figure dash", 0x2012, "\u2013"},
        {"the horizontal bar", 0x2015, "\u2014"},
        {"the thin space", 0x2009, " "},
        {"the narrow no-break space", 0x202F, " "},
        {"the figure space", 0x2007, " "},
        {"the multiplication sign", 0x00D7, "x"},
        {"the hryvnia sign", 0x20B4, "грн"},
        {"the superscript two", 0x00B2, "2"},
        {"a half", 0x00BD, "1/2"},
        {"the ligature fi", 0xFB01, "fi"},
        {"e with acute", 0x00E9, "e"},
        {"o with diaeresis", 0x00F6, "o"},
        {"s with caron", 0x0161, "s"},
        {"l with stroke", 0x0142, "l"},
        {"sharp s", 0x00DF, "ss"},
        {"Cyrillic i with grave", 0x045D, "и"},
        {"Cyrillic i with macron", 0x04E3, "и"},
        {"the wide comma", 0xFF0C, ","},
        {"the square metre", 0x33A1, "m2"},
        {"the combining acute (a stress mark)", 0x0301, ""},
        {"the zero width space", 0x200B, ""},
        {"the byte-order mark", 0xFEFF, ""},
        {"the diaeresis alone", 0x00A8, "?"},
        {"a smiling face", 0x263A, "?"},
        {"a Chinese letter", 0x4E2D, "?"},
        {"a face beyond the basic plane", 0x1F600, "?"},
        {"the bold capital A of mathematics", 0x1D400, "A"},
        {"a second surrogate alone", 0xDC00, "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cp1251::lookAlike(c.character).toStdString(), c.lookAlike);
        // fromUcs4 turns code points beyond the basic plane, such as 0x1F600 and 0x1D400, into
        // surrogate pairs. Placing the character inside "Кам…янка" checks it where an apostrophe
        // would stand in a real word.
        const QString text = QStringLiteral("Кам") + QString::fromUcs4(&c.character, 1) + QStringLiteral("янка");
        EXPECT_EQ(Cp1251::encode(text), Cp1251::encode(QStringLiteral("Кам") + QString::fromUtf8(c.lookAlike) + QStringLiteral("янка")));
    }
}

// One surrogate case: a label, the UTF-16 text, and the bytes expected from encoding it whole and
// as a piece.
struct SurrogateCase {
    const char* name;
    std::u16string_view text;
    QByteArray whole;  // the text encoded whole
    QByteArray piece;  // the text encoded as a piece, followed by ",\r\n"
};

class Cp1251SurrogateTest : public ::testing::TestWithParam<SurrogateCase> {};

// Pairs beyond the basic plane, and surrogates left alone, as a whole text and as a piece
// of a longer one.
TEST_P(Cp1251SurrogateTest, EncodesAsTheLookAlikesOfTheirCharacters)
{
    const QStringView text(GetParam().text.data(), qsizetype(GetParam().text.size()));
    EXPECT_EQ(Cp1251::encode(text), GetParam().whole);

    // Room for the text plus the three characters of ",\r\n" at kMostBytesPerCharacter bytes each.
    QByteArray pieces((text.size() + 3) * Cp1251::kMostBytesPerCharacter, Qt::Uninitialized);
    // encodeTo returns the end of what it wrote, so the second call appends there. A lone first
    // surrogate at the end of a piece is written as "?", while encode drops it at the end of a
    // whole text: "a\xD800" gives "a" whole but "a?,\r\n" as a piece.
    char* end = Cp1251::encodeTo(text, pieces.data());
    end = Cp1251::encodeTo(QStringView(u",\r\n"), end);
    // Only the written bytes are compared; the rest of the buffer was never initialised.
    pieces.truncate(end - pieces.data());
    EXPECT_EQ(pieces, GetParam().piece);
}

// Each instance is named by its case's label.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp1251SurrogateTest,
    ::testing::Values(SurrogateCase{"pair", u"a\U0001F600b", "a?b", "a?b,\r\n"},
                      SurrogateCase{"pairAtEnd", u"a\U0001F600", "a?", "a?,\r\n"},
                      SurrogateCase{"pairWithALookAlike", u"a\U0001D400b", "aAb", "aAb,\r\n"},
                      SurrogateCase{"invisiblePair", u"a\U000E0001b\U0001D173", "ab", "ab,\r\n"},
                      SurrogateCase{"firstAlone", u"a\xD800" u"b", "a?b", "a?b,\r\n"},
                      SurrogateCase{"firstAtEnd", u"a\xD800", "a", "a?,\r\n"},
                      SurrogateCase{"secondAlone", u"a\xDC00" u"b", "a?b", "a?b,\r\n"},
                      SurrogateCase{"secondAtEnd", u"a\xDC00", "a?", "a?,\r\n"},
                      SurrogateCase{"twoFirsts", u"\xD800\xD800" u"b", "??b", "??b,\r\n"},
                      SurrogateCase{"twoFirstsAtEnd", u"a\xD800\xD800", "a?", "a??,\r\n"},
                      SurrogateCase{"secondThenFirst", u"\xDC00\xD800" u"b", "??b", "??b,\r\n"},
                      SurrogateCase{"pairThenFirst", u"\xD800\xDC00\xD800", "?", "??,\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
