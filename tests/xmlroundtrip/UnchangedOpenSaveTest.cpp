#include <QStringList>

#include "XmlRoundTripFixture.h"
#include "platform/io/AtomicFile.h"
#include "support/XmlLeaves.h"

namespace {

const QString kEveryOptionalBlock = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_optional_block.xml");
const QString kEveryBlockTwice = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml");
const QString kLeasesAndRestrictions = QStringLiteral(SARTOL_TEST_DATA "/xmlexchange/leases_and_restrictions.xml");

// A conflict of the neighbour along the lines.
QByteArray conflict(const QByteArray& lines)
{
    return "<Conflict><Lines>" + lines + "</Lines><Closed>false</Closed></Conflict>";
}

}  // namespace

class UnchangedOpenSaveTest : public XmlRoundTripFixture {
protected:
    // The file with a neighbour on the stretch 2-3 of the parcel's outline 1-2-3-4-1 (ULID
    // 1; the lease, sublease and restriction are the rings 1-5-6-4-1, 1-5-7-8-1 and
    // 5-2-3-6-5, ULIDs 2 to 4), given a polyline 2-3 that is no ring (ULID 9) and the
    // boundary blocks inserted before the first neighbour's owner or before the zone's
    // quarters.
    static QByteArray withBoundaries(const QByteArray& blocks, bool ofZone)
    {
        QByteArray xml = readFile(kLeasesAndRestrictions);
        const QByteArray openLine = "<PL><ULID>9</ULID><Points><P>2</P><P>3</P></Points><Length>100.00</Length></PL>";
        xml.replace("      </Polyline>", openLine + "\n      </Polyline>");
        const QByteArray before = ofZone ? "<CadastralQuarters>" : "<Proprietor>\n                    <NaturalPerson>";
        EXPECT_EQ(xml.count(before), 1);
        xml.replace(before, blocks + before);
        return xml;
    }
};

// Valid files saved as they were opened keep every value they held, each as often as
// they held it, and every reference to the metric draws what it drew, and stay valid.
TEST_F(UnchangedOpenSaveTest, OpenAndSaveKeepsEveryValueOfAFullFile)
{
    const struct {
        const QString& file;
        const char* what;
    } cases[] = {
        {kEveryOptionalBlock,
         "every optional block under its owners, land uses, lease, sublease and restrictions: a privilege, two "
         "grounds of one owner, areas in кв.м beside га, points of every method, some without height or accuracy, "
         "neighbours of two owners"},
        {kEveryBlockTwice,
         "every block the schema repeats twice: two legal modes, leases, subleases, licences, chiefs, executors, "
         "outlines of two pieces and two holes (the zone's too), neighbours of two stretches and two conflicts on "
         "lines other than the first, a neighbour on part of the parcel's outline"},
        {kLeasesAndRestrictions, "a neighbour on the stretch 2-3 of the parcel's outline"},
    };
    for (const auto& c : cases) {
        for (const bool segments : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (segments ? ", edge by edge" : ""));
            app().settings.prznOtr = segments;
            ASSERT_TRUE(reader.OpenXml(c.file, &outcome)) << outcome.error.toStdString();
            const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
            ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();

            const XmlLeaves before(readFile(c.file), computedBySave);
            const XmlLeaves after(saved, computedBySave);
            ASSERT_GT(before.list().size(), 150);
            EXPECT_EQ(XmlLeaves::lacking(before.list(), after.list()).join(u'\n').toStdString(), "") << "lost";
            EXPECT_EQ(XmlLeaves::lacking(after.list(), before.list()).join(u'\n').toStdString(), "") << "gained";
            EXPECT_EQ(after.references(), before.references());
            // Saving again gives the same file: the lines kept from the file name what the
            // save numbers, every time.
            EXPECT_EQ(saveXml(QStringLiteral("again.xml")).toStdString(), saved.toStdString());

            // No schema error the file did not hold (the last file nests a sublease in another).
            EXPECT_EQ(addedSchemaErrors(c.file, path(QStringLiteral("saved.xml"))), "");
        }
    }
}

// A neighbour that borders a stretch of a line the parcel's outline names (FP and TP on
// the outline's polyline) borders that stretch alone after a save, and a conflict that
// names a line other than the first still names what it named: the save numbers the
// points and lines anew, and every reference follows, saved polyline by polyline or edge
// by edge. The pool is purged first, as every edit of the metric does: the zone's
// outline, which no contour holds, keeps its points.
TEST_F(UnchangedOpenSaveTest, ReferencesDrawTheirStretchAfterTheSave)
{
    const struct {
        const QString& file;
        const char* path;
        int points;
    } cases[] = {
        {kLeasesAndRestrictions, "//AdjacentUnitInfo[CadastralNumber='5320486300:02:018:0026']/AdjacentBoundary/Lines",
         2},
        {kEveryBlockTwice, "//AdjacentUnitInfo[1]/AdjacentBoundary[1]/Lines", 2},
        {kEveryBlockTwice, "//AdjacentUnitInfo[1]/AdjacentBoundary[2]/Lines", 2},
        {kEveryBlockTwice, "//AdjacentUnitInfo[1]/Conflict[1]/Lines", 2},
        {kEveryBlockTwice, "//AdjacentUnitInfo[1]/Conflict[2]/Lines", 3},
        {kEveryBlockTwice, "//AdjacentUnitInfo[2]/AdjacentBoundary/Lines", 3},
        {kEveryBlockTwice, "//AdjacentUnitInfo[2]/Conflict/Lines", 2},
        {kEveryBlockTwice, "//CadastralZoneInfo/Externals/Boundary[1]/Lines", 5},
        {kEveryBlockTwice, "//CadastralZoneInfo/Externals/Internals/Boundary[2]/Lines", 5},
        {kEveryBlockTwice, "//RestrictionInfo[1]/Externals/Boundary[2]/Lines", 5},
    };
    for (const bool segments : {false, true}) {
        SCOPED_TRACE(segments ? "edge by edge" : "polyline by polyline");
        app().settings.prznOtr = segments;
        QString opened;
        QByteArray before;
        QByteArray after;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path);
            if (opened != c.file) {
                opened = c.file;
                const auto read = reader.OpenXml(c.file, &outcome);
                ASSERT_TRUE(read) << outcome.error.toStdString();
                read->colPoints.Garbej();
                after = saveXml(QStringLiteral("saved.xml"));
                ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
                before = readFile(c.file);
            }
            const QString drawn = XmlLeaves::drawnAt(before, QLatin1String(c.path));
            EXPECT_EQ(drawn.count(u'('), c.points) << drawn.toStdString();
            EXPECT_EQ(XmlLeaves::drawnAt(after, QLatin1String(c.path)).toStdString(), drawn.toStdString());
        }
    }
}

// A reference the file cannot place is told at open with its block and why; a save, which
// numbers the points and lines anew, leaves its boundary out and says so rather than let
// it name another line: no boundary of the saved file draws what the file did not draw,
// the file stays valid and names nothing it cannot place, and the next save leaves it out
// again. A conflict from a point of a ring back to it is that ring, and stays.
TEST_F(UnchangedOpenSaveTest, AReferenceTheFileCannotPlaceIsToldAndNeverNamesAnotherLine)
{
    const QByteArray neighbour = "смежник 5320486300:02:018:0026, ";
    const struct {
        const char* what;
        QByteArray blocks;
        bool ofZone;
        // What the open and the save tell; empty for a reference the file places.
        QByteArray told;
        // The boundaries the save leaves out.
        int leftOut;
    } cases[] = {
        {"a ULID the file lacks, its ends on the parcel's side 2-3",
         conflict("<Line><ULID>99</ULID><FP>2</FP><TP>3</TP></Line>"), false,
         neighbour + "Conflict, линия 1: полилинии 99 в файле нет", 1},
        {"a ULID the file lacks that the save gives a line", conflict("<Line><ULID>5</ULID></Line>"), false,
         neighbour + "Conflict, линия 1: полилинии 5 в файле нет", 1},
        {"FP off the line", conflict("<Line><ULID>2</ULID><FP>2</FP><TP>6</TP></Line>"), false,
         neighbour + "Conflict, линия 1: точка FP 2 не лежит на полилинии 2", 1},
        {"TP off the line", conflict("<Line><ULID>2</ULID><FP>5</FP><TP>3</TP></Line>"), false,
         neighbour + "Conflict, линия 1: точка TP 3 не лежит на полилинии 2", 1},
        {"FP = TP on an open line", conflict("<Line><ULID>9</ULID><FP>2</FP><TP>2</TP></Line>"), false,
         neighbour + "Conflict, линия 1: FP и TP — одна точка 2 незамкнутой полилинии 9", 1},
        {"a line placed beside one that is not",
         conflict("<Line><ULID>1</ULID><FP>1</FP><TP>2</TP></Line><Line><ULID>2</ULID><FP>2</FP><TP>6</TP></Line>"),
         false, neighbour + "Conflict, линия 2: точка FP 2 не лежит на полилинии 2", 1},
        {"a further boundary of the neighbour",
         "<AdjacentBoundary><Lines><Line><ULID>99</ULID><FP>2</FP><TP>3</TP></Line></Lines>"
         "<Closed>false</Closed></AdjacentBoundary>",
         false, neighbour + "AdjacentBoundary[2], линия 1: полилинии 99 в файле нет", 1},
        {"the zone's only outline, which its outline element cannot be without",
         "<Externals><Boundary><Lines><Line><ULID>99</ULID></Line></Lines><Closed>true</Closed></Boundary>"
         "<Internals><Boundary><Lines><Line><ULID>4</ULID></Line></Lines><Closed>true</Closed></Boundary></Internals>"
         "</Externals>",
         true, "кадастровая зона, Externals/Boundary, линия 1: полилинии 99 в файле нет", 2},
        {"FP = TP on a ring", conflict("<Line><ULID>4</ULID><FP>5</FP><TP>5</TP></Line>"), false, "", 0},
        {"a stretch of a line", conflict("<Line><ULID>2</ULID><FP>5</FP><TP>4</TP></Line>"), false, "", 0},
    };
    const auto toldIn = [](const QStringList& messages, const QByteArray& told) {
        return messages.join(u'\n').contains(QString::fromUtf8(told));
    };
    const auto unplacedIn = [](const QStringList& messages) {
        return messages.join(u'\n').contains(QStringLiteral("линия"));
    };
    for (const bool segments : {false, true}) {
        app().settings.prznOtr = segments;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (segments ? ", edge by edge" : ""));
            const QByteArray input = withBoundaries(c.blocks, c.ofZone);
            const QString file = path(QStringLiteral("input.xml"));
            ASSERT_TRUE(AtomicFile::writeWhole(file, input).isEmpty());
            const bool bad = c.leftOut > 0;

            ASSERT_TRUE(reader.OpenXml(file, &outcome)) << outcome.error.toStdString();
            EXPECT_EQ(unplacedIn(outcome.warnings), bad) << outcome.warnings.join(u'\n').toStdString();
            EXPECT_TRUE(toldIn(outcome.warnings, c.told)) << outcome.warnings.join(u'\n').toStdString();
            const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
            ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
            EXPECT_EQ(unplacedIn(lastWarnings), bad) << lastWarnings.join(u'\n').toStdString();
            EXPECT_TRUE(toldIn(lastWarnings, c.told)) << lastWarnings.join(u'\n').toStdString();

            // Every boundary draws what it drew; the one that cannot be placed is not there.
            const QStringList before = XmlLeaves(input, computedBySave).references();
            const QStringList after = XmlLeaves(saved, computedBySave).references();
            EXPECT_EQ(XmlLeaves::lacking(after, before).join(u'\n').toStdString(), "") << "drawn anew";
            EXPECT_EQ(XmlLeaves::lacking(before, after).size(), c.leftOut) << "left out";
            EXPECT_EQ(saveXml(QStringLiteral("again.xml")).toStdString(), saved.toStdString());
            EXPECT_TRUE(toldIn(lastWarnings, c.told)) << lastWarnings.join(u'\n').toStdString();

            EXPECT_EQ(addedSchemaErrors(file, path(QStringLiteral("saved.xml"))), "");

            ASSERT_TRUE(reader.OpenXml(path(QStringLiteral("saved.xml")), &outcome));
            EXPECT_FALSE(unplacedIn(outcome.warnings)) << outcome.warnings.join(u'\n').toStdString();
        }
    }
}

// A boundary an object is drawn from is told too where the file cannot place it, with
// what was read from it; the object is what the reader made of it, and the save writes the
// object, or the schema's stand-in where it made none, and names the line: a neighbour on
// a line the file lacks, from 2 to 3, borders nothing (no line of the file runs from 2 to
// 3), and its only boundary is a line of ULID -1; one named from 2 to 2 on the open line
// 2-3 borders that whole line, never a contour of one point the schema refuses.
TEST_F(UnchangedOpenSaveTest, TheBoundaryAnObjectIsDrawnFromIsToldWhereTheFileCannotPlaceIt)
{
    const struct {
        const char* line;
        const char* why;
        const char* read;
        const char* written;
        // The saved boundary draws what the file's line 1 from 2 to 3 drew, or nothing.
        bool drawsTheFilesLine;
    } cases[] = {
        {"<ULID>99</ULID><FP>2</FP><TP>3</TP>", "полилинии 99 в файле нет", "; не прочитано ни одной точки",
         "ULID -1 вместо её номера: элемент AdjacentUnitInfo не может быть без границы", false},
        {"<ULID>9</ULID><FP>2</FP><TP>2</TP>", "FP и TP — одна точка 2 незамкнутой полилинии 9",
         "; прочитана вся полилиния 9", "записан контур, каким он прочитан", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QByteArray input = withBoundaries({}, false);
        const QByteArray line = "<ULID>1</ULID>\n                        <FP>2</FP>\n                        <TP>3</TP>";
        ASSERT_EQ(input.count(line), 1);
        const QByteArray original = input;
        input.replace(line, c.line);
        const QString file = path(QStringLiteral("input.xml"));
        ASSERT_TRUE(AtomicFile::writeWhole(file, input).isEmpty());
        ASSERT_TRUE(reader.OpenXml(file, &outcome));
        const QString named =
            QStringLiteral("смежник 5320486300:02:018:0026, AdjacentBoundary, линия 1: ") + QString::fromUtf8(c.why);
        EXPECT_EQ(outcome.warnings,
                  QStringList(QStringLiteral("Файл %1: %2%3").arg(file, named, QString::fromUtf8(c.read))));

        const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
        const QString said = (c.drawsTheFilesLine ? named + QString::fromUtf8(c.read) : named) + QStringLiteral(" — ")
                             + QString::fromUtf8(c.written);
        EXPECT_TRUE(lastWarnings.join(u'\n').contains(said)) << lastWarnings.join(u'\n').toStdString();
        const QString boundary = QStringLiteral("//AdjacentUnitInfo[1]/AdjacentBoundary/Lines");
        EXPECT_EQ(XmlLeaves::drawnAt(saved, boundary).toStdString(),
                  c.drawsTheFilesLine ? XmlLeaves::drawnAt(original, boundary).toStdString() : "");
        EXPECT_EQ(XmlLeaves::drawnAt(original, boundary).count(u'('), 2);
        EXPECT_EQ(addedSchemaErrors(file, path(QStringLiteral("saved.xml"))), "");
    }
}

// Read back, the saved file gives the owners what the file gave them: one owner per
// person with both grounds, and the privilege.
TEST_F(UnchangedOpenSaveTest, ReadBackTheOwnersAreTheFilesOwners)
{
    ASSERT_TRUE(reader.OpenXml(kEveryOptionalBlock, &outcome));
    saveXml(QStringLiteral("saved.xml"));
    const auto read = readBack(QStringLiteral("saved.xml"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->colOwners.Count(), 2);
    const auto person = read->colOwners.Item(1);
    EXPECT_EQ(person->PZO_PidstNad3_NomRih, QStringLiteral("401|402"));
    EXPECT_EQ(person->PZO_PidstNad2_Data, QStringLiteral("01.07.2010|02.08.2011"));
    EXPECT_EQ(person->EV_PilgiOpl1_Tip, QStringLiteral("Пільга учасника бойових дій"));
    EXPECT_EQ(person->EV_PilgiOpl6_DataBegin, QStringLiteral("04.03.2012"));
    EXPECT_EQ(person->VP_PravVlasnDola, QStringLiteral("1/2"));
    EXPECT_EQ(read->colOwners.Item(2)->VP_PravVlasnDola, QStringLiteral("50"));
}

// The model holds every area in the quarter's unit: a land use of 2500 кв.м beside a
// quarter in га is 0.25 га, and its IN4 record says so.
TEST_F(UnchangedOpenSaveTest, AnAreaInAnotherUnitIsHeldInTheQuartersUnit)
{
    const auto read = reader.OpenXml(kEveryOptionalBlock, &outcome);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SZ_EdIzmSQ, QStringLiteral("га"));
    QStringList areas;
    for (const auto& landUse : read->colUgodies)
        if (landUse->StrOpis == mUgodie::kLandUse) areas << landUse->AL_Text();
    EXPECT_EQ(areas, QStringList({"0.2500", "0.2500"}));
}

// An area changed since the file was read is written in the unit the file gave it in,
// turned into that unit: the label and the number go together.
TEST_F(UnchangedOpenSaveTest, AChangedAreaIsWrittenInTheUnitTheFileGaveIt)
{
    const auto read = reader.OpenXml(kEveryOptionalBlock, &outcome);
    ASSERT_TRUE(read);
    for (const auto& landUse : read->colUgodies)
        if (landUse->StrOpis == mUgodie::kLandUse) landUse->AL_PlosadUg = 0.3;
    const QByteArray saved = saveXml(QStringLiteral("saved.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    const QString area = QStringLiteral("//LandParcelInfo[%1]/MetricInfo/Area/");
    EXPECT_EQ(textIn(saved, area.arg(1) + QStringLiteral("MeasurementUnit")), QStringLiteral("кв.м"));
    EXPECT_EQ(textIn(saved, area.arg(1) + QStringLiteral("Size")), QStringLiteral("3000.0000"));
    EXPECT_EQ(textIn(saved, area.arg(2) + QStringLiteral("MeasurementUnit")), QStringLiteral("га"));
    EXPECT_EQ(textIn(saved, area.arg(2) + QStringLiteral("Size")), QStringLiteral("0.3000"));
}
