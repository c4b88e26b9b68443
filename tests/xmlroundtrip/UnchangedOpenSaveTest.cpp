#include <QSet>
#include <QStringList>
#include <algorithm>

#include "XmlRoundTripFixture.h"
#include "support/XmlLeaves.h"

namespace {

const QString kEveryOptionalBlock = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_optional_block.xml");
const QString kEveryBlockTwice = QStringLiteral(SARTOL_TEST_DATA "/xmlroundtrip/every_block_twice.xml");
const QString kLeasesAndRestrictions = QStringLiteral(SARTOL_TEST_DATA "/xmlexchange/leases_and_restrictions.xml");

// What a save computes anew, which is not the file's to keep: the leaves below these
// paths are left out of the comparison.
const struct {
    const char* path;
    const char* why;
} kComputed[] = {
    {"/AdditionalPart/ServiceInfo/FileID/FileDate", "a save dates the file it writes"},
    {"/AdditionalPart/ServiceInfo/Software", "and names the program that wrote it"},
    {"/AdditionalPart/ServiceInfo/SoftwareVersion", "with that program's version"},
    {"/CadastralQuarterInfo/Externals", "with the zone numbered by KOATUU the quarter carries the parcel's outline"},
};

bool computed(const QString& leaf)
{
    return std::any_of(std::begin(kComputed), std::end(kComputed),
                       [&](const auto& c) { return leaf.contains(QLatin1String(c.path) + u'/') || leaf.contains(QLatin1String(c.path) + u' '); });
}

}  // namespace

class UnchangedOpenSaveTest : public XmlRoundTripFixture {};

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

            const XmlLeaves before(readFile(c.file), computed);
            const XmlLeaves after(saved, computed);
            ASSERT_GT(before.list().size(), 150);
            EXPECT_EQ(XmlLeaves::lacking(before.list(), after.list()).join(u'\n').toStdString(), "") << "lost";
            EXPECT_EQ(XmlLeaves::lacking(after.list(), before.list()).join(u'\n').toStdString(), "") << "gained";
            EXPECT_EQ(after.references(), before.references());
            // Saving again gives the same file: the lines kept from the file name what the
            // save numbers, every time.
            EXPECT_EQ(saveXml(QStringLiteral("again.xml")).toStdString(), saved.toStdString());

            // No schema error the file did not hold (the last file nests a sublease in another).
            const auto held = schemaErrors(c.file);
            const auto errors = schemaErrors(path(QStringLiteral("saved.xml")));
            ASSERT_TRUE(held && errors);
            QSet<QString> heldErrors;
            for (const QString& error : *held) heldErrors << withoutPlace(error);
            QStringList added;
            for (const QString& error : *errors)
                if (!heldErrors.contains(withoutPlace(error))) added << error;
            EXPECT_EQ(added.join(u'\n').toStdString(), "");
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
