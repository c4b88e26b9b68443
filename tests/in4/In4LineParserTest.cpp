/*
 * Checks In4LineParser against a sink that writes each callback down as one string, so a whole
 * parse compares as one list of events. Text is cut into lines by In4LineSplitter and fed to the
 * parser, or read from a file through In4FileLines. The cases cover section tracking, lines before
 * any section, header-only and empty texts, and a malformed point line that stops the parse. They
 * also cover progress reporting when the sink throws partway through.
 */
#include <QBuffer>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

#include "formats/in4/In4FileLines.h"
#include "formats/in4/In4LineError.h"
#include "formats/in4/In4LineParser.h"
#include "formats/in4/In4LineSplitter.h"
#include "formats/in4/LoadingIn4Progress.h"
#include "platform/text/Cp1251.h"

namespace {

// Gives the key text each section is written as in the event strings; None, and any value the
// switch does not name, give "none".
QString sectionName(In4Section section)
{
    switch (section) {
    case In4Section::Quarter: return "BL";
    case In4Section::ParcelRecord: return "SR";
    case In4Section::LandUse: return "CL";
    case In4Section::Adjacent: return "NB";
    case In4Section::None: break;
    }
    return "none";
}

// Writes down what the parser reports, one text per event.
class RecordingSink : public In4ParserSink {
public:
    QStringList events;
    QString failOnKey;

    void sectionOpened(In4Section section) override { events << "open " + sectionName(section); }
    void fieldLine(In4Section section, const In4Line& line) override
    {
        // Throwing from inside the sink lets a test stop the parser at a chosen line and then
        // inspect lineIndex() and the progress calls left behind.
        if (line.key() == failOnKey) throw std::runtime_error("refused");
        // A field event reads like "CL CL,CI [5|LC=\"7]": the section, the full key, then the
        // parts joined by '|'.
        events << sectionName(section) + " " + line.key().toString() + " [" + line.partList().join('|') + "]";
    }
    void pointLine(In4Section section, const In4Line::Point& point) override
    {
        // Only key, north and east are written down; height and accuracies are covered in
        // In4LineTest.
        events << QStringLiteral("%1 point %2 %3 %4").arg(sectionName(section), point.key).arg(point.north).arg(point.east);
    }
    void lineOutsideSections(const In4Line& line) override
    {
        events << "outside " + line.key().toString() + " [" + line.partList().join('|') + "]";
    }
    void linesEnded() override { events << "end"; }
};

class RecordingProgress : public LoadingIn4Progress {
public:
    QStringList calls;
    void started(int lastLineIndex) override { calls << QStringLiteral("started %1").arg(lastLineIndex); }
    // Each reached call is stored as the bare index, so an expected list reads "started 3", "0",
    // "1", and so on.
    void reached(int lineIndex) override { calls << QString::number(lineIndex); }
    void finished() override { calls << "finished"; }
};

QStringList parse(const QString& text, RecordingSink& sink)
{
    // The sink comes from the caller, so its events stay readable after the parser is gone.
    In4LineParser parser(sink);
    parser.parse(In4LineSplitter::splitFileText(text));
    return sink.events;
}

// A record before the first section is told as outside; the header, an empty value and
// the lines of a BR section are not records of the file.
TEST(In4LineParser, FollowsSectionsAndSkipsWhatLiesOutside)
{
    // Header lines starting with '#', values that are empty ("SD", "NM"), the BR section with its
    // point line, "SR ," (its key keeps the blank) and the final empty line give no event. A point
    // line before any section is reported as an outside field line, not as a point.
    const QString text =
        "## ТОВ Приклад # 05.03.2024 #\r\n"
        "#### a=b #\r\n"
        "DS=\"before any section\",\r\n"
        "SD=\"\",\r\n"
        "N=1,NP=\"_0\",X=1,Y=2\r\n"
        "BL,BC=\"001\",\r\n"
        "DS=\"Квартал\",\r\n"
        "N=1,NP=\"_1\",X=10.5,Y=20.25,MX=0.00,MY=0.00\r\n"
        "BR,\r\n"
        "SC=\"skipped\",\r\n"
        "N=1,NP=\"_9\",X=1,Y=2\r\n"
        "SR,\r\n"
        "SC=\"12\",\r\n"
        "NM=\"\",\r\n"
        "ZZ=\"unknown\",\r\n"
        "CL,CI=5,LC=\"7\",\r\n"
        "SR ,\r\n"
        "NB,\r\n"
        "NM=\"Сусід\",\r\n"
        "\r\n";
    RecordingSink sink;
    EXPECT_EQ(parse(text, sink), (QStringList{
                                     "outside DS [before any section]",
                                     "outside N [1|NP=\"_0\"|X=1|Y=2]",
                                     "open BL",
                                     "BL BL,BC [001]",
                                     "BL DS [Квартал]",
                                     "BL point _1 10.5 20.25",
                                     "open SR",
                                     "SR SC [12]",
                                     "SR ZZ [unknown]",
                                     "open CL",
                                     "CL CL,CI [5|LC=\"7]",
                                     "open NB",
                                     "NB NM [Сусід]",
                                     "end",
                                 }));
}

TEST(In4LineParser, RepeatedSectionKeysOpenNewSections)
{
    RecordingSink sink;
    // Every section key opens a new section, even the one already open, with or without a trailing
    // comma; linesEnded comes once, after the last line.
    EXPECT_EQ(parse("SR,SC=\"1\"\nSR,SC=\"2\"\nBL\nBL,\nNB\nNB,", sink),
              (QStringList{"open SR", "SR SR,SC [1]", "open SR", "SR SR,SC [2]", "open BL", "open BL", "open NB",
                           "open NB", "end"}));
}

TEST(In4LineParser, HeaderOnlyAndEmptyTextsGiveNothingButTheEnd)
{
    RecordingSink header, empty;
    EXPECT_EQ(parse("#### 05.03.2024 ##Файл создан#\r\n## x #\r\n", header), QStringList{"end"});
    EXPECT_EQ(parse("", empty), QStringList{"end"});
}

TEST(In4LineParser, StopsAtABadPointLineAndNamesIt)
{
    RecordingSink sink;
    In4LineParser parser(sink);
    // The third line (index 2) has no Y item, so reading it as a point throws. The parser keeps
    // that index, never reaches the DS line and never calls linesEnded.
    const QString text = "BL,\r\nN=1,NP=\"_1\",X=1,Y=2\r\nN=2,NP=\"_2\",X=1\r\nDS=\"never\"\r\n";
    EXPECT_THROW(parser.parse(In4LineSplitter::splitFileText(text)), In4LineError);
    EXPECT_EQ(parser.lineIndex(), 2);
    EXPECT_FALSE(sink.events.contains("end"));
}

// The same lines given as a list or as a file.
class ProgressOfLines : public ::testing::TestWithParam<bool> {};

TEST_P(ProgressOfLines, ReportsProgressPerLineAndEndsItOnFailure)
{
    RecordingSink sink;
    sink.failOnKey = "DS";
    RecordingProgress progress;
    In4LineParser parser(sink, &progress);
    // Four lines, so started gets 3, the last index. The sink throws at DS on index 2: reached
    // covers 0 to 2, and finished is still called while the exception passes out of parse.
    const QString text = "BL,\r\nSD=\"1\"\r\nDS=\"x\"\r\nSZ=\"1\"";
    QByteArray bytes = Cp1251::encode(text);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    // The file reader is built in both cases but read only when the parameter is true; both
    // sources give the same four lines.
    In4FileLines fileLines(file);
    if (GetParam())
        EXPECT_THROW(parser.parse(fileLines), std::runtime_error);
    else
        EXPECT_THROW(parser.parse(In4LineSplitter::splitFileText(text)), std::runtime_error);
    EXPECT_EQ(parser.lineIndex(), 2);
    EXPECT_EQ(progress.calls, (QStringList{"started 3", "0", "1", "2", "finished"}));
}

INSTANTIATE_TEST_SUITE_P(Sources, ProgressOfLines, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "LineList"; });

}  // namespace
