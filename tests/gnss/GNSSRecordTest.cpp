/*
 * Tests GNSSReceiverData::read and GNSSRecordFill, which load a receiver's LandXML export into
 * GNSSStructure. The record takes units, the coordinate system, the application, the author,
 * CgPoints, and surveys with their setups and vectors. read cleans and decodes the file, fills the
 * record, and reads the point list of the same name ending in .txt into txt. arrSetups gives the
 * last survey's setups. Any failure reports Unparsable and leaves the record empty. Fixture files
 * come from GnssFixtures or are written to a temporary folder.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "GnssFixtures.h"
#include "formats/other/gnss/GNSSRecordFill.h"

namespace {

// member labels a failing case, value reads one or more members from the record, and expected is
// the text they must give.
struct MemberCase {
    const char* member;
    std::function<QString(const GNSSStructure&)> value;
    const char16_t* expected;
};

TEST(GNSSRecord, EveryMemberTakesTheTextOfItsElementAndAttribute)
{
    const GNSSReceiverData data = GnssFixtures::read("job.xml");
    // The first setup and the first vector of the first survey, shared by several cases below.
    const auto setup = [](const GNSSStructure& r) -> const GNSSSetup& { return r.surveys.at(0).setups.at(0); };
    const auto vector = [](const GNSSStructure& r) -> const GNSSVector& { return r.surveys.at(0).vectors.at(0); };
    // Where a case checks several members together they are joined with "|", so an empty one shows
    // as two adjacent separators, as the empty manufacturer does in "r1||GS18|S1".
    const MemberCase cases[] = {
        {"linearUnit", [](auto& r) { return r.linearUnit; }, u"meter"},
        {"areaUnit", [](auto& r) { return r.areaUnit; }, u"squareMeter"},
        {"volumeUnit", [](auto& r) { return r.volumeUnit; }, u"cubicMeter"},
        {"angularUnit", [](auto& r) { return r.angularUnit; }, u"decimal degrees"},
        {"latLongAngularUnit", [](auto& r) { return r.latLongAngularUnit; }, u"decimal degrees"},
        {"temperatureUnit", [](auto& r) { return r.temperatureUnit; }, u"celsius"},
        {"pressureUnit", [](auto& r) { return r.pressureUnit; }, u"milliBars"},
        {"csName", [](auto& r) { return r.csName; }, u"УСК-2000 зона 7"},
        {"horizontalDatum", [](auto& r) { return r.horizontalDatum; }, u"SK63"},
        {"verticalDatum", [](auto& r) { return r.verticalDatum; }, u"Baltic"},
        {"ellipsoidName", [](auto& r) { return r.ellipsoidName; }, u"Krassowsky"},
        {"projectedCoordinateSystemName", [](auto& r) { return r.projectedCoordinateSystemName; }, u"SK63-X"},
        {"fileLocation", [](auto& r) { return r.fileLocation; }, u"C:\\cs\\sk63.csys"},
        {"datumTransformation[7]", [](auto& r) { return r.datumTransformation.at(7).label + u'=' + r.datumTransformation.at(7).value; }, u"scale=1.0000021"},
        {"projection[3]", [](auto& r) { return r.projection.at(3).value; }, u"24.95"},
        {"ellipsoid[2]", [](auto& r) { return r.ellipsoid.at(2).label; }, u"inverseFlattening"},
        {"appName", [](auto& r) { return r.appName; }, u"Infinity"},
        {"appManufacturer", [](auto& r) { return r.appManufacturer; }, u"Geo Systems"},
        {"appVersion", [](auto& r) { return r.appVersion; }, u"3.4"},
        {"appManufacturerURL", [](auto& r) { return r.appManufacturerURL; }, u"www.geo.example"},
        {"authorCompany", [](auto& r) { return r.authorCompany; }, u"ТОВ «Геодезист»"},
        {"authorCompanyURL", [](auto& r) { return r.authorCompanyURL; }, u"geodezist.example"},
        {"authorTimeStamp", [](auto& r) { return r.authorTimeStamp; }, u"2019-03-15T10:20:30"},
        {"cgPoint name", [](auto& r) { return r.cgPoints.at(0).name; }, u"Т1"},
        {"cgPoint oID role", [](auto& r) { return r.cgPoints.at(0).oID + u' ' + r.cgPoints.at(0).role; }, u"1 measured"},
        {"cgPoint position", [](auto& r) { const auto& p = r.cgPoints.at(0); return QStringList{p.latitude, p.longitude, p.ellipsoidHeight}.join(u' '); }, u"50.1 30.5 180.2"},
        {"cgPoint timeStamp", [](auto& r) { return r.cgPoints.at(0).timeStamp; }, u"2014-03-05T10:20:30"},
        {"cgPoint coords", [](auto& r) { const auto& p = r.cgPoints.at(0); return QStringList{p.coord1, p.coord2, p.coord3}.join(u'|'); }, u"5558000.123|4312000.456|150.789"},
        {"headerName", [](auto& r) { return r.surveys.at(0).headerName; }, u"Ранкова сесія"},
        {"equipment", [](auto& r) { const auto& s = r.surveys.at(0); return QStringList{s.equipmentId, s.manufacturer, s.model, s.serialNumber}.join(u'|'); }, u"r1||GS18|S1"},
        {"setup attributes", [=](auto& r) { const auto& s = setup(r); return QStringList{s.id, s.GPSReceiverDetailsID, s.antennaHeight, s.stationName}.join(u'|'); }, u"s1|r1|1.8|ST1"},
        {"setup position", [=](auto& r) { const auto& s = setup(r); return QStringList{s.pntRef, s.wgsLatitude, s.wgsLongitude, s.wgsHeight}.join(u'|'); }, u"p1|50.1|30.5|180.2"},
        {"setup target", [=](auto& r) { const auto& s = setup(r); return QStringList{s.targetName, s.targetPntRef, s.targetCoord1, s.targetCoord2, s.targetCoord3}.join(u'|'); }, u"P1|tp1|5558000.123|4312000.456|150.789"},
        {"setup covariances", [=](auto& r) { const auto& s = setup(r); return QStringList{s.covarianceXX, s.covarianceXY, s.covarianceXZ, s.covarianceYY, s.covarianceYZ, s.covarianceZZ, s.RMS}.join(u'|'); }, u"1e-5|2e-6|3e-6|4e-5|5e-6|6e-5|0.05"},
        {"setup features", [=](auto& r) { const auto& s = setup(r); return s.gpsQuality.at(0).value + u'|' + s.satelliteInfo.at(1).label; }, u"1.5|GLONASS"},
        {"vector", [=](auto& r) { const auto& v = vector(r); return QStringList{v.setupID_A, v.setupID_B, v.dX, v.dY, v.dZ, v.name, v.pntRef, v.coord1, v.coord2, v.coord3}.join(u'|'); }, u"s1|s2|1.5|-2.5|0.25|V1|tp1|1|2|3"},
    };
    // QString::fromUtf16 turns the char16_t literal into the expected QString, and the member
    // label names the case that failed.
    for (const MemberCase& c : cases) EXPECT_EQ(c.value(data.structGNSS), QString::fromUtf16(c.expected)) << c.member;
    // All entries are kept, not only the ones checked above: 14 datum transformation, 8 projection
    // and 3 ellipsoid properties.
    EXPECT_EQ(data.structGNSS.datumTransformation.size(), 14u);
    EXPECT_EQ(data.structGNSS.projection.size(), 8u);
    EXPECT_EQ(data.structGNSS.ellipsoid.size(), 3u);
}

TEST(GNSSRecord, CoordinatesAreKeptOnlyWhenSingleBlanksCutThreePieces)
{
    const struct {
        const char* text;
        std::array<const char*, 3> expected;
    } cases[] = {
        {"1 2 3", {"1", "2", "3"}},   {"1 2", {"", "", ""}},       {"1  2 3", {"", "", ""}},
        {"1 2 3 4", {"", "", ""}},    {"", {"", "", ""}},          {"a b c", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        // threePieces splits only when single blanks divide exactly three pieces; two pieces, a
        // double blank, four pieces or empty text all give three empty strings, as the cases
        // trace.
        const std::array<QString, 3> pieces = GNSSRecordFill::threePieces(QString::fromLatin1(c.text));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pieces[i], QLatin1String(c.expected[i])) << c.text;
    }
    const GNSSReceiverData data = GnssFixtures::read("job.xml");
    ASSERT_EQ(data.structGNSS.cgPoints.size(), 3u);
    // The fixture's second and third CgPoints break that rule, so their coordinates stay empty.
    EXPECT_TRUE(data.structGNSS.cgPoints[1].coord1.isEmpty());
    EXPECT_TRUE(data.structGNSS.cgPoints[2].coord3.isEmpty());
}

TEST(GNSSRecord, EachSurveyKeepsItsOwnSetupsAndVectorsAndTheLastGivesArrSetups)
{
    const GNSSReceiverData data = GnssFixtures::read("job.xml");
    // The maker's block held a Survey of its own; it is gone with the block.
    ASSERT_EQ(data.structGNSS.surveys.size(), 2u);
    // The first survey holds one setup and one vector; the second holds two setups and no vectors.
    EXPECT_EQ(data.structGNSS.surveys[0].setups.size(), 1u);
    EXPECT_EQ(data.structGNSS.surveys[0].vectors.size(), 1u);
    EXPECT_EQ(data.structGNSS.surveys[1].setups.size(), 2u);
    EXPECT_TRUE(data.structGNSS.surveys[1].vectors.empty());
    // arrSetups gives the last survey's two setups, P2 first and s3 second.
    ASSERT_EQ(data.arrSetups().size(), 2u);
    EXPECT_EQ(data.arrSetups()[0].targetName, u"P2");
    EXPECT_EQ(data.arrSetups()[1].id, u"s3");
    // setupCount adds the setups of both surveys: 1 plus 2 gives 3.
    EXPECT_EQ(data.setupCount(), 3u);
}

TEST(GNSSRecord, MissingElementsLeaveTheirMembersEmpty)
{
    // bare.xml lacks most elements, and no point list goes with it.
    const GNSSReceiverData data = GnssFixtures::read("bare.xml");
    const GNSSStructure& record = data.structGNSS;
    // Units other than Metric are not taken; the rest fills as usual.
    EXPECT_TRUE(record.linearUnit.isEmpty());
    // The coordinate system, the application and the rest still fill where present.
    EXPECT_EQ(record.csName, u"Local");
    EXPECT_TRUE(record.projection.empty());
    EXPECT_TRUE(record.datumTransformation.empty());
    EXPECT_EQ(record.appName, u"Field");
    EXPECT_TRUE(record.authorCompany.isEmpty());
    EXPECT_TRUE(record.cgPoints.empty());
    EXPECT_TRUE(record.surveys.empty());
    EXPECT_TRUE(data.arrSetups().empty());
}

TEST(GNSSRecord, TheTextIsDecodedByTheEncodingItsDeclarationNames)
{
    const GNSSReceiverData data = GnssFixtures::read("bom1251.xml");
    // A byte-order mark stands ahead of the declaration, so the head counts as cut.
    EXPECT_TRUE(data.flagHeadCut);
    EXPECT_EQ(data.structGNSS.appName, u"Поле");
    EXPECT_EQ(data.structGNSS.authorCompany, u"ПП Кадастр");
    EXPECT_EQ(data.structGNSS.cgPoints.at(0).name, u"Т1");
}

TEST(GNSSRecord, PointListIsTheFileOfTheSameNameWithTxt)
{
    // sidePath drops the last four characters and appends the extension, so "job.xml" becomes
    // "job.txt".
    EXPECT_EQ(GNSSReceiverData::sidePath(QStringLiteral("/d/gnss/job.xml"), QStringLiteral(".txt")), u"/d/gnss/job.txt");
    // The last four characters go whatever they are.
    EXPECT_EQ(GNSSReceiverData::sidePath(QStringLiteral("/d/gnss/job.XML"), QStringLiteral(".docx")), u"/d/gnss/job.docx");
    const GNSSReceiverData data = GnssFixtures::read("job.xml");
    EXPECT_TRUE(data.txt.flagTXT);
    EXPECT_EQ(data.txt.points.size(), 4u);
    // No point list stands beside bare.xml, so flagTXT stays false.
    EXPECT_FALSE(GnssFixtures::read("bare.xml").txt.flagTXT);
}

// Writes the given bytes to job.xml in a temporary folder, where a job.txt beside it would count
// as its point list.
class GNSSReadFile : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes) { return GnssFixtures::write(folder.path(), QStringLiteral("job.xml"), bytes); }
    QTemporaryDir folder;
};

TEST_F(GNSSReadFile, AByteOrderMarkRightBeforeTheRootStillLoads)
{
    GNSSReceiverData data;
    // The bytes EF BB BF are the UTF-8 byte-order mark, with the root right after them and no
    // declaration.
    ASSERT_EQ(data.read(write("\xef\xbb\xbf<LandXML xmlns=\"urn:l\"><Application name=\"A\"/></LandXML>")),
              GNSSReceiverData::ReadOutcome::Loaded);
    // No declaration came first, so the head counts as cut.
    EXPECT_TRUE(data.flagHeadCut);
    EXPECT_EQ(data.structGNSS.appName, u"A");
}

// A receiver export is outside input: a document type's entities are not expanded.
TEST_F(GNSSReadFile, EntitiesOfADocumentTypeAreNotExpanded)
{
    GNSSReceiverData data;
    ASSERT_EQ(data.read(write("<?xml version=\"1.0\"?><!DOCTYPE LandXML [<!ENTITY big \"boom\">]>"
                              "<LandXML><Application name=\"&big;\"/></LandXML>")),
              GNSSReceiverData::ReadOutcome::Loaded);
    // The check only asks that the entity's text did not reach appName; it leaves open what
    // appName holds instead.
    EXPECT_FALSE(data.structGNSS.appName.contains(u"boom"));
}

TEST_F(GNSSReadFile, WhatCannotBeReadIsUnparsableAndLeavesTheRecordEmpty)
{
    const struct {
        const char* name;
        QByteArray text;
        // When set, the case makes the point list unreadable while the XML itself stays
        // well-formed.
        bool pointListUnreadable;
    } cases[] = {
        {"no root", "<?xml version=\"1.0\"?><Other><Application name=\"A\"/></Other>", false},
        {"unclosed maker block", "<LandXML><Application name=\"A\"/><HexagonLandXML></LandXML>", false},
        {"not well-formed", "<LandXML><Application name=\"A\"></LandXML>", false},
        {"no such encoding", "<?xml version=\"1.0\" encoding=\"x-none\"?><LandXML><Application name=\"A\"/></LandXML>", false},
        {"point list unreadable", "<LandXML><Application name=\"A\"/></LandXML>", true},
    };
    for (const auto& c : cases) {
        // Removes the folder an earlier case may have left, so only the marked case finds one;
        // removing a folder that is not there does nothing.
        QDir(folder.path()).rmdir(QStringLiteral("job.txt"));
        // A folder where the point list should be cannot be read as one.
        if (c.pointListUnreadable) QDir(folder.path()).mkdir(QStringLiteral("job.txt"));
        GNSSReceiverData data;
        // A fresh record is seeded so the check shows that a failed read clears the member rather
        // than leaving it as it was.
        data.structGNSS.appName = QStringLiteral("earlier");
        // In the last case only the point list fails, yet the whole read still counts as
        // Unparsable.
        EXPECT_EQ(data.read(write(c.text)), GNSSReceiverData::ReadOutcome::Unparsable) << c.name;
        EXPECT_TRUE(data.structGNSS.appName.isEmpty()) << c.name;
    }
}

}  // namespace
