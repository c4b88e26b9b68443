#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include "platform/text/Cp1251.h"

namespace {

TEST(Cp1251Test, MapsCyrillicBothWays)
{
    // Letters outside the contiguous А..я block are where a wrong code page shows first.
    const QString text = QStringLiteral("Сартол Ёё Її Єє Ґґ № 12.5");
    const QByteArray bytes = Cp1251::encode(text);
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
    for (int b = 1; b < 256; ++b)
        if (b != 0x98) assigned.push_back(static_cast<char>(b));  // 0x98 is the one unassigned byte
    const QString text = Cp1251::decode(assigned);
    EXPECT_EQ(text.size(), assigned.size());
    EXPECT_EQ(Cp1251::encode(text), assigned);
}

TEST(Cp1251Test, DecodesEveryByteAsTheSystemConverter)
{
    QByteArray every;
    for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
    QStringDecoder converter("windows-1251");
    ASSERT_TRUE(converter.isValid());
    const QString expected = converter.decode(every);
    const QString text = Cp1251::decode(every);
    ASSERT_EQ(text.size(), 256);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(text.at(b), expected.at(b)) << "byte " << b;
    EXPECT_TRUE(Cp1251::decode(QByteArray()).isEmpty());
}

QByteArray systemEncoded(QStringView text)
{
    QStringEncoder converter("windows-1251");
    return converter.encode(text);
}

// Each character of the basic plane but the surrogates, inside a text and at its end:
// the code page's own, the unmappable ones and the invisible ones the converter drops.
TEST(Cp1251Test, EncodesEveryCharacterAsTheSystemConverter)
{
    QStringEncoder converter("windows-1251");
    ASSERT_TRUE(converter.isValid());
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (QChar::isSurrogate(c)) continue;
        const QString inside = QStringLiteral("a") + QChar(char16_t(c)) + QStringLiteral("b");
        ASSERT_EQ(Cp1251::encode(inside), QByteArray(converter.encode(inside))) << "U+" << std::hex << unsigned(c);
        const QString atEnd = QStringLiteral("a") + QChar(char16_t(c));
        ASSERT_EQ(Cp1251::encode(atEnd), QByteArray(converter.encode(atEnd))) << "U+" << std::hex << unsigned(c);
    }
}

struct SurrogateCase {
    const char* name;
    std::u16string_view text;
};

class Cp1251SurrogateTest : public ::testing::TestWithParam<SurrogateCase> {};

// Pairs beyond the basic plane, and surrogates left alone, as a whole text and as a piece
// of a longer one.
TEST_P(Cp1251SurrogateTest, EncodesAsTheSystemConverter)
{
    const QStringView text(GetParam().text.data(), qsizetype(GetParam().text.size()));
    EXPECT_EQ(Cp1251::encode(text), systemEncoded(text));

    const QString followed = text.toString() + QStringLiteral(",\r\n");
    QByteArray pieces(followed.size(), Qt::Uninitialized);
    char* end = Cp1251::encodeTo(text, pieces.data());
    end = Cp1251::encodeTo(QStringView(u",\r\n"), end);
    pieces.truncate(end - pieces.data());
    EXPECT_EQ(pieces, systemEncoded(followed));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp1251SurrogateTest,
    ::testing::Values(SurrogateCase{"pair", u"a\U0001F600b"}, SurrogateCase{"pairAtEnd", u"a\U0001F600"},
                      SurrogateCase{"invisiblePair", u"a\U000E0001b\U0001D173"},
                      SurrogateCase{"firstAlone", u"a\xD800" u"b"}, SurrogateCase{"firstAtEnd", u"a\xD800"},
                      SurrogateCase{"secondAlone", u"a\xDC00" u"b"}, SurrogateCase{"secondAtEnd", u"a\xDC00"},
                      SurrogateCase{"twoFirsts", u"\xD800\xD800" u"b"}, SurrogateCase{"twoFirstsAtEnd", u"a\xD800\xD800"},
                      SurrogateCase{"secondThenFirst", u"\xDC00\xD800" u"b"}, SurrogateCase{"pairThenFirst", u"\xD800\xDC00\xD800"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
