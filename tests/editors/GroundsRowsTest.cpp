#include <QStringList>
#include <gtest/gtest.h>

#include "editors/GroundsRows.h"

namespace {

QStringList shownKinds(const GroundsRows& rows)
{
    QStringList kinds;
    for (int i = 0; i < rows.count(); ++i) kinds << rows.row(i).shownKind;
    return kinds;
}

QStringList dates(const GroundsRows& rows)
{
    QStringList cells;
    for (int i = 0; i < rows.count(); ++i) cells << rows.row(i).date;
    return cells;
}

struct FillCase {
    const char* name;
    GroundsFields fields;
    QStringList kinds;
    QStringList dates;
    GroundsFields boxes;
};

class GroundsFillTest : public ::testing::TestWithParam<FillCase> {};

// The fields become rows, the first current; the boxes show what the edit controls take.
TEST_P(GroundsFillTest, RowsAndBoxes)
{
    const FillCase& c = GetParam();
    GroundsRows rows;
    const GroundsFields boxes = rows.fill(c.fields);
    EXPECT_EQ(shownKinds(rows), c.kinds);
    EXPECT_EQ(dates(rows), c.dates);
    EXPECT_EQ(rows.current(), 0);
    EXPECT_EQ(boxes.in4Kind, c.boxes.in4Kind);
    EXPECT_EQ(boxes.xmlKind, c.boxes.xmlKind);
    EXPECT_EQ(boxes.date, c.boxes.date);
    EXPECT_EQ(boxes.number, c.boxes.number);
    EXPECT_EQ(boxes.blank, c.boxes.blank);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, GroundsFillTest,
    ::testing::Values(
        FillCase{"Empty", {}, {""}, {""}, {}},
        FillCase{"SingleIn4WinsTheCell",
                 {"1", "003", "__.__.____", "12", "-", ""},
                 {"1"},
                 {""},
                 {"1", "003", "__.__.____", "12", "-", ""}},
        FillCase{"JoinedWithDashDate",
                 {"1|2", "", "01.02.2003|-", "", "", ""},
                 {"1", "2"},
                 {"01.02.2003", ""},
                 {"1", "", "01.02.2003", "", "", ""}},
        FillCase{"JoinedWithoutDates", {"1|2", "", "", "", "", ""}, {"1", "2"}, {"", ""}, {"1", "", "", "", "", ""}},
        FillCase{"In4ListWinsOverLongerXmlList",
                 {"1|2", "001|002|003", "-|04.05.2006", "-|7", "-|-", ""},
                 {"1", "2"},
                 {"", "04.05.2006"},
                 {"1", "001", "", "-", "-", ""}},
        FillCase{"XmlListAlone", {"", "001|002|003", "", "", "", ""}, {"001", "002", "003"}, {"", "", ""},
                 {"", "001", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// Each kind field keeps its own codes: choosing one kind does not overwrite the other,
// and a field no row has a kind for stays empty.
TEST(GroundsRowsTest, KindsStayApartPerField)
{
    GroundsRows rows;
    rows.fill({"1|2", "001|002", "", "", "", ""});
    rows.select(1);
    rows.setIn4Kind(QStringLiteral("5"));
    EXPECT_EQ(rows.row(1).shownKind, "5");
    rows.setXmlKind(QStringLiteral("009"));
    EXPECT_EQ(rows.row(1).shownKind, "009");
    GroundsFields joined = rows.joined();
    EXPECT_EQ(joined.in4Kind, "1|5");
    EXPECT_EQ(joined.xmlKind, "001|009");

    rows.fill({"1|2", "", "", "", "", ""});
    joined = rows.joined();
    EXPECT_EQ(joined.in4Kind, "1|2");
    EXPECT_EQ(joined.xmlKind, "");
}

// Empty cells join as "-", a date mask left unfilled gives no date.
TEST(GroundsRowsTest, RowsJoinWithDashesForEmptyCells)
{
    GroundsRows rows;
    rows.fill({"1", "", "01.02.2003", "N1", "", "Рада"});
    rows.add();
    rows.add();
    rows.select(2);
    rows.setDate(QStringLiteral("04.05.2006"));
    rows.setIn4Kind(QStringLiteral("3"));
    rows.select(1);
    rows.setDate(QStringLiteral("__.__.____"));
    const GroundsFields joined = rows.joined();
    EXPECT_EQ(joined.in4Kind, "1|-|3");
    EXPECT_EQ(joined.date, "01.02.2003|-|04.05.2006");
    EXPECT_EQ(joined.number, "N1|-|-");
    EXPECT_EQ(joined.authority, "Рада|-|-");
}

// Deleting keeps at least one row; selecting shows a "-" blank and date as empty; without
// a current row the edits change nothing.
TEST(GroundsRowsTest, AddDeleteAndSelection)
{
    GroundsRows rows;
    rows.fill({"1", "", "", "", "-", ""});
    rows.remove(0);
    EXPECT_EQ(rows.count(), 1);
    rows.add();
    EXPECT_EQ(rows.count(), 2);
    rows.remove(1);
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.row(0).blank, "-");
    const auto shown = rows.select(0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->blank, "");
    EXPECT_FALSE(rows.select(5));
    rows.setNumber(QStringLiteral("9"));
    EXPECT_EQ(rows.row(0).number, "");
    rows.clear();
    rows.setNumber(QStringLiteral("9"));
    EXPECT_EQ(rows.count(), 0);
}

}  // namespace
