/*
 * Checks In4Line: tokenize cuts a line into a key and a list of parts, appendTrimmedParts gives
 * the parts without the spaces around them, and point reads a point record. Keys and parts are
 * checked case by case, including quoting, escaped quotes, dashes and commas. Point records are
 * read by the position of their first four items and by the names of the rest. Their numbers must
 * equal VbNumber::Val bit for bit, or throw In4LineError when the items are too short.
 */
#include <QStringList>
#include <bit>
#include <gtest/gtest.h>
#include <optional>

#include "formats/in4/In4Line.h"
#include "formats/in4/In4LineError.h"
#include "platform/text/VbNumber.h"

namespace {

struct TokenCase {
    const char* name;
    QString line;
    QString key;
    // std::nullopt means hasParts() is false; this is not the same as a list holding one empty
    // part.
    std::optional<QStringList> parts;  // none: the line has no parts
};

class TokenizeIn4Line : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenizeIn4Line, GivesKeyAndParts)
{
    In4Line line;
    line.tokenize(GetParam().line);
    EXPECT_EQ(line.key().toString(), GetParam().key);
    EXPECT_EQ(line.hasParts(), GetParam().parts.has_value());
    if (GetParam().parts) {
        EXPECT_EQ(line.partList(), *GetParam().parts);
    }
}

// A lone dash, quoted or bare between blanks, is one empty part, while empty quotes or nothing
// after '=' leave no parts at all. Only the first '=' splits, so "CL,CI=5,LC=\"7\"," keeps LC=\"7
// as a part. Only one final comma is dropped, so "AD=a,," gives "a" and "". Spaces around the line
// go but a leading tab stays, and a line with no '=' is all key.
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenizeIn4Line,
    ::testing::Values(
        TokenCase{"Quoted", "SC=\"12\",", "SC", QStringList{"12"}},
        TokenCase{"BlanksAround", "   SC=\"12\"   ", "SC", QStringList{"12"}},
        TokenCase{"Number", "AS=0.1500,", "AS", QStringList{"0.1500"}},
        TokenCase{"SectionLine", "SR,", "SR", std::nullopt},
        TokenCase{"CombinedSectionLine", "SR,SC=\"12\",", "SR,SC", QStringList{"12"}},
        TokenCase{"QuotedDash", "NM=\"-\",", "NM", QStringList{""}},
        TokenCase{"BareDashWithBlanks", "NM= - ", "NM", QStringList{""}},
        TokenCase{"EmptyQuotes", "NM=\"\",", "NM", std::nullopt},
        TokenCase{"NothingAfterEquals", "NM=", "NM", std::nullopt},
        TokenCase{"EscapedQuote", "CM=\"ТОВ \\\"Поле\\\"\",", "CM", QStringList{"ТОВ \"Поле\""}},
        TokenCase{"EscapedQuoteInALaterPart", "AD=\"a,b \\\"c\\\",d\"", "AD", QStringList{"a", "b \"c\"", "d"}},
        TokenCase{"EscapedQuoteAfterABackslash", "CM=\"a\\\\\"b,c\"", "CM", QStringList{"a\\\"b", "c"}},
        TokenCase{"CommaInsideQuotesCuts", "AD=\"a,b\",", "AD", QStringList{"a", "b"}},
        TokenCase{"EmptyPartBetweenCommas", "AD=\"a,,-,b\"", "AD", QStringList{"a", "", "", "b"}},
        TokenCase{"PartsKeepBlanks", "TX=\" a ,b \",", "TX", QStringList{" a ", "b "}},
        TokenCase{"FurtherEqualsStayInValue", "CL,CI=5,LC=\"7\",", "CL,CI", QStringList{"5", "LC=\"7"}},
        TokenCase{"OnlyOneFinalCommaGoes", "AD=a,,", "AD", QStringList{"a", ""}},
        TokenCase{"BlankBeforeEquals", "SC =\"1\"", "SC ", QStringList{"1"}},
        TokenCase{"BlankBeforeFinalComma", "SR ,", "SR ", std::nullopt},
        TokenCase{"TabStays", "\tSC=1", "\tSC", QStringList{"1"}},
        TokenCase{"HeaderLine", "#### 05.03.2024 ##Файл создан программой <Сартол 1.2.3>#",
                  "#### 05.03.2024 ##Файл создан программой <Сартол 1.2.3>#", std::nullopt},
        TokenCase{"EmptyLine", "", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Trimmed parts lose the blanks around them, and only blanks; a dash between blanks is
// still an empty part.
TEST(In4LineParts, TrimmedPartsLoseTheBlanksAroundEachPart)
{
    In4Line line;
    line.tokenize(QStringLiteral("AD=\" с. Гатне, вул. Гоголя , 5, - ,\t6\","));
    QStringList parts;
    // Only spaces around each part are removed: " - " becomes an empty part while "\t6" keeps its
    // tab.
    line.appendTrimmedParts(parts);
    EXPECT_EQ(parts, (QStringList{"с. Гатне", "вул. Гоголя", "5", "", "\t6"}));
}

TEST(In4LinePoint, ReadsItemsByPositionWithTheFileAxes)
{
    In4Line line;
    line.tokenize(u"N=3,NP=\"_12\",X=10.5,Y=20.25,MX=9.00,MY=9.00,");
    // The key comes from the second item (NP), north from the third (X) and east from the fourth
    // (Y); MX here does not change them.
    const In4Line::Point point = line.point();
    EXPECT_EQ(point.key, "_12");
    EXPECT_DOUBLE_EQ(point.north, 10.5);
    EXPECT_DOUBLE_EQ(point.east, 20.25);
}

TEST(In4LinePoint, TakesHeightAndAccuraciesByTheirNames)
{
    // Height and accuracies are looked up by name after the first four items, and any not found is
    // 0. Blanks around a name still match ("H = -3.5"), an unknown item is skipped, and a bare
    // "MX" with no value leaves northAccuracy 0.
    const struct {
        const char16_t* text;
        double height, northAccuracy, eastAccuracy, heightAccuracy;
    } cases[] = {
        {u"N=1,NP=\"1\",X=5539880.30,Y=4254468.52,H=125.03,MX=0.02,MY=0.03,MH=0.05", 125.03, 0.02, 0.03, 0.05},
        {u"N=1,NP=\"1\",X=1,Y=2,MX=0.02,MY=0.03,", 0, 0.02, 0.03, 0},
        {u"N=1,NP=\"1\",X=1,Y=2,MH=0.1,QQ=7, H = -3.5,MX", -3.5, 0, 0, 0.1},
        {u"N=1,NP=\"1\",X=1,Y=2", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        In4Line line;
        line.tokenize(c.text);
        const In4Line::Point point = line.point();
        EXPECT_DOUBLE_EQ(point.height, c.height);
        EXPECT_DOUBLE_EQ(point.northAccuracy, c.northAccuracy);
        EXPECT_DOUBLE_EQ(point.eastAccuracy, c.eastAccuracy);
        EXPECT_DOUBLE_EQ(point.heightAccuracy, c.heightAccuracy);
    }
}

TEST(In4LinePoint, IgnoresItemNamesAndReadsNumbersAsFarAsTheyGo)
{
    In4Line line;
    // The names of the first four items are not checked: "AB=\"\"" gives an empty key, "QQ 5
    // 46.5x" reads 546.5 (the inner blank is passed, the x ends it) and "ZZ-3e2" reads -300.
    line.tokenize(u"N=1,AB=\"\",QQ 5 46.5x,ZZ-3e2");
    const In4Line::Point point = line.point();
    EXPECT_EQ(point.key, "");
    EXPECT_DOUBLE_EQ(point.north, 546.5);
    EXPECT_DOUBLE_EQ(point.east, -300);
}

// Bit for bit: a coordinate read otherwise than Val reads it would move the point.
TEST(In4LinePoint, ReadsNumbersExactlyAsVal)
{
    for (const char16_t* text : {u"5460000.00", u"231010.25", u"0.00", u"0.1", u"12.", u".5", u"0", u"123456789012345",
                                 u"12345678.9012345", u"1234567890123456", u"0.30000000000000004", u"-12.5", u"-0.00",
                                 u"+3", u"1.5e3", u"1.5D-2", u" 12.5", u"12 .5", u"12.5.3", u"12x", u"x", u"", u".",
                                 u"٣"}) {
        In4Line line;
        // The same text goes into X and MX, so both position-based and name-based reading are
        // compared with Val; comparing bits also tells -0.00 from 0.
        line.tokenize(QStringLiteral("N=1,NP=\"_1\",X=%1,Y=%1,MX=%1").arg(QStringView(text)));
        const In4Line::Point point = line.point();
        const double expected = VbNumber::Val(QString::fromUtf16(text));
        const QString trace = QString::fromUtf16(text);
        EXPECT_EQ(std::bit_cast<quint64>(point.north), std::bit_cast<quint64>(expected)) << trace.toStdString();
        EXPECT_EQ(std::bit_cast<quint64>(point.northAccuracy), std::bit_cast<quint64>(expected)) << trace.toStdString();
    }
}

TEST(In4LinePoint, RefusesItemsTooShortToRead)
{
    // None of these gives four readable items: the first has no Y, the third's X has no value, and
    // the last has a lone dash where Y should be.
    for (const char16_t* text : {u"N=1,NP=\"_1\",X=1", u"N=1,NP=\",X=1,Y=2", u"N=1,NP=\"_1\",X,Y=2",
                                 u"N=1,NP=\"_1\",X=1,-"}) {
        In4Line line;
        line.tokenize(text);
        EXPECT_THROW(line.point(), In4LineError) << QString::fromUtf16(text).toStdString();
    }
}

}  // namespace
