/*
 * Table-driven tests for Init's string helpers. ChangeExt swaps or adds a file name's extension.
 * DateToXml turns a typed day.month.year date into a yyyy-mm-dd string and also rewrites the
 * caller's text. DateFromXml and DateXmlToDots turn such an XML date back into bare digits or a
 * dotted date. A final test runs a date typed in the editor through the XML form and back.
 */
#include <gtest/gtest.h>

#include "app/Init.h"

namespace {

struct ChangeExtCase {
    const char* name;
    const char* ext;
    // Whether an extension is appended to a name that has none; when false, such a name comes back
    // unchanged.
    bool addIfNone;
    const char* expected;
};

class ChangeExtTest : public ::testing::TestWithParam<ChangeExtCase> {};

TEST_P(ChangeExtTest, ReplacesOnlyTheFileNamesExtension)
{
    const ChangeExtCase& c = GetParam();
    EXPECT_EQ(Init::ChangeExt(QString::fromUtf8(c.name), QString::fromUtf8(c.ext), c.addIfNone),
              QString::fromUtf8(c.expected));
}

// Only a dot after the last separator counts, so C:\data.old\plan has no extension and the dot in
// data.old is never replaced; in a.b.c only the final .c changes. An empty name with addIfNone
// gives just .in4.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeExtTest,
    ::testing::Values(ChangeExtCase{R"(C:\data\plan.in4)", "bak", false, R"(C:\data\plan.bak)"},
                      ChangeExtCase{R"(C:\data.old\plan)", "bak", true, R"(C:\data.old\plan.bak)"},
                      ChangeExtCase{R"(C:\data.old\plan)", "bak", false, R"(C:\data.old\plan)"},
                      ChangeExtCase{"a.b.c", "x", false, "a.b.x"},
                      ChangeExtCase{"/home/a.b/kv", "in4", true, "/home/a.b/kv.in4"},
                      ChangeExtCase{"/home/a.b/kv", "in4", false, "/home/a.b/kv"},
                      ChangeExtCase{"/home/a.b/kv.xml", "in4", false, "/home/a.b/kv.in4"},
                      ChangeExtCase{"/home/u/ПЛАН.IN4", "tmp", false, "/home/u/ПЛАН.tmp"},
                      ChangeExtCase{"C:plan", "in4", true, "C:plan.in4"},
                      ChangeExtCase{"", "in4", true, ".in4"}));

struct DateToXmlCase {
    const char* date;
    const char* expected;
    // What DateToXml leaves in its by-reference argument after the call.
    const char* callerTextAfter;
};

class DateToXmlTest : public ::testing::TestWithParam<DateToXmlCase> {};

TEST_P(DateToXmlTest, ReadsDayMonthAndYear)
{
    QString date = QString::fromUtf8(GetParam().date);
    EXPECT_EQ(Init::DateToXml(date), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(date, QString::fromUtf8(GetParam().callerTextAfter));
}

// A valid date gets two-digit day and month, and the argument is rewritten as eight digits:
// 1.2.2013 becomes 01022013 and yields 2013-02-01. Dots are stripped from the argument even when
// the date is rejected, as 31.02.2013 leaves 31022013. A nonexistent day, a two-digit year or a
// missing year all give an empty result.
INSTANTIATE_TEST_SUITE_P(Table, DateToXmlTest,
                         ::testing::Values(DateToXmlCase{"25.03.2013", "2013-03-25", "25032013"},
                                           DateToXmlCase{"25032013", "2013-03-25", "25032013"},
                                           DateToXmlCase{"1.2.2013", "2013-02-01", "01022013"},
                                           DateToXmlCase{" 01.12.1999 ", "1999-12-01", "01121999"},
                                           DateToXmlCase{"", "", ""}, DateToXmlCase{"   ", "", "   "},
                                           DateToXmlCase{"  .  .    ", "", "        "},
                                           DateToXmlCase{"31.02.2013", "", "31022013"},
                                           DateToXmlCase{"25.03.13", "", "250313"},
                                           DateToXmlCase{"25.03", "", "2503"},
                                           DateToXmlCase{"abc", "", "abc"}));

struct XmlDateCase {
    const char* xml;
    const char* digits;
    const char* dotted;
};

class XmlDateTest : public ::testing::TestWithParam<XmlDateCase> {};

TEST_P(XmlDateTest, SplitsAtDashes)
{
    EXPECT_EQ(Init::DateFromXml(QString::fromUtf8(GetParam().xml)), QString::fromUtf8(GetParam().digits));
    EXPECT_EQ(Init::DateXmlToDots(QString::fromUtf8(GetParam().xml)), QString::fromUtf8(GetParam().dotted));
}

// Only the first three dash-separated parts are used, so a trailing -x is ignored, while fewer
// than three parts give empty results from both functions.
INSTANTIATE_TEST_SUITE_P(Table, XmlDateTest,
                         ::testing::Values(XmlDateCase{"2013-03-25", "25032013", "25.03.2013"},
                                           XmlDateCase{"2013-03-25-x", "25032013", "25.03.2013"},
                                           XmlDateCase{"2013-03", "", ""}, XmlDateCase{"", "", ""}));

// DateToXml rewrites typed from 7.11.2021 to 07112021, which is exactly what DateFromXml returns
// for 2021-11-07, so the last check compares against the rewritten text.
TEST(DateRoundTripTest, EditorToXmlAndBack)
{
    QString typed = QStringLiteral("7.11.2021");
    const QString xml = Init::DateToXml(typed);
    EXPECT_EQ(Init::DateXmlToDots(xml), QStringLiteral("07.11.2021"));
    EXPECT_EQ(Init::DateFromXml(xml), typed);
}

}  // namespace
