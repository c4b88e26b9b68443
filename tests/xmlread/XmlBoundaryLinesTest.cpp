/*
 * Tests XmlBoundaryLines, which turns the Line elements of a boundary into a contour of point
 * keys. The fixture puts a shared MetricInfo block and the lines under test into a fresh project's
 * DOM. It then reads the points and indexes the polylines by ULID into a context, and each test
 * builds an XmlBoundaryLines over that context. The tests cover contours joined from whole
 * polylines and FP/TP stretches, the reason given when a line cannot be placed, rebuilding a line
 * into segment form, and a polyline's point keys and length. load must run before each
 * XmlBoundaryLines is built, since it replaces both the project and the context.
 */
#include <gtest/gtest.h>

#include <utility>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "formats/xml/XmlBoundaryLines.h"
#include "formats/xml/XmlMetricReader.h"
#include "formats/xml/XmlReadContext.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"
#include "support/FreshApp.h"

namespace {

// A 10 m square 1-2-3-4 and polylines over it; "S" lines are segments.
const char* const kMetric =
    "<MetricInfo><PointInfo>"
    "<Point><UIDP>1</UIDP><X>0</X><Y>0</Y></Point><Point><UIDP>2</UIDP><X>0</X><Y>10</Y></Point>"
    "<Point><UIDP>3</UIDP><X>10</X><Y>10</Y></Point><Point><UIDP>4</UIDP><X>10</X><Y>0</Y></Point>"
    "</PointInfo><Polyline>"
    "<PL><ULID>101</ULID><Points><P>1</P><P>2</P><P>3</P><P>4</P><P>1</P></Points><Length>40</Length></PL>"
    "<PL><ULID>102</ULID><Points><P>1</P><P>2</P></Points></PL>"
    "<PL><ULID>103</ULID><Points><P>2</P><P>3</P></Points></PL>"
    "<PL><ULID>104</ULID><Points><P>3</P><P>4</P><P>1</P></Points></PL>"
    "<PL><ULID>105</ULID><Points><P>3</P><P>2</P></Points></PL>"
    "<PL><ULID>106</ULID><Points><P>2</P><P>1</P></Points></PL>"
    "<PL><ULID>107</ULID><Points><P>1</P><P>2</P><P>9</P><P>4</P></Points><Length>123.4449</Length></PL>"
    "<PL><ULID>108</ULID><Points/><Length>abc</Length></PL>"
    "<PL><ULID>109</ULID><Points/><Length>12,5</Length></PL>"
    "<PL><ULID>110</ULID><Points/><Length>123.4</Length></PL>"
    "<PL><ULID>111</ULID><Points><P>3</P><P>3</P></Points></PL>"
    "<PL><ULID>112</ULID><Points><P>8</P><P>9</P><P>8</P></Points></PL>"
    "<PL><ULID>113</ULID><Points><P>1</P><P>8</P><P>2</P><P>9</P><P>1</P></Points></PL>"
    "</Polyline></MetricInfo>";

class XmlBoundaryLinesTest : public FreshApp {
protected:
    // Loads the metric part with the given lines under "Case".
    void load(const QString& lines)
    {
        // Each load starts from an empty polyline index and a new project, so nothing from an
        // earlier load of the same test remains.
        polylines.Clear();
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        // The metric block and the case lines sit side by side under one root, so the lines are
        // found by the path Case/Line.
        const QString xml = QStringLiteral("<Root>%1<Case>%2</Case></Root>").arg(QLatin1String(kMetric), lines);
        ASSERT_TRUE(project->mDOMDocument.loadBytes(xml.toUtf8()));
        // The context's file name, case.xml, is the one that appears in its messages, as
        // PointKeysOfAPolyline checks.
        ctx = std::make_unique<XmlReadContext>(project, QStringLiteral("case.xml"), ReaderOptions::xml(), polylines);
        // Only the point pool and the ULID index are built; no parcel or contour is read, so the
        // tests call XmlBoundaryLines directly.
        XmlMetricReader::ReadPoints(*ctx);
        XmlMetricReader::IndexPolylines(*ctx);
    }

    // "101" is a line naming a polyline; "S:1:2" a segment from 1 to 2; "101:2:3" the
    // stretch of the polyline 101 from 2 to 3.
    static QString linesXml(const QStringList& lines)
    {
        QString xml;
        for (const QString& line : lines) {
            const QStringList parts = line.split(QLatin1Char(':'));
            // Three parts give the segment form with FP and TP; any other count is written whole
            // as the ULID. For example "101:2:3" becomes ULID 101, FP 2, TP 3, and a plain "999"
            // becomes ULID 999.
            xml += parts.size() == 3 ? QStringLiteral("<Line><ULID>%1</ULID><FP>%2</FP><TP>%3</TP></Line>")
                                           .arg(parts[0], parts[1], parts[2])
                                     : QStringLiteral("<Line><ULID>%1</ULID></Line>").arg(line);
        }
        return xml;
    }

    std::vector<XmlElem> caseLines() const
    {
        return XmlOps::selectNodes(project->mDOMDocument.root(), QStringLiteral("Case/Line"));
    }
    XmlElem polyline(const char* ulid) const { return polylines.Item(QLatin1String(ulid)); }

    std::shared_ptr<mProj> project;
    KeyedList<XmlElem> polylines;
    std::unique_ptr<XmlReadContext> ctx;
};

TEST_F(XmlBoundaryLinesTest, ContourOfTheLines)
{
    const struct {
        const char* label;
        QStringList lines;
        QStringList keys;
        // Lengths are compared after the reader's rounding to two decimals. "101:4:2" closes 4-1-2
        // back to 4: 10 + 10 + 14.142… gives 34.14. As the cases expect, one whole polyline takes
        // its Length element, which is 0 where absent as for 104:3:1. A stretch or several lines
        // take the perimeter of the joined chain.
        double length;
        // A single line's ULID; several lines draw the project's first number.
        qint32 number;
    } cases[] = {
        {"one polyline", {"101"}, {"1", "2", "3", "4", "1"}, 40, 101},
        {"polylines in order", {"102", "103", "104"}, {"1", "2", "3", "4", "1"}, 40, 1},
        {"a later line reversed", {"102", "105", "104"}, {"1", "2", "3", "4", "1"}, 40, 1},
        {"the first line reversed", {"106", "103", "104"}, {"1", "2", "3", "4", "1"}, 40, 1},
        {"segments", {"102:1:2", "103:2:3", "104:3:1"}, {"1", "2", "3", "4", "1"}, 40, 1},
        {"segment then polylines", {"102:1:2", "103", "104"}, {"1", "2", "3", "4", "1"}, 40, 1},
        {"no lines", {}, {}, 0, 0},
        {"unknown polyline", {"999"}, {}, 0, 999},
        // A line with FP and TP runs along its polyline from the one to the other; the
        // stretch has the perimeter of its closed chain.
        {"a stretch of a ring", {"101:2:3"}, {"2", "3"}, 20, 101},
        {"a stretch across a ring's end", {"101:4:2"}, {"4", "1", "2"}, 34.14, 101},
        {"a ring from a point back to it", {"101:1:1"}, {"1", "2", "3", "4", "1"}, 40, 101},
        {"an open polyline backward", {"104:1:3"}, {"1", "4", "3"}, 34.14, 104},
        {"an open polyline by its ends", {"104:3:1"}, {"3", "4", "1"}, 0, 104},
        {"ends the polyline does not hold", {"103:3:4"}, {"2", "3"}, 0, 103},
        // A line whose polyline the file lacks gives no point: never a straight line from
        // its FP to its TP, which no line of the file draws. Among others it leaves a gap
        // the ring would be closed across: the boundary gives no point either.
        {"a segment naming no polyline, corner to corner", {"999:1:3"}, {}, 0, 999},
        {"segments naming no polyline", {"S1:1:2", "S2:2:3", "S3:3:4", "S4:4:1"}, {}, 0, 1},
        {"a line naming no polyline among others", {"102", "999:2:4", "104"}, {}, 0, 1},
        {"a line whose FP is off its polyline among others", {"102", "103:1:3", "104"}, {"1", "2", "3", "4", "1"}, 40,
         1},
        {"stretches chained", {"101:1:2", "101:2:3"}, {"1", "2", "3"}, 34.14, 1},
    };
    for (const auto& c : cases) {
        load(linesXml(c.lines));
        // A new XmlBoundaryLines for each case, over the context that load has just rebuilt.
        const XmlContour contour = XmlBoundaryLines(*ctx).readLines(caseLines(), QStringLiteral("контур"));
        EXPECT_EQ(contour.keys, c.keys) << c.label;
        EXPECT_DOUBLE_EQ(contour.length, c.length) << c.label;
        EXPECT_EQ(contour.UNIDPol, c.number) << c.label;
    }
}

// A line names a polyline of the file and, in the segment form, two points on it; FP and
// TP name one point only on a ring (the whole ring) or on a polyline of that point alone.
TEST_F(XmlBoundaryLinesTest, WhyTheFileCannotPlaceALine)
{
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"<Line><ULID>101</ULID></Line>", ""},
        {"<Line><ULID>101</ULID><FP>4</FP><TP>2</TP></Line>", ""},
        {"<Line><ULID>101</ULID><FP>1</FP><TP>1</TP></Line>", ""},
        {"<Line><ULID>104</ULID><FP>1</FP><TP>3</TP></Line>", ""},
        {"<Line><ULID>111</ULID><FP>3</FP><TP>3</TP></Line>", ""},
        {"<Line><ULID>107</ULID></Line>", ""},
        {"<Line><ULID>999</ULID></Line>", "полилинии 999 в файле нет"},
        {"<Line><ULID>999</ULID><FP>1</FP><TP>2</TP></Line>", "полилинии 999 в файле нет"},
        {"<Line><ULID>108</ULID></Line>", "в полилинии 108 нет точек"},
        {"<Line/>", "у линии нет ULID"},
        {"<Line><ULID/><FP>1</FP><TP>2</TP></Line>", "у линии нет ULID"},
        {"<Line><ULID>103</ULID><FP>1</FP><TP>3</TP></Line>", "точка FP 1 не лежит на полилинии 103"},
        {"<Line><ULID>103</ULID><FP>3</FP><TP>4</TP></Line>", "точка TP 4 не лежит на полилинии 103"},
        {"<Line><ULID>104</ULID><FP>4</FP><TP>4</TP></Line>", "FP и TP — одна точка 4 незамкнутой полилинии 104"},
    };
    // An empty reason means the line can be placed. 107 counts as placed here even though its
    // point 9 is absent; unplacedOfContour below reports that. 111 is a polyline of point 3 alone,
    // so FP and TP 3 are accepted, while 104 is open, so 4 to 4 is refused.
    for (const auto& c : cases) {
        load(QString::fromUtf8(c.line));
        // Each case loads a single line, so front() is that line.
        EXPECT_EQ(XmlBoundaryLines(*ctx).unplaced(caseLines().front()), QString::fromUtf8(c.why)) << c.line;
    }

    // A line a contour is read from is named too where the file lacks some of its points.
    for (const auto& [line, why] : {std::pair{"<Line><ULID>101</ULID><FP>4</FP><TP>2</TP></Line>", ""},
                                    {"<Line><ULID>107</ULID></Line>", "точки 9 в файле нет"},
                                    {"<Line><ULID>113</ULID><FP>1</FP><TP>9</TP></Line>", "точек 8, 9 в файле нет"},
                                    {"<Line><ULID>112</ULID></Line>", "ни одной её точки в файле нет"},
                                    {"<Line><ULID>999</ULID></Line>", "полилинии 999 в файле нет"}}) {
        // For a contour, absent points are reasons too. Examples are 107's point 9, both 8 and 9
        // on 113's stretch from 1 to 9, and all of 112's points.
        load(QString::fromUtf8(line));
        EXPECT_EQ(XmlBoundaryLines(*ctx).unplacedOfContour(caseLines().front()), QString::fromUtf8(why)) << line;
    }

    // A line the file places may still run through a point the file lacks.
    load(QStringLiteral("<Line><ULID>107</ULID></Line><Line><ULID>101</ULID><FP>4</FP><TP>2</TP></Line>"));
    const XmlBoundaryLines boundaries(*ctx);
    QString why;
    // 107 runs through the absent point 9, so it gives no keys and why names the point.
    EXPECT_EQ(boundaries.pointsOfLine(caseLines()[0], why), QStringList());
    EXPECT_EQ(why, QStringLiteral("точки 9 в файле нет"));
    // why is cleared so the second check sees only what the second call sets.
    why.clear();
    EXPECT_EQ(boundaries.pointsOfLine(caseLines()[1], why), (QStringList{"4", "1", "2"}));
    EXPECT_EQ(why, QString());
}

TEST_F(XmlBoundaryLinesTest, DetectAndCorrectSegment)
{
    load(QStringLiteral("<Line><ULID>5</ULID><FP>1</FP><TP>2</TP></Line>"
                        "<Line><ULID>101</ULID></Line>"
                        "<Line><ULID>999</ULID></Line>"
                        "<Line/>"
                        "<Line><ULID>102</ULID><Note>x</Note></Line>"));
    const std::vector<XmlElem> lines = caseLines();
    const XmlBoundaryLines boundaries(*ctx);
    // A detached sentinel, so a call that leaves output alone can be told apart from one that sets
    // it.
    const XmlElem untouched = project->mDOMDocument.createElement(QStringLiteral("Before"));

    XmlElem output = untouched;
    // A line already in segment form is accepted, and output becomes that very line.
    EXPECT_TRUE(boundaries.DetectAndCorrectSegment(lines[0], output));
    EXPECT_EQ(output, lines[0]);

    const struct {
        std::size_t line;
        const char* fp;
        const char* tp;
    } rebuilt[] = {{1, "1", "1"}, {4, "1", "2"}};
    // Whole-polyline lines are rebuilt in segment form: the ring 101 runs from 1 back to 1, and
    // the open 102 from 1 to 2. The extra Note child of 102 does not stop the rebuild.
    for (const auto& r : rebuilt) {
        output = untouched;
        EXPECT_TRUE(boundaries.DetectAndCorrectSegment(lines[r.line], output));
        // The rebuilt line is a new element not attached to the document.
        EXPECT_FALSE(XmlOps::isAttached(output));
        // first_child() of these lines is their ULID element.
        EXPECT_EQ(XmlOps::text(output.child("ULID")), XmlOps::text(lines[r.line].first_child()));
        EXPECT_EQ(XmlOps::text(output.child("FP")), QLatin1String(r.fp));
        EXPECT_EQ(XmlOps::text(output.child("TP")), QLatin1String(r.tp));
    }
    // An unknown polyline (999) and a line without a ULID both fail, and output keeps the
    // sentinel.
    for (const std::size_t failing : {2u, 3u}) {
        output = untouched;
        EXPECT_FALSE(boundaries.DetectAndCorrectSegment(lines[failing], output));
        EXPECT_EQ(output, untouched);
    }
}

TEST_F(XmlBoundaryLinesTest, PointKeysOfAPolyline)
{
    load(QString());
    XmlBoundaryLines boundaries(*ctx);
    EXPECT_EQ(boundaries.preobrXMLPoly(polyline("101"), QStringLiteral("контур")),
              (QStringList{"1", "2", "3", "4", "1"}));
    EXPECT_EQ(boundaries.preobrXMLPoly(polyline("108"), QStringLiteral("контур")), QStringList());
    // A polyline without points gives no keys and no message.
    EXPECT_TRUE(ctx->messages().isEmpty());

    // The absent point 9 is skipped from 107's keys. One message names the file, the label and the
    // point.
    EXPECT_EQ(boundaries.preobrXMLPoly(polyline("107"), QStringLiteral("контур")), (QStringList{"1", "2", "4"}));
    ASSERT_EQ(ctx->messages().size(), 1);
    EXPECT_EQ(ctx->messages().front(), QStringLiteral("Файл case.xml: контур ссылается на точку 9, которой нет в файле"));
}

TEST_F(XmlBoundaryLinesTest, LengthOfAPolyline)
{
    load(QString());
    const struct {
        const char* ulid;
        double length;
    } cases[] = {{"110", 123.4}, {"107", 123.44}, {"108", 0}, {"109", 12.5}, {"102", 0}};
    // 110 reads as written. 107's 123.4449 rounds to 123.44. "abc" gives 0, and the decimal comma
    // of "12,5" reads as 12.5. 102 has no Length element and gives 0, not its 10 m from the
    // points.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(XmlBoundaryLines::perimetrXMLPoly(polyline(c.ulid)), c.length) << c.ulid;
}

}  // namespace
