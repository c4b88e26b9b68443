#include <gtest/gtest.h>

#include "formats/in4/In4Line.h"
#include "model/In4Record.h"
#include "platform/text/Cp1251.h"
#include "support/ControlCharacters.h"

namespace {

using namespace In4Record;

// The parts the reader cuts a record's value into, the value written as the writer does.
QStringList readBack(const QString& value)
{
    In4Line line;
    const QString text = QStringLiteral("XX=\"") + value + QStringLiteral("\",");
    line.tokenize(text);
    return line.partList();
}

// A part carried by the rule reads back as one part: as it was, or with only what the
// rule names replaced. A text whose commas the record carries reads back as its pieces,
// which its setter joins again. What is written is all the code page's, and no control
// character.
TEST(In4CarriedPartTest, APartReadsBackWholeOrWithWhatTheRuleNames)
{
    const Separators freeText = Dash | EscapedQuote;
    const Separators ownerName = kPart | Bar | EscapedQuote;
    const struct {
        const char* name;
        const char* text;
        Separators separators;
        const char* read;
        Changes changes;
        const char* characters = "";  // those the code page lacks, as noted
    } cases[] = {
        {"quotes", "ТОВ \"Агро\"", kPart, "ТОВ \"Агро\"", 0},
        {"a quote first", "\"Агро\" ТОВ", kPart, "\"Агро\" ТОВ", 0},
        {"a backslash last", "кінець\\", kPart, "кінець\\", 0},
        {"a backslash before a quote", "a\\\"b", kPart, "a\\\"b", 0},
        {"a backslash before a quote read twice", "a\\\"b", freeText, "a\"b", BackslashLeftOut},
        {"a comma", "20 років, до 2043 року", kPart, "20 років\u201A до 2043 року", CommaReplaced},
        {"a dash", "-", kPart, "\u2013", DashReplaced},
        {"a dash between blanks", " - ", kPart, " \u2013 ", DashReplaced},
        {"a dash inside", "2-326", kPart, "2-326", 0},
        {"a dash the program means empty", "-", Comma, "", 0},
        {"a bar", "а|б", kPart, "а|б", 0},
        {"a bar between co-owners", "а|б", ownerName, "а\u00A6б", BarReplaced},
        {"line breaks", "а\r\nб\nв\rг", kPart, "а б в г", LineBreakReplaced},
        {"a free text's commas", "перша, друга", freeText, "перша, друга", 0},
        {"a free text's lone dash", "а,-,б", freeText, "а,\u2013,б", DashReplaced},
        {"all at once", "a,\"b\"|\\\"c\nd", ownerName, "a\u201A\"b\"\u00A6\"c d",
         CommaReplaced | BarReplaced | BackslashLeftOut | LineBreakReplaced},
        {"the apostrophe Ukrainian texts carry", "П\u02BCятничук", kPart, "П\u2019ятничук", CodePageReplaced, "\u02BC"},
        {"each character once", "Кам\u02BCянець\u2011Поділь\u02BCк\u00E9", kPart, "Кам\u2019янець-Поділь\u2019кe",
         CodePageReplaced, "\u02BC\u2011\u00E9"},
        {"a letter typed with its mark", "Бо\u0438\u0306ко \u0456\u0308", kPart, "Бо\u0439ко \u0457", 0},
        {"a stress mark", "ду\u0301же", kPart, "дуже", CodePageReplaced, "\u0301"},
        {"a tab", "а\tб", kPart, "а б", CodePageReplaced, "\t"},
        {"a control character", "Лі\x1A" "сова\x01", kPart, "Лі?сова?", CodePageReplaced, "\x1A\x01"},
        {"DEL and the control characters after it", "Лі\x7F" "сова\u0085\u0098", kPart, "Лі?сова??", CodePageReplaced,
         "\x7F\u0085\u0098"},
        {"a character beyond the basic plane", "а\U0001F600", kPart, "а?", CodePageReplaced, "\U0001F600"},
        {"a look-alike that is a separator", "а\uFF0Cб", kPart, "а\u201Aб", CodePageReplaced | CommaReplaced, "\uFF0C"},
        {"a look-alike that is a lone dash", "\u2010", kPart, "\u2013", CodePageReplaced | DashReplaced, "\u2010"},
        {"a look-alike that is a quote", "\uFF02К\uFF02", kPart, "\"К\"", CodePageReplaced, "\uFF02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        AlterationLog log;
        const QString written = textRecord(text, c.separators);
        const QStringList parts = readBack(written);
        if (c.separators & Comma) {
            EXPECT_EQ(parts.size(), 1) << written.toStdString();
        }
        EXPECT_EQ(parts.join(u',').toStdString(), c.read);
        const std::vector<Alteration>& noted = log.alterations();
        if (c.changes == 0) {
            EXPECT_TRUE(noted.empty());
        } else {
            ASSERT_EQ(noted.size(), 1u);
            EXPECT_EQ(noted.front().part, 1);
            EXPECT_EQ(noted.front().changes, c.changes);
            EXPECT_EQ(noted.front().characters.toStdString(), c.characters);
        }
        EXPECT_FALSE(ControlCharacters::inText(written));
        EXPECT_EQ(Cp1251::decode(Cp1251::encode(written)), written) << "the code page holds what is written";
    }
}

// The parts of a record keep their places whatever they hold, and each change is noted
// with its part.
TEST(In4CarriedPartTest, TheRecordsPartsKeepTheirPlaces)
{
    AlterationLog log;
    const QString written = joinParts({QStringLiteral("01.05"), QString(), QStringLiteral("20 років, до 2043 року"),
                                       QStringLiteral("01.10.2023"), QStringLiteral("408\\"), QStringLiteral("-")});
    EXPECT_EQ(readBack(written), (QStringList{"01.05", "", "20 років\u201A до 2043 року", "01.10.2023", "408\\", "\u2013"}));
    ASSERT_EQ(log.alterations().size(), 2u);
    EXPECT_EQ(log.alterations()[0].part, 3);
    EXPECT_EQ(log.alterations()[0].changes, CommaReplaced);
    EXPECT_EQ(log.alterations()[1].part, 6);
    EXPECT_EQ(log.alterations()[1].changes, DashReplaced);
}

// Only the innermost log hears of a change, and none without one.
TEST(In4CarriedPartTest, ChangesAreNotedInTheInnermostLog)
{
    EXPECT_EQ(textRecord(QStringLiteral("a,b")), "a\u201Ab");
    AlterationLog outer;
    {
        AlterationLog inner;
        textRecord(QStringLiteral("a,b"));
        EXPECT_EQ(inner.alterations().size(), 1u);
    }
    EXPECT_TRUE(outer.alterations().empty());
    textRecord(QStringLiteral("a,b"));
    EXPECT_EQ(outer.alterations().size(), 1u);
}

}  // namespace
