#include <QDateTime>

#include "ProjectDigest.h"
#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "app/In4Opening.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mDocument.h"
#include "model/mPolygon.h"
#include "model/mProj.h"

using namespace ProjectDigest;

class CompleteQuarterRoundTripTest : public XmlRoundTripFixture {};

// Either zone numbering: the zone number holds the KOATUU code and the zone in the
// schema's form ("3222486201:01"), with flag1051 or without it.
TEST_F(CompleteQuarterRoundTripTest, SavingWhatWasReadGivesTheSameFileButForTheDate)
{
    for (const bool flag1051 : {true, false}) {
        SCOPED_TRACE(flag1051 ? "flag1051 on" : "flag1051 off");
        app().settings.flag1051 = flag1051;
        app().clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)); };
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        ASSERT_TRUE(project->CreateXMLF());
        project->FileGUID = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
        buildCompleteQuarter();
        const QByteArray first = saveXml(QStringLiteral("first.xml"));
        ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
        EXPECT_EQ(textIn(first, QStringLiteral("//CadastralZoneNumber")), QStringLiteral("3222486201:01"));
        EXPECT_EQ(countIn(first, QStringLiteral("//KOATUU")), 0);
        const auto read = readBack(QStringLiteral("first.xml"));
        ASSERT_TRUE(read);
        EXPECT_EQ(shown(quarter(*read).mid(0, 4)), shown(quarter(*project).mid(0, 4)));

        app().clock = [] { return QDateTime(QDate(2024, 3, 6), QTime(8, 0)); };
        QByteArray second = saveXml(QStringLiteral("second.xml"));
        ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
        EXPECT_EQ(textIn(second, QStringLiteral("//FileDate")), QStringLiteral("2024-03-06"));
        second.replace("2024-03-06", "2024-03-05");
        EXPECT_EQ(QString::fromUtf8(second).toStdString(), QString::fromUtf8(first).toStdString());
    }
}

TEST_F(CompleteQuarterRoundTripTest, ReadingBackGivesTheSameObjects)
{
    buildCompleteQuarter();
    saveXml(QStringLiteral("first.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    const auto read = readBack(QStringLiteral("first.xml"));
    ASSERT_TRUE(read);

    EXPECT_EQ(shown(parcels(*read)), shown(parcels(*project)));
    EXPECT_EQ(shown(owners(*read)), shown(owners(*project)));
    EXPECT_EQ(shown(landUses(*read)), shown(landUses(*project)));
    EXPECT_EQ(shown(adjacentParcels(*read)), shown(adjacentParcels(*project)));
    EXPECT_EQ(read->colPolygons.Item(1)->SC_NomUch, QStringLiteral("0120001"));
    EXPECT_EQ(shown(document(*read->colDocuments.Item(1))), shown(document(*project->colDocuments.Item(1))));
    // The coordinate and height systems and the regional heads of this quarter were put
    // into the file's elements only, as their editors keep them; the read fills them in.
    EXPECT_EQ(shown(quarter(*read).mid(0, 4)), shown(quarter(*project).mid(0, 4)));
}

// Saved as IN4 and read back with the default settings, the parcel with its two co-owners
// (a person and a legal entity) is one parcel again: its land uses, leases, subleases and
// restrictions once, and each co-owner with its own code.
TEST_F(CompleteQuarterRoundTripTest, ThroughIn4TheParcelWithCoOwnersStaysOne)
{
    buildCompleteQuarter();
    const QByteArray direct = saveXml(QStringLiteral("first.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    ASSERT_TRUE(readBack(QStringLiteral("first.xml")));
    QString in4 = path(QStringLiteral("through.in4"));
    ASSERT_TRUE(app().ioFiles->SavingIn4().WriteIN4File(app().curProj, in4).ok());
    project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->colPolygons.Count(), 1);
    EXPECT_EQ(project->colOwners.Count(), 2);
    const QByteArray via = saveXml(QStringLiteral("via.xml"));
    ASSERT_TRUE(lastError.isEmpty()) << lastError.toStdString();
    for (const char* counted : {"//ParcelInfo", "//LandParcelInfo", "//LeaseInfo", "//SubleaseInfo", "//RestrictionInfo",
                                "//AdjacentUnitInfo"}) {
        EXPECT_EQ(countIn(via, QLatin1String(counted)), countIn(direct, QLatin1String(counted))) << counted;
    }
    EXPECT_EQ(countIn(via, QStringLiteral("//ParcelInfo")), 1);
    EXPECT_EQ(textIn(via, QStringLiteral("//ProprietorInfo//NaturalPerson/TaxNumber")), QStringLiteral("1234567890"));
    EXPECT_EQ(textIn(via, QStringLiteral("//ProprietorInfo//LegalEntity/EDRPOU")), QStringLiteral("12345678"));
    EXPECT_EQ(textIn(via, QStringLiteral("//ProprietorInfo//LegalEntity/Name")), QStringLiteral("ТОВ \"Агро\""));
}
