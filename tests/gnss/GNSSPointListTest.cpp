/*
 * Tests GNSSPointList, which reads a text point list into GNSSTxtPoint records holding a name,
 * three coordinates, an RMS and further values. lines splits the text at CR LF, LF or CR, and
 * columns splits each line at runs of TABs or blanks. ReadTXT_GNSS puts them together and sets
 * flagTXT, points and maxRMS, the largest RMS rounded to three decimals. The fixture job.txt mixes
 * these cases; files written per test go to a temporary folder.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GnssFixtures.h"
#include "formats/other/gnss/GNSSPointList.h"

namespace {

TEST(GNSSPointList, ColumnsOfALine)
{
    const struct {
        const char* line;
        const char* columns;  // joined by "|"
    } cases[] = {
        {"P1\t100.5\t200.25\t10\t0.0125", "P1|100.5|200.25|10|0.0125"},
        {"P1   100.5  200.25 10    0.0125", "P1|100.5|200.25|10|0.0125"},
        // Runs of TABs count as one; blanks inside a TAB piece split it too.
        {"P1\t\t100.5\tA B", "P1|100.5|A|B"},
        // A separator at the end gives one empty column more.
        {"P1 1 2 ", "P1|1|2|"},
        // One word: an empty name and the word as the first number.
        {"42.5", "|42.5"},
        {"   42.5", "|42.5"},
        {"", "|"},
    };
    // Joining with "|" shows empty columns as nothing between separators, so "P1|1|2|" reveals the
    // trailing empty one.
    for (const auto& c : cases)
        EXPECT_EQ(GNSSPointList::columns(QString::fromLatin1(c.line)).join(u'|'), QLatin1String(c.columns)) << c.line;
}

TEST(GNSSPointList, AnyLineEndEndsALineAndALastLineWithoutOneIsRead)
{
    const struct {
        const char* text;
        const char* lines;
    } cases[] = {
        {"a\r\nb\r\n", "a|b"}, {"a\nb\n", "a|b"},   {"a\rb", "a|b"},     {"a\r\nb", "a|b"},
        {"a\r\n\r\nb", "a||b"}, {"", ""},            {"a", "a"},          {"a\n\r\nb\r", "a||b"},
    };
    // In "a\n\r\nb\r" the LF ends a, the CR LF ends an empty line, and the final CR ends b without
    // adding an empty line after it, giving "a||b".
    for (const auto& c : cases)
        EXPECT_EQ(GNSSPointList::lines(QString::fromLatin1(c.text)).join(u'|'), QLatin1String(c.lines)) << c.text;
}

TEST(GNSSPointList, ReadsEveryLineWithItsNumbersAndTheLargestRoundedRms)
{
    GNSSPointList list;
    // Outcome::Read is asserted first, so the members below are only checked after a successful
    // read.
    ASSERT_EQ(list.ReadTXT_GNSS(GnssFixtures::path("job.txt")), GNSSPointList::Outcome::Read);
    EXPECT_TRUE(list.flagTXT);
    ASSERT_EQ(list.points.size(), 4u);
    const GNSSTxtPoint& first = list.points[0];
    EXPECT_EQ(first.txtName, u"P1");
    EXPECT_DOUBLE_EQ(first.txtCoord1, 100.5);
    EXPECT_DOUBLE_EQ(first.txtCoord2, 200.25);
    EXPECT_DOUBLE_EQ(first.txtCoord3, 10);
    EXPECT_DOUBLE_EQ(first.txtRMS, 0.0125);  // kept as written, rounded only for maxRMS
    // A line without a fifth value leaves txtValue5 at 0.
    EXPECT_DOUBLE_EQ(first.txtValue5, 0);
    EXPECT_DOUBLE_EQ(list.points[1].txtValue5, 7);
    EXPECT_DOUBLE_EQ(list.points[1].txtValue6, 8);
    EXPECT_EQ(list.points[2].txtName, u"Т3");  // the Windows code page
    EXPECT_EQ(list.points[3].txtName, u"P4");   // no line end after it
    // 0.0125, 0.0131 and 0.0124 all round to 0.013.
    EXPECT_DOUBLE_EQ(list.maxRMS, 0.013);
}

// Writes the given bytes to list.txt in a temporary folder, which goes away with the fixture.
class GNSSPointListFile : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes) { return GnssFixtures::write(folder.path(), QStringLiteral("list.txt"), bytes); }
    QTemporaryDir folder;
};

TEST_F(GNSSPointListFile, NegativeOrMissingRmsGivesZeroAndAMissingFileKeepsTheLastMaxRms)
{
    GNSSPointList list;
    // maxRMS is seeded with 0.5 so the check shows the read replaces it: -0.02 and a missing RMS
    // both count as 0, and the result is 0.
    list.maxRMS = 0.5;
    ASSERT_EQ(list.ReadTXT_GNSS(write("P1 1 2 3 -0.02\r\nP2 1 2\r\n")), GNSSPointList::Outcome::Read);
    EXPECT_DOUBLE_EQ(list.maxRMS, 0);
    list.maxRMS = 0.5;
    // A missing file empties flagTXT and points but leaves maxRMS as it was.
    EXPECT_EQ(list.ReadTXT_GNSS(folder.filePath("none.txt")), GNSSPointList::Outcome::Missing);
    EXPECT_FALSE(list.flagTXT);
    EXPECT_TRUE(list.points.empty());
    EXPECT_DOUBLE_EQ(list.maxRMS, 0.5);
}

TEST_F(GNSSPointListFile, ManyLinesAreAllRead)
{
    QByteArray bytes;
    // 40000 lines of 14 bytes each, 560000 bytes in all, with no line dropped.
    for (int i = 0; i < 40000; ++i) bytes += "P 1 2 3 0.001\n";
    GNSSPointList list;
    list.ReadTXT_GNSS(write(bytes));
    EXPECT_EQ(list.points.size(), 40000u);
}

}  // namespace
