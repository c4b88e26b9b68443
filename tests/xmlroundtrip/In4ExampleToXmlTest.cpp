#include <QSet>
#include <utility>
#include <vector>

#include "In4CannotCarry.h"
#include "XmlRoundTripFixture.h"
#include "app/AppState.h"
#include "app/In4Opening.h"
#include "checks/CheckStore.h"
#include "editors/DocumentationXmlFields.h"
#include "editors/OwnerXmlFields.h"
#include "editors/ParcelInfoFields.h"
#include "editors/QuarterHeader.h"
#include "editors/SmejnikFields.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mSmejnik.h"

// An IN4 file like the example of the format's published description, opened with the
// default settings and saved as the XML exchange file, as a surveyor starts the work.
class In4ExampleToXmlTest : public XmlRoundTripFixture {
protected:
    void SetUp() override
    {
        XmlRoundTripFixture::SetUp();
        app().settings.flag1051 = false;
        project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(QStringLiteral(SARTOL_TEST_DATA "/in4/example.in4"));
        ASSERT_TRUE(project);
        project->FileGUID = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    }

    // The example with each text given replaced, saved as name (saveIn4Variant).
    QByteArray saveVariant(const QString& name, const Replaced& replaced)
    {
        return saveIn4Variant(QStringLiteral(SARTOL_TEST_DATA "/in4/example.in4"), name, replaced);
    }

    QStringList errors(const QString& name)
    {
        saveXml(name);
        EXPECT_TRUE(lastError.isEmpty()) << lastError.toStdString();
        QStringList found;
        for (const QString& error : schemaErrors(path(name)).value_or(QStringList{QStringLiteral("no xmllint")}))
            found << withoutPlace(error);
        return found;
    }
};

// Everything the IN4 file holds reaches the XML file in the schema's form.
TEST_F(In4ExampleToXmlTest, TheXmlFileHoldsWhatTheIn4FileHolds)
{
    const QByteArray saved = saveXml(QStringLiteral("example.xml"));
    const struct {
        const char* path;
        const char* held;
    } cases[] = {
        {"//CadastralZoneNumber", "3221286400:01"},
        {"count(//KOATUU)", "0"},
        {"//CadastralQuarterNumber", "005"},
        {"//TechnicalDocumentationInfo/DocumentationType", "006"},
        {"//TechnicalDocumentationInfo/DraftingDate", "2008-03-12"},
        {"//CategoryPurposeInfo/Purpose", "02.01"},
        {"//CategoryPurposeInfo/Use", "Для будівництва і обслуговування житлового будинку"},
        {"//OwnershipInfo/Code", "100"},
        {"//ProprietorInfo[1]//FullName/LastName", "Петренко"},
        {"//ProprietorInfo[2]//FullName/LastName", "Василенко"},
        {"//ProprietorInfo[2]//FullName/FirstName", "Любов"},
        {"//ProprietorInfo[2]//FullName/MiddleName", "Іванівна"},
        {"//ProprietorInfo[1]/ParcelPart/Percent", "35"},
        {"//ProprietorInfo[2]/ParcelPart/Percent", "65"},
        {"//ProprietorInfo[2]//TaxNumber", "2345678901"},
        {"//ProprietorInfo[2]//Passport/PassportSeries", "СК"},
        {"//LandParcelInfo/CadastralCode", "1"},
        {"//LandParcelInfo/LandCode", "002.01"},
        {"count(//Urban_Rural)", "0"},
        {"//InfoLandWork/Executor/CompanyName", "ТОВ \"Геопроект\""},
        {"//InfoLandWork/Executor/Executor/ExecutorName/LastName", "Іваненко"},
    };
    for (const auto& c : cases) {
        const QString path = QLatin1String(c.path);
        const QString value = path.startsWith(QLatin1String("count("))
                                  ? QString::number(countIn(saved, path.mid(6).chopped(1)))
                                  : textIn(saved, path);
        EXPECT_EQ(value.toStdString(), c.held) << c.path;
    }
    // The co-owner after "| " is named without the blank, in the model and in the checks.
    const auto coOwner = project->colOwners.Item(2);
    ASSERT_TRUE(coOwner);
    EXPECT_EQ(coOwner->NM_PibVlasn, QStringLiteral("Василенко Любов Іванівна"));
    app().flagStatLoaded = true;
    coOwner->SemantikTestXML();
    ASSERT_FALSE(checkStore().messages().empty());
    for (const CheckMessage& message : checkStore().messages())
        EXPECT_EQ(message.msgName, QStringLiteral("Василенко Любов Іванівна")) << message.msgText.toStdString();
}

// The quarter's systems and regional heads the IN4 file names reach the XML file, not the
// template's: every coordinate system by its code (the zone of SC63 in either alphabet),
// every height system, and the two heads' names in their parts.
TEST_F(In4ExampleToXmlTest, TheQuartersSystemsAndHeadsAreTheFiles)
{
    const struct {
        const char* cs;
        const char* hs;
        const char* coordinates;  // the system's path below CoordinateSystem, with its zone
        const char* heights;
    } cases[] = {
        {"0,-", "1", "SC42", "Baltic"},     {"1,-", "0", "SC42_3", "Baltic77"}, {"2,X", "2", "SC63/X", "Other"},
        {"2,Х", "1", "SC63/X", "Baltic"},   {"2,Т", "1", "SC63/T", "Baltic"},   {"3,-", "1", "Local", "Baltic"},
        {"4,-", "1", "USC2000", "Baltic"},  {"5,-", "1", "WGS84", "Baltic"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cs) + " " + c.hs);
        const QString name = QStringLiteral("systems%1").arg(++n);
        const QByteArray saved = saveVariant(name, {{QStringLiteral("CS=\"0,-\""), QStringLiteral("CS=\"%1\"").arg(QString::fromUtf8(c.cs))},
                                                    {QStringLiteral("HS=\"1\""), QStringLiteral("HS=\"%1\"").arg(QLatin1String(c.hs))}});
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(countIn(saved, QStringLiteral("//MetricInfo/CoordinateSystem//*")), QString::fromUtf8(c.coordinates).count(u'/') + 1);
        EXPECT_EQ(countIn(saved, QStringLiteral("//MetricInfo/CoordinateSystem/") + QString::fromUtf8(c.coordinates)), 1);
        EXPECT_EQ(countIn(saved, QStringLiteral("//MetricInfo/HeightSystem/*")), 1);
        EXPECT_EQ(countIn(saved, QStringLiteral("//MetricInfo/HeightSystem/") + QLatin1String(c.heights)), 1);
        EXPECT_EQ(textIn(saved, QStringLiteral("//RegionalContacts/LocalAuthorityHead/LastName")), QStringLiteral("Прізвище"));
        EXPECT_EQ(textIn(saved, QStringLiteral("//RegionalContacts/LocalAuthorityHead/FirstName")), QStringLiteral("Ім'я"));
        EXPECT_EQ(textIn(saved, QStringLiteral("//RegionalContacts/LocalAuthorityHead/MiddleName")), QStringLiteral("По-батькові"));
        EXPECT_EQ(textIn(saved, QStringLiteral("//RegionalContacts/DKZRHead/LastName")), QStringLiteral("Прізвище"));
        EXPECT_EQ(textIn(saved, QStringLiteral("//RegionalContacts/DKZRHead/FirstName")), QStringLiteral("І.П."));
        for (const QString& error : schemaErrors(path(name + QStringLiteral(".xml"))).value_or(QStringList{}))
            for (const char* element : {"CoordinateSystem", "HeightSystem", "RegionalContacts", "LocalAuthorityHead", "DKZRHead"})
                EXPECT_FALSE(error.contains(QStringLiteral("'%1'").arg(QLatin1String(element)))) << error.toStdString();
    }
}

// The documentation's kind an IN4 file names by a letter of the format's list reaches the
// XML file as the exchange file's code of that kind; a code of three characters as it is.
TEST_F(In4ExampleToXmlTest, TheDocumentationKindIsWrittenAsTheExchangeFilesCode)
{
    const struct {
        const char* kind;
        const char* written;
    } cases[] = {{"В", "006"}, {"К", "006"}, {"Т", "006"}, {"І", "029"}, {"B", "006"}, {"т", "006"}, {"012", "012"}, {"Щ", ""}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString name = QStringLiteral("kind%1").arg(++n);
        const QByteArray saved =
            saveVariant(name, {{QStringLiteral("TD=\"006,"), QStringLiteral("TD=\"%1,").arg(QString::fromUtf8(c.kind))}});
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(textIn(saved, QStringLiteral("//TechnicalDocumentationInfo/DocumentationType")).toStdString(), c.written);
        EXPECT_EQ(textIn(saved, QStringLiteral("//TechnicalDocumentationInfo/DraftingDate")), QStringLiteral("2008-03-12"));
    }
}

// A land use leased to a person the IN4 record names without a code is written with
// that one person as its lessee; with an entity's code, with that one entity.
TEST_F(In4ExampleToXmlTest, ALeaseIsWrittenWithTheOneLesseeItsRecordNames)
{
    const QString rest = QStringLiteral(",РА,01.02.2001,15,03.02.2001,16,10,1200.00,га,1.2000,5,-\",\r\nSL=\"-,-,-,-,-,-,-,-,-,-\",\r\n"
                                        "MO=\"-,-,-,-\",\r\nAL=");
    const QString none = QStringLiteral("LE=\"-,-,-,-,-,-,-,-,-,-,-,-,-\",\r\nSL=\"-,-,-,-,-,-,-,-,-,-\",\r\nMO=\"-,-,-,-\",\r\nAL=");
    const struct {
        const char* lessee;
        const char* kept;
        const char* gone;
        const char* path;
        const char* value;
    } cases[] = {
        {"Петренко Іван Іванович,-", "NaturalPerson", "LegalEntity", "NaturalPerson/FullName/LastName", "Петренко"},
        {"ТОВ Агроінвест,12345678", "LegalEntity", "NaturalPerson", "LegalEntity/EDRPOU", "12345678"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lessee);
        const QString name = QStringLiteral("lease%1").arg(++n);
        const QByteArray saved =
            saveVariant(name, {{none, QStringLiteral("LE=\"") + QString::fromUtf8(c.lessee) + rest}});
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(countIn(saved, QStringLiteral("//Leases/LeaseInfo")), 1);
        EXPECT_EQ(countIn(saved, QStringLiteral("//Leasee/*")), 1);
        EXPECT_EQ(countIn(saved, QStringLiteral("//Leasee/") + QLatin1String(c.kept)), 1);
        EXPECT_EQ(countIn(saved, QStringLiteral("//Leasee/") + QLatin1String(c.gone)), 0);
        EXPECT_EQ(textIn(saved, QStringLiteral("//Leasee/") + QLatin1String(c.path)).toStdString(), c.value);
    }
}

// The XML save straight from the project (as the base's save of a project read from XML
// makes it) and through the IN4 text beside the file (as File > Save makes it) give the
// same file: the blocks made for the save hold what the record getters give.
TEST_F(In4ExampleToXmlTest, EveryWayToTheXmlSaveGivesTheSameFile)
{
    SavingXML writer;
    writer.lProj = project;
    ASSERT_TRUE(writer.SaveXmlGis6(path(QStringLiteral("direct.xml"))).ok());
    project = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(QStringLiteral(SARTOL_TEST_DATA "/in4/example.in4"));
    ASSERT_TRUE(project);
    project->FileGUID = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    const QByteArray throughIn4 = saveXml(QStringLiteral("through.xml"));
    const QByteArray direct = readFile(path(QStringLiteral("direct.xml")));
    EXPECT_EQ(countIn(direct, QStringLiteral("//LandParcelInfo/LandCode[text()='002.01']")), 1);
    EXPECT_EQ(QString::fromUtf8(direct).toStdString(), QString::fromUtf8(throughIn4).toStdString());
}

// The number "2" names two places in the file; written back, each place keeps it.
TEST_F(In4ExampleToXmlTest, APointNumberNamingTwoPlacesIsWrittenBackAsTheFileHadIt)
{
    QString in4 = path(QStringLiteral("back.in4"));
    ASSERT_TRUE(app().ioFiles->SavingIn4().WriteIN4File(project, in4).ok());
    // The point lines are ASCII in the Windows Cyrillic text.
    const QString text = QString::fromLatin1(readFile(in4));
    EXPECT_TRUE(text.contains(QStringLiteral("NP=\"2\",X=5540080.00,Y=4254020.00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("NP=\"_"))) << text.toStdString();
    const auto reopened = In4Opening(app().ioFiles->LoadingIn4()).OpenIn4(in4);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->colPoints.Count(), project->colPoints.Count());
}

// The schema errors left are for what IN4 cannot carry: the executor's code and people,
// the relation to a settlement and the street type, the passports' issue, the list of
// documents and whether a neighbour is a person. The editors fill each, and the file
// then validates.
TEST_F(In4ExampleToXmlTest, WhatIn4CannotCarryIsFilledInTheEditorsAndTheFileValidates)
{
    // The parcel's region and district are named from the KOATUU code by the shipped
    // dictionaries, which the program loads when it starts.
    app().regionNames.add(QStringLiteral("32"), QStringLiteral("Київська"));
    app().raionNames.add(QStringLiteral("32212"), QStringLiteral("Києво-Святошинський"));
    const QStringList before = errors(QStringLiteral("example.xml"));
    for (const QString& error : before) EXPECT_TRUE(In4CannotCarry::why(error)) << error.toStdString();
    ASSERT_FALSE(before.isEmpty());

    XmlDoc& doc = project->mDOMDocument;
    QuarterHeaderValues header;
    QuarterHeader::read(doc, app(), header);
    // The quarter editor takes the systems from the project's own fields.
    header.coordinateCode = project->CS_Systkoord1Kod;
    header.coordinateParameter = project->CS_Systkoord2Param;
    header.heightSystem = project->HS_SystVisot;
    ExecutorValues& firm = header.executor;
    firm.identificationCode = QStringLiteral("00000007");
    firm.chiefName = QStringLiteral("Коваль Олег Олегович");
    firm.chiefPosition = QStringLiteral("директор");
    firm.executorPosition = QStringLiteral("інженер-землевпорядник");
    firm.executorQualificationNumber = QStringLiteral("1234");
    firm.executorQualificationDate = QStringLiteral("01.02.2007");
    firm.phone = QStringLiteral("0441234567");
    firm.region = QStringLiteral("Київська");
    firm.district = QStringLiteral("Києво-Святошинський");
    firm.settlement = QStringLiteral("с. Гатне");
    firm.street = QStringLiteral("вул. Польова");
    firm.building = QStringLiteral("1");
    QuarterHeader::write(doc, header);

    ParcelInfoFields::Typed typed;
    typed.location = QStringLiteral("Rural");
    typed.streetType = QStringLiteral("вулиця");
    ParcelInfoFields::write(*project->colPolygons.Item(1), typed, ParcelInfoFields::Settings{});

    for (const auto& owner : project->colOwners) {
        OwnerXmlValues values;
        OwnerXmlFields::read(*owner, values);
        values.passportIssuedDate = QStringLiteral("03.04.2001");
        values.passportAuthority = QStringLiteral("Києво-Святошинський РВ");
        OwnerXmlFields::write(*owner, values, {});
    }

    const XmlElem block = DocumentationXmlFields::blockOf(*project, *project->colDocuments.Item(1));
    DocumentationXmlValues documentation;
    DocumentationXmlFields::read(block, documentation);
    documentation.documentList = {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")};
    DocumentationXmlFields::write(block, documentation);

    for (const auto& adjacent : project->colSmejnik) {
        SmejnikValues values = SmejnikFields::readMembers(*adjacent);
        SmejnikFields::readBlock(*adjacent, values);
        values.legalEntity = adjacent->NM_PibVlasn.startsWith(QStringLiteral("Землі"));
        values.proprietor.name = adjacent->NM_PibVlasn;
        SmejnikFields::writeMembers(*adjacent, adjacent.get(), values);
        SmejnikFields::writeBlock(*adjacent, values);
    }

    EXPECT_EQ(errors(QStringLiteral("filled.xml")).join(u'\n').toStdString(), "");
}
