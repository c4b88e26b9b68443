/*
 * Checks the conversions between column letters and numbers, between addresses and row and column
 * pairs, and between range texts and ranges, including what falls outside the sheet's 16384
 * columns and 1048576 rows.
 */
#include <gtest/gtest.h>

#include "platform/sheet/CellAddress.h"

TEST(CellAddress, ColumnNamesAndNumbersGoBothWays)
{
    // Each pair is checked both ways; names count like base 26 with no zero digit, so AAA is 1*676
    // + 1*26 + 1 = 703.
    const std::pair<int, const char*> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(CellAddress::columnName(number), QLatin1StringView(name));
        EXPECT_EQ(CellAddress::columnNumber(QString::fromLatin1(name)), number);
    }
    EXPECT_EQ(CellAddress::columnName(0), QString());
    EXPECT_EQ(CellAddress::columnName(16385), QString());
    // XFE would be 16385, past the last column, so it gives 0, as does a name with a digit in it.
    EXPECT_EQ(CellAddress::columnNumber(u"XFE"), 0);
    // Lower-case letters count as upper case: ab is 1*26 + 2 = 28.
    EXPECT_EQ(CellAddress::columnNumber(u"ab"), 28);
    EXPECT_EQ(CellAddress::columnNumber(u"A1"), 0);
}

TEST(CellAddress, CellsParseOnlyWithinTheSheet)
{
    struct Case {
        const char16_t* text;
        std::optional<CellRef> cell;
    };
    // CellRef holds the row first and the column second, so b17 is {17, 2} and dollar signs are
    // dropped; an address past XFD1048576, row 0, a missing part, a range, a space or a non-Latin
    // letter gives no cell.
    const Case cases[] = {
        {u"A1", CellRef{1, 1}},   {u"b17", CellRef{17, 2}},         {u"$AB$12", CellRef{12, 28}},
        {u"XFD1048576", CellRef{1048576, 16384}},                   {u"XFE1", std::nullopt},
        {u"A1048577", std::nullopt}, {u"A0", std::nullopt},         {u"A", std::nullopt},
        {u"17", std::nullopt},    {u"A1:B2", std::nullopt},         {u"", std::nullopt},
        {u"A 1", std::nullopt},   {u"Б1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CellRef::parse(c.text), c.cell) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ((CellRef{12, 28}).text(), QStringLiteral("AB12"));
}

TEST(CellAddress, RangesOfCellsColumnsAndRows)
{
    EXPECT_EQ(CellRange::parse(u"A1:Z1"), (CellRange{1, 1, 1, 26}));
    // Corners may come in any order and are put in order: I5:A3 gives rows 3 to 5 and columns 1 to
    // 9.
    EXPECT_EQ(CellRange::parse(u"I5:A3"), (CellRange{3, 1, 5, 9}));
    EXPECT_EQ(CellRange::parse(u"B17"), (CellRange{17, 2, 17, 2}));
    EXPECT_EQ(CellRange::parse(u"B:E"), CellRange::columns(2, 5));
    EXPECT_EQ(CellRange::parse(u"3:5"), CellRange::rows(3, 5));
    // A column end mixed with a row end, a missing end and a lone column letter all give no range.
    EXPECT_FALSE(CellRange::parse(u"A:5"));
    EXPECT_FALSE(CellRange::parse(u"A1:"));
    EXPECT_FALSE(CellRange::parse(u"B"));
    EXPECT_TRUE(CellRange::parse(u"B:E")->wholeColumns());
    EXPECT_TRUE(CellRange::parse(u"3:5")->wholeRows());
    EXPECT_EQ((CellRange{3, 1, 5, 9}).text(), QStringLiteral("A3:I5"));
    // A range of one cell prints as that cell alone.
    EXPECT_EQ((CellRange{3, 1, 3, 1}).text(), QStringLiteral("A3"));
}
