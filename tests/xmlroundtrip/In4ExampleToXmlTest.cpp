#include <QSet>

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
    const QStringList before = errors(QStringLiteral("example.xml"));
    const char* const cannotCarry[] = {"Element 'Chief': This element is not expected. Expected is one of ( EDRPOU, TaxNumber )",
                                       "Element 'ParcelLocation': Missing child element(s)",
                                       "Element 'StreetType'",
                                       "Element 'PassportIssuedDate'",
                                       "Element 'TechnicalDocumentationInfo': Missing child element(s)",
                                       "Element 'Proprietor': Missing child element(s)"};
    for (const QString& error : before) {
        bool known = false;
        for (const char* kind : cannotCarry) known = known || error.contains(QString::fromUtf8(kind));
        EXPECT_TRUE(known) << error.toStdString();
    }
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
