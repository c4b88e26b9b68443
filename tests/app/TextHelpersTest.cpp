/*
 * Checks the text helpers from mdlDopFuction, mdlServiceFunc and mdlApiFunction against tables of
 * inputs and expected results. Each parameterised suite runs its single assertion once for every
 * row of its INSTANTIATE_TEST_SUITE_P table. The rows cover the edge cases the helpers must keep:
 * doubled separators, blank text, and negative or too-large indexes. The GUID test checks the form
 * of one result and that two calls differ.
 */
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app/mdlServiceFunc.h"
#include "platform/mdlApiFunction.h"
#include "platform/text/mdlDopFuction.h"

namespace {

// One row: n is the zero-based word index, and joinRest asks for everything from that word to the
// end instead of the single word.
struct WordCase {
    const char* text;
    int n;
    bool joinRest;
    const char* expected;
};

class GetWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(GetWordTest, PicksTheBlankSeparatedPiece)
{
    QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(mdlDopFuction::GetWord(text, GetParam().n, GetParam().joinRest), QString::fromUtf8(GetParam().expected));
}

// Two blanks in a row leave an empty word between them, so in "Иванов  Иван" word 1 is "" and word
// 2 is "Иван". A negative or too-large n, and blank text, give "".
INSTANTIATE_TEST_SUITE_P(
    Table, GetWordTest,
    ::testing::Values(WordCase{"  Иванов Иван Петрович  ", 0, false, "Иванов"},
                      WordCase{"  Иванов Иван Петрович  ", 2, true, "Петрович"},
                      WordCase{"  Иванов Иван Петрович Оглы  ", 2, true, "Петрович Оглы"},
                      WordCase{"Иванов Иван Петрович  Оглы", 2, true, "Петрович Оглы"},
                      WordCase{"Иванов Иван Петрович Оглы", 2, false, "Петрович"},
                      WordCase{"Иванов Иван Петрович", 5, false, ""},
                      WordCase{"Иванов  Иван", 1, false, ""}, WordCase{"Иванов  Иван", 2, false, "Иван"},
                      WordCase{"   ", 0, false, ""}, WordCase{"", 0, true, ""},
                      WordCase{"Иванов", -1, false, ""}));

TEST(GetWordCallerTextTest, TrimsTheCallersText)
{
    QString text = QStringLiteral("  Иванов Иван ");
    // The result is discarded on purpose, because GetWord trims the string it is given and so
    // changes the caller's variable.
    mdlDopFuction::GetWord(text, 0, false);
    EXPECT_EQ(text, QStringLiteral("Иванов Иван"));
}

struct ListCase {
    const char* text;
    int n;
    const char* expected;
};

class GetListItemTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(GetListItemTest, PicksTheSemicolonSeparatedItem)
{
    EXPECT_EQ(mdlDopFuction::GetListItem(QString::fromUtf8(GetParam().text), GetParam().n),
              QString::fromUtf8(GetParam().expected));
}

// Items come back untrimmed, as in " b ". An empty item, or an index past the end, gives "".
INSTANTIATE_TEST_SUITE_P(Table, GetListItemTest,
                         ::testing::Values(ListCase{"a;b;c", 1, "b"}, ListCase{"a;b;c", 3, ""},
                                           ListCase{"a; b ;c", 1, " b "}, ListCase{"a;;c", 1, ""},
                                           ListCase{"  ", 0, ""}, ListCase{"a;b", -1, ""}));

struct SevenDigitsCase {
    double value;
    bool expected;
};

class HasSevenIntDigitsTest : public ::testing::TestWithParam<SevenDigitsCase> {};

TEST_P(HasSevenIntDigitsTest, CountsCharactersBeforeThePoint)
{
    EXPECT_EQ(mdlServiceFunc::HasSevenIntDigits(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HasSevenIntDigitsTest,
                         ::testing::Values(SevenDigitsCase{5412345.12, true}, SevenDigitsCase{412345.12, false},
                                           SevenDigitsCase{15412345.1, false}, SevenDigitsCase{-412345.12, true},
                                           SevenDigitsCase{9999999.994, true}, SevenDigitsCase{9999999.995, false},
                                           SevenDigitsCase{0, false}));

TEST(NewGuidTest, GivesThirtyTwoUpperCaseHexDigits)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-F]{32}$"));
    const QString first = mdlApiFunction::NewGuid();
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, mdlApiFunction::NewGuid());
}

}  // namespace
