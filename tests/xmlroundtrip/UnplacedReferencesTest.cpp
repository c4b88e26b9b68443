#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "app/In4Opening.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "platform/text/Cp1251.h"
#include "platform/io/AtomicFile.h"
#include "platform/xml/XmlOps.h"
#include "support/XmlLeaves.h"

namespace {

const QString kBlocksTwiceFile = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml");

// The fixture with the element at path holding content (its children, as markup) instead
// of what it held.
QByteArray edited(const char* path, const char* content)
{
    XmlDoc doc;
    EXPECT_TRUE(doc.loadFile(kBlocksTwiceFile));
    XmlElem element = XmlOps::selectSingle(doc.root(), QString::fromUtf8(path));
    EXPECT_TRUE(element) << path;
    element.remove_children();
    const QByteArray markup(content);
    element.append_buffer(markup.constData(), std::size_t(markup.size()));
    return doc.saveBytes();
}

// The stretches between consecutive points that the boundaries of each kind (the way
// down to their "Lines", without numbers) draw, each in both directions.
QHash<QString, QSet<QString>> segmentsByKind(const QByteArray& xml)
{
    static const QRegularExpression point(QStringLiteral("\\([^)]*\\)"));
    QHash<QString, QSet<QString>> segments;
    for (const QString& leaf : XmlLeaves(xml, XmlRoundTripFixture::computedBySave).references()) {
        const QString kind = leaf.section(QStringLiteral(" = "), 0, 0);
        if (!kind.endsWith(QLatin1String("/Lines"))) continue;
        QStringList points;
        for (const auto& match : point.globalMatch(leaf.section(QStringLiteral(" = "), 1))) points << match.captured();
        for (qsizetype k = 1; k < points.size(); ++k) {
            segments[kind] << points[k - 1] + points[k];
            segments[kind] << points[k] + points[k - 1];
        }
    }
    return segments;
}

// The stretches a saved boundary draws that no boundary of its kind drew in the file read.
QString drawnAnew(const QByteArray& read, const QByteArray& saved)
{
    const QHash<QString, QSet<QString>> before = segmentsByKind(read);
    QStringList anew;
    const QHash<QString, QSet<QString>> after = segmentsByKind(saved);
    for (auto kind = after.begin(); kind != after.end(); ++kind)
        for (const QString& segment : kind.value())
            if (!before.value(kind.key()).contains(segment)) anew << kind.key() + u' ' + segment;
    anew.sort();
    return anew.join(u'\n');
}

// The stretches between consecutive points of the contours of an IN4 text, each way, the
// rings closed (a neighbour's line is open), as segmentsByKind names the points.
QSet<QString> in4Segments(const QString& text)
{
    static const QRegularExpression line(QStringLiteral("^(?:([A-Z]{2}),|N=(\\d+),NP=\"[^\"]*\",X=([^,\\r]*),Y=([^,\\r]*))"),
                                         QRegularExpression::MultilineOption);
    QSet<QString> segments;
    QStringList contour;
    bool open = false;
    const auto draw = [&] {
        const qsizetype stretches = open || contour.size() < 3 ? contour.size() - 1 : contour.size();
        for (qsizetype k = 0; k < stretches; ++k) {
            const QString& from = contour[k];
            const QString& to = contour[(k + 1) % contour.size()];
            // A ring the file lists with its first point again at its end closes there.
            if (from != to) segments << from + to << to + from;
        }
        contour.clear();
    };
    for (const auto& match : line.globalMatch(text)) {
        if (!match.captured(1).isEmpty()) {
            draw();
            open = match.captured(1) == QLatin1String("NB");
            continue;
        }
        if (match.captured(2) == QLatin1String("1")) draw();
        contour << QStringLiteral("(%1 %2)").arg(QString::number(match.captured(3).toDouble(), 'g', 15),
                                                 QString::number(match.captured(4).toDouble(), 'g', 15));
    }
    draw();
    return segments;
}

// The stretches an IN4 text draws that no boundary of the file read drew.
QString drawnAnewInIn4(const QByteArray& read, const QString& in4)
{
    QSet<QString> before;
    for (const QSet<QString>& kind : segmentsByKind(read)) before.unite(kind);
    QStringList anew;
    for (const QString& segment : in4Segments(in4))
        if (!before.contains(segment)) anew << segment;
    anew.sort();
    return anew.join(u'\n');
}

// What a save writes for a reference the file cannot place, as its warning says.
constexpr const char* kLeftOut = "граница не записана";
constexpr const char* kStandIn = "ULID -1";
constexpr const char* kAsRead = "записан контур, каким он прочитан";

}  // namespace

class UnplacedReferencesTest : public XmlRoundTripFixture {
protected:
    struct Case {
        const char* what;
        const char* path;
        const char* content;
        // The line's place and why, as the open and the save name it.
        const char* told;
        // What the save writes instead.
        const char* written;
        // Two points of the line's own polyline that no line of its kind joins, as the FP
        // and TP of the line in the segment form; none where the row gives the line so.
        const char* ends = nullptr;
    };

    // Opens the fixture so edited, saves it twice and checks what every row shares: the
    // open and the save name the line, once, the save says what it writes instead, the
    // file gains no schema error, and a second save gives the same bytes.
    QByteArray openAndSaveTwice(const Case& c, const QByteArray& input)
    {
        const QString file = path(QStringLiteral("input.xml"));
        EXPECT_TRUE(AtomicFile::writeWhole(file, input).isEmpty());
        EXPECT_TRUE(reader.OpenXml(file, &outcome)) << outcome.error.toStdString();
        const QString told = QStringLiteral("Файл %1: %2").arg(file, QString::fromUtf8(c.told));
        EXPECT_TRUE(outcome.warnings.join(u'\n').contains(told)) << outcome.warnings.join(u'\n').toStdString();

        const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
        EXPECT_TRUE(lastError.isEmpty()) << lastError.toStdString();
        const QString warned = lastWarnings.join(u'\n');
        const QString named = QString::fromUtf8(c.told) + QStringLiteral(" — ");
        EXPECT_TRUE(warned.contains(named + QString::fromUtf8(c.written))) << warned.toStdString();
        EXPECT_EQ(warned.count(named), 1) << warned.toStdString();
        // The quarter carries the parcel's outline as the save wrote it.
        EXPECT_EQ(XmlLeaves::drawnAt(saved, QStringLiteral("//CadastralQuarterInfo/Externals/Boundary/Lines")),
                  XmlLeaves::drawnAt(saved, QStringLiteral("//ParcelMetricInfo/Externals/Boundary/Lines")));
        EXPECT_EQ(addedSchemaErrors(file, path(QStringLiteral("saved.xml"))), "");
        EXPECT_EQ(saveXml(QStringLiteral("again.xml")).toStdString(), saved.toStdString());
        EXPECT_TRUE(lastWarnings.join(u'\n').contains(named)) << lastWarnings.join(u'\n').toStdString();
        return saved;
    }
};

// Every element that names boundary lines, first or further, with a ULID the file lacks
// (20) that the save's own numbering gives to a line, named alone or with an FP and a TP
// (two corners no line of its kind joins, a diagonal of a square): the open tells the line
// with its block and why, and the save never lets it name that line, nor draws the
// boundary straight from its FP to its TP, which no line of the file does: the reader
// reads no point from it. No saved boundary draws a stretch that no boundary of its kind
// drew in the file read; the save says what it writes instead: nothing where the element
// may be left out, and a ULID of no line (-1) where the schema cannot be without the
// boundary. Saved polyline by polyline and edge by edge.
TEST_F(UnplacedReferencesTest, ALineTheFileLacksNeverNamesTheLineTheSaveNumbersSo)
{
    const char* const lacking = "<ULID>20</ULID>";
    const Case cases[] = {
        {"the zone's outline", "//CadastralZoneInfo/Externals/Boundary[1]/Lines/Line", lacking,
         "кадастровая зона, Externals/Boundary[1], линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>21</FP><TP>23</TP>"},
        {"a hole of the zone", "//CadastralZoneInfo/Externals/Internals/Boundary[1]/Lines/Line", lacking,
         "кадастровая зона, Externals/Internals/Boundary[1], линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>29</FP><TP>31</TP>"},
        {"the parcel's outline, beside a further piece",
         "//ParcelInfo/ParcelMetricInfo/Externals/Boundary[1]/Lines/Line", lacking,
         "участок, ParcelMetricInfo/Externals/Boundary[1], линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>1</FP><TP>3</TP>"},
        {"the parcel's only outline", "//ParcelInfo/ParcelMetricInfo/Externals",
         "<Boundary><Lines><Line><ULID>20</ULID></Line></Lines><Closed>true</Closed></Boundary>",
         "участок, ParcelMetricInfo/Externals/Boundary, линия 1: полилинии 20 в файле нет", kStandIn,
         "<FP>1</FP><TP>3</TP>"},
        {"a hole of the parcel", "//ParcelInfo/ParcelMetricInfo/Externals/Internals/Boundary[1]/Lines/Line", lacking,
         "участок, ParcelMetricInfo/Externals/Internals/Boundary[1], линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>9</FP><TP>11</TP>"},
        {"a lease's outline, beside a further piece", "//LeaseInfo[1]/Externals/Boundary[1]/Lines/Line", lacking,
         "аренда 1, Externals/Boundary[1], линия 1: полилинии 20 в файле нет", kLeftOut, "<FP>1</FP><TP>6</TP>"},
        {"a hole of a lease", "//LeaseInfo[2]/Externals/Internals/Boundary[1]/Lines/Line", lacking,
         "аренда 2, Externals/Internals/Boundary[1], линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>9</FP><TP>11</TP>"},
        {"a sublease's only outline", "//SubleaseInfo[1]/Externals/Boundary/Lines/Line", lacking,
         "субаренда 1, Externals/Boundary, линия 1: полилинии 20 в файле нет", kStandIn, "<FP>1</FP><TP>7</TP>"},
        {"a restriction's outline, beside a further piece", "//RestrictionInfo[1]/Externals/Boundary[1]/Lines/Line",
         lacking, "ограничение 1, Externals/Boundary[1], линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>5</FP><TP>3</TP>"},
        {"a land use's only outline", "//LandParcelInfo[1]/MetricInfo/Externals/Boundary/Lines/Line", lacking,
         "угодье 1, MetricInfo/Externals/Boundary, линия 1: полилинии 20 в файле нет", kStandIn,
         "<FP>1</FP><TP>6</TP>"},
        {"the only hole of a land use", "//LandParcelInfo[1]/MetricInfo/Externals/Internals/Boundary/Lines/Line",
         lacking, "угодье 1, MetricInfo/Externals/Internals/Boundary, линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>9</FP><TP>11</TP>"},
        // Corners a line of the file does join give no stretch either: the file gives none.
        {"a neighbour's first boundary from 2 to 3", "//AdjacentUnitInfo[1]/AdjacentBoundary[1]/Lines/Line",
         "<ULID>20</ULID><FP>2</FP><TP>3</TP>",
         "смежник 5320486300:02:018:0026, AdjacentBoundary[1], линия 1: полилинии 20 в файле нет", kLeftOut},
        {"a neighbour's first boundary, beside a further one", "//AdjacentUnitInfo[1]/AdjacentBoundary[1]/Lines/Line",
         lacking, "смежник 5320486300:02:018:0026, AdjacentBoundary[1], линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>1</FP><TP>3</TP>"},
        {"a neighbour's only boundary", "//AdjacentUnitInfo[2]/AdjacentBoundary/Lines", "<Line><ULID>20</ULID></Line>",
         "смежник 5320486300:02:018:0027, AdjacentBoundary, линия 1: полилинии 20 в файле нет", kStandIn,
         "<FP>1</FP><TP>3</TP>"},
        {"a neighbour's further boundary", "//AdjacentUnitInfo[1]/AdjacentBoundary[2]/Lines/Line",
         "<ULID>20</ULID><FP>18</FP><TP>19</TP>",
         "смежник 5320486300:02:018:0026, AdjacentBoundary[2], линия 1: полилинии 20 в файле нет", kLeftOut},
        {"a conflict", "//AdjacentUnitInfo[1]/Conflict[1]/Lines/Line", lacking,
         "смежник 5320486300:02:018:0026, Conflict[1], линия 1: полилинии 20 в файле нет", kLeftOut,
         "<FP>1</FP><TP>3</TP>"},
    };
    for (const bool segments : {false, true}) {
        app().settings.prznOtr = segments;
        for (const Case& c : cases) {
            std::vector<std::pair<std::string, QByteArray>> forms{{c.what, c.content}};
            if (c.ends)
                forms.push_back({std::string(c.what) + ", with " + c.ends,
                                 QByteArray(c.content).replace(lacking, QByteArray(lacking) + c.ends)});
            for (const auto& [what, content] : forms) {
                SCOPED_TRACE(what + (segments ? ", edge by edge" : ""));
                const QByteArray input = edited(c.path, content.constData());
                const QByteArray saved = openAndSaveTwice(c, input);
                EXPECT_EQ(countIn(saved, QStringLiteral("//Polyline/PL[ULID='20']")), 1)
                    << "the save numbers a line 20";
                EXPECT_EQ(drawnAnew(input, saved).toStdString(), "");

                // Read back, the saved file names no line it cannot place but the one of no line.
                ASSERT_TRUE(reader.OpenXml(path(QStringLiteral("saved.xml")), &outcome));
                const QString reread = outcome.warnings.join(u'\n');
                EXPECT_EQ(reread.contains(QStringLiteral("линия")), c.written == kStandIn) << reread.toStdString();
            }
        }
    }
}

// A first boundary whose FP or TP is not on its line, or whose FP and TP are one point of
// an open line, is read as the whole line: the open says so, and the save writes that
// contour under its own number and names the line with what it wrote.
TEST_F(UnplacedReferencesTest, AFirstBoundaryReadAsTheWholeLineIsNamedInTheSave)
{
    const struct {
        Case c;
        // The line named whole, which the saved boundary draws.
        const char* whole;
    } cases[] = {
        {{"a lease's FP off its line", "//LeaseInfo[1]/Externals/Boundary[1]/Lines/Line",
          "<ULID>2</ULID><FP>2</FP><TP>6</TP>",
          "аренда 1, Externals/Boundary[1], линия 1: точка FP 2 не лежит на полилинии 2; прочитана вся полилиния 2",
          kAsRead},
         "<ULID>2</ULID>"},
        {{"a land use's TP off its line", "//LandParcelInfo[2]/MetricInfo/Externals/Boundary[1]/Lines/Line",
          "<ULID>4</ULID><FP>5</FP><TP>1</TP>",
          "угодье 2, MetricInfo/Externals/Boundary[1], линия 1: точка TP 1 не лежит на полилинии 4; прочитана вся "
          "полилиния 4",
          kAsRead},
         "<ULID>4</ULID>"},
        {{"the parcel's FP off its line", "//ParcelInfo/ParcelMetricInfo/Externals/Boundary[1]/Lines/Line",
          "<ULID>1</ULID><FP>5</FP><TP>2</TP>",
          "участок, ParcelMetricInfo/Externals/Boundary[1], линия 1: точка FP 5 не лежит на полилинии 1; прочитана "
          "вся полилиния 1",
          kAsRead},
         "<ULID>1</ULID>"},
        {{"a neighbour's FP = TP on an open line", "//AdjacentUnitInfo[1]/AdjacentBoundary[1]/Lines/Line",
          "<ULID>6</ULID><FP>2</FP><TP>2</TP>",
          "смежник 5320486300:02:018:0026, AdjacentBoundary[1], линия 1: FP и TP — одна точка 2 незамкнутой "
          "полилинии 6; прочитана вся полилиния 6",
          kAsRead},
         "<ULID>6</ULID>"},
    };
    for (const bool segments : {false, true}) {
        app().settings.prznOtr = segments;
        for (const auto& [c, whole] : cases) {
            SCOPED_TRACE(std::string(c.what) + (segments ? ", edge by edge" : ""));
            const QByteArray saved = openAndSaveTwice(c, edited(c.path, c.content));
            const QString lines = QString::fromUtf8(c.path).section(u'/', 0, -2);
            EXPECT_EQ(XmlLeaves::drawnAt(saved, lines).toStdString(),
                      XmlLeaves::drawnAt(edited(c.path, whole), lines).toStdString());
        }
    }
}

// The contour read from a line the file cannot place is named only while it is what was
// read: one drawn anew since is the user's, written under its own number without a word.
TEST_F(UnplacedReferencesTest, AContourDrawnAnewSinceIsNoLongerNamed)
{
    const QString file = path(QStringLiteral("input.xml"));
    ASSERT_TRUE(AtomicFile::writeWhole(file, edited("//LeaseInfo[1]/Externals/Boundary[1]/Lines/Line",
                                                    "<ULID>2</ULID><FP>2</FP><TP>6</TP>"))
                    .isEmpty());
    const auto read = reader.OpenXml(file, &outcome);
    ASSERT_TRUE(read);
    saveXml(QStringLiteral("saved.xml"));
    EXPECT_TRUE(lastWarnings.join(u'\n').contains(QStringLiteral("аренда 1"))) << lastWarnings.join(u'\n').toStdString();

    for (const auto& landUse : read->colUgodies) {
        if (landUse->StrOpis != mUgodie::kLease) continue;
        landUse->ColMetric.removeLast();
        break;
    }
    saveXml(QStringLiteral("again.xml"));
    EXPECT_FALSE(lastWarnings.join(u'\n').contains(QStringLiteral("аренда 1"))) << lastWarnings.join(u'\n').toStdString();
}

// A first boundary whose line the file places but lacks a point of (the polyline 4, 5-2-3-6,
// without its 2) gives the contour the others: the open tells the point it lacks and what
// it read, and the save, which draws the boundary without the point, names the line with
// what it wrote, once; the stretch 5-3 the save draws in its place is all it draws anew,
// and the saved file, read back, lacks nothing. Saved polyline by polyline and edge by edge.
TEST_F(UnplacedReferencesTest, ALineLackingSomeOfItsPointsIsNamedWhereTheSaveDrawsItWithoutThem)
{
    const QByteArray input = edited("//Polyline/PL[ULID='4']/Points", "<P>5</P><P>99</P><P>3</P><P>6</P><P>5</P>");
    const QString file = path(QStringLiteral("input.xml"));
    ASSERT_TRUE(AtomicFile::writeWhole(file, input).isEmpty());
    const QString named[] = {
        QStringLiteral("ограничение 1, Externals/Boundary[1], линия 1: точки 99 в файле нет; прочитаны точки "
                       "5, 3, 6, 5"),
        QStringLiteral("угодье 2, MetricInfo/Externals/Boundary[1], линия 1: точки 99 в файле нет; прочитаны точки "
                       "5, 3, 6, 5"),
    };
    for (const bool segments : {false, true}) {
        SCOPED_TRACE(segments ? "edge by edge" : "polyline by polyline");
        app().settings.prznOtr = segments;
        ASSERT_TRUE(reader.OpenXml(file, &outcome)) << outcome.error.toStdString();
        const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
        EXPECT_TRUE(lastError.isEmpty()) << lastError.toStdString();
        const QString warned = lastWarnings.join(u'\n');
        for (const QString& line : named) {
            EXPECT_TRUE(outcome.warnings.contains(QStringLiteral("Файл %1: %2").arg(file, line)))
                << outcome.warnings.join(u'\n').toStdString();
            EXPECT_EQ(warned.count(line + QStringLiteral(" — ") + QString::fromUtf8(kAsRead)), 1)
                << warned.toStdString();
        }
        // 5-3 each way, for the restrictions and for the land uses.
        const QStringList anew = drawnAnew(input, saved).split(u'\n');
        EXPECT_EQ(anew.size(), 4) << anew.join(u'\n').toStdString();
        for (const QString& stretch : anew) {
            EXPECT_TRUE(stretch.contains(QLatin1String("(5431000 1350050)"))
                        && stretch.contains(QLatin1String("(5431050 1350100)")))
                << stretch.toStdString();
            EXPECT_TRUE(stretch.contains(QLatin1String("RestrictionInfo"))
                        || stretch.contains(QLatin1String("LandParcelInfo")))
                << stretch.toStdString();
        }
        EXPECT_EQ(addedSchemaErrors(file, path(QStringLiteral("saved.xml"))), "");
        EXPECT_EQ(saveXml(QStringLiteral("again.xml")).toStdString(), saved.toStdString());

        ASSERT_TRUE(reader.OpenXml(path(QStringLiteral("saved.xml")), &outcome));
        const QString reread = outcome.warnings.join(u'\n');
        EXPECT_FALSE(reread.contains(QStringLiteral("линия"))) << reread.toStdString();
    }
}

// A boundary of several lines of which one names a polyline the file lacks (ULID 20 after
// 6, 2-3, and 7, 3-4) gives no point, as that line alone would: the open tells the line
// and that the boundary is not read, and no save closes the ring across the gap. The XML
// save leaves the boundary out, or where the schema cannot be without it writes the one
// line of ULID -1, and names the line; the IN4 save writes no contour for it and names the
// line too. Every element kind whose boundary the reader reads a contour from, polyline by
// polyline and edge by edge.
TEST_F(UnplacedReferencesTest, ABoundaryALineOfWhichGivesNoPointIsNeverClosedAcrossTheGap)
{
    const char* const broken = "<Line><ULID>6</ULID></Line><Line><ULID>7</ULID></Line><Line><ULID>20</ULID></Line>";
    const Case cases[] = {
        {"the parcel's only outline", "//ParcelInfo/ParcelMetricInfo/Externals",
         "<Boundary><Lines><Line><ULID>6</ULID></Line><Line><ULID>7</ULID></Line><Line><ULID>20</ULID></Line></Lines>"
         "<Closed>true</Closed></Boundary>",
         "участок, ParcelMetricInfo/Externals/Boundary, линия 3: полилинии 20 в файле нет", kStandIn},
        {"a hole of the parcel", "//ParcelInfo/ParcelMetricInfo/Externals/Internals/Boundary[1]/Lines", broken,
         "участок, ParcelMetricInfo/Externals/Internals/Boundary[1], линия 3: полилинии 20 в файле нет", kLeftOut},
        {"a lease's outline, beside a further piece", "//LeaseInfo[1]/Externals/Boundary[1]/Lines", broken,
         "аренда 1, Externals/Boundary[1], линия 3: полилинии 20 в файле нет", kLeftOut},
        {"a land use's only outline", "//LandParcelInfo[1]/MetricInfo/Externals/Boundary/Lines", broken,
         "угодье 1, MetricInfo/Externals/Boundary, линия 3: полилинии 20 в файле нет", kStandIn},
        {"a neighbour's only boundary", "//AdjacentUnitInfo[2]/AdjacentBoundary/Lines", broken,
         "смежник 5320486300:02:018:0027, AdjacentBoundary, линия 3: полилинии 20 в файле нет", kStandIn},
    };
    const QString notRead = QStringLiteral("; не прочитано ни одной точки; контур границы не прочитан: одна из её линий "
                                           "не даёт ни одной точки");
    for (const bool segments : {false, true}) {
        app().settings.prznOtr = segments;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (segments ? ", edge by edge" : ""));
            const QByteArray input = edited(c.path, c.content);
            const QByteArray saved = openAndSaveTwice(c, input);
            EXPECT_TRUE(outcome.warnings.join(u'\n').contains(QString::fromUtf8(c.told) + notRead))
                << outcome.warnings.join(u'\n').toStdString();
            EXPECT_EQ(drawnAnew(input, saved).toStdString(), "");
            ASSERT_TRUE(reader.OpenXml(path(QStringLiteral("saved.xml")), &outcome));
            EXPECT_EQ(outcome.warnings.join(u'\n').contains(QStringLiteral("линия")), c.written == kStandIn)
                << outcome.warnings.join(u'\n').toStdString();

            const auto read = reader.OpenXml(path(QStringLiteral("input.xml")), &outcome);
            ASSERT_TRUE(read);
            QString in4 = path(QStringLiteral("saved.in4"));
            const SavingIn4::Outcome written = app().ioFiles->SavingIn4().WriteIN4File(read, in4);
            ASSERT_TRUE(written.ok()) << written.error.toStdString();
            const QString warned = written.warnings.join(u'\n');
            EXPECT_EQ(warned.count(QString::fromUtf8(c.told) + notRead + QStringLiteral(" — контур не записан")), 1)
                << warned.toStdString();
            EXPECT_EQ(drawnAnewInIn4(input, Cp1251::decode(readFile(in4))).toStdString(), "");
            EXPECT_TRUE(In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4));
        }
    }
}
