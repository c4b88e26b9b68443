/*
 * Tests for the land-use model mUgodie. Each test takes a fresh object from the project's
 * colUgodies. The record setters (setXX_L) take the pieces of a parsed line. The getters (XX_L)
 * return one comma-joined line with "-" in each empty slot. The tests call a getter after the
 * setter before they read a block with textAt, because that getter call carries the values into
 * the XML blocks LandParcelInfo, LeaseInfo, SubleaseInfo and RestrictionInfo. The
 * app().settings.flagUgKVZU setting picks which code classification fills LandCode.
 */
#include <gtest/gtest.h>
#include <sstream>

#include "RecordCases.h"
#include "model/ModelError.h"
#include "model/mUgodie.h"
#include "support/ProjectFixture.h"

namespace {

class mUgodieTest : public ProjectFixture {
protected:
    // Each call adds a new land use to the project, so it is linked, has a UNIDPol, and can build
    // its blocks.
    std::shared_ptr<mUgodie> newLandUse() { return project->colUgodies.Add(); }
    // Wrapped in a function so that runRecordCases can make land uses itself instead of being
    // handed one.
    std::function<std::shared_ptr<mUgodie>()> maker()
    {
        return [this] { return newLandUse(); };
    }
};

using U = mUgodie;

TEST_F(mUgodieTest, RecordsSetAndGet)
{
    // Each row gives a name, a setter, a getter, the pieces passed to the setter, and the line
    // expected back. LC and CN are trimmed. AL keeps four decimals and drops inner blanks, so "1
    // 2.5" becomes 12.5000. PL and ML keep two decimals, and an empty ML reads 0.00. LM accepts an
    // eight-digit date and writes it with dots. LS, MO, LE and SL accept a date only if it already
    // has ten characters. Each getter pads to a fixed count of fields, for example LE thirteen and
    // LS six. A record whose fields are all empty reads back as "", not as dashes. Quotes are
    // escaped and a backslash is left alone.
    runRecordCases<mUgodie>(
        {
            {"LC trimmed", &U::setLC_L, &U::LC_L, {" 0001 "}, "0001"},
            {"LC dash", &U::setLC_L, &U::LC_L, {""}, ""},
            {"CN trimmed", &U::setCN_L, &U::CN_L, {" 001.01 "}, "001.01"},
            {"AL", &U::setAL_L, &U::AL_L, {"0.25"}, "0.2500"},
            {"AL blanks", &U::setAL_L, &U::AL_L, {"1 2.5"}, "12.5000"},
            {"PL", &U::setPL_L, &U::PL_L, {"100"}, "100.00"},
            {"ML", &U::setML_L, &U::ML_L, {""}, "0.00"},
            {"LM", &U::setLM_L, &U::LM_L, {" 01 ", "", "", "02032004"}, "01,-,-,02.03.2004,-,-,-"},
            {"LS date of ten characters", &U::setLS_L, &U::LS_L, {"01", "", "5 років", "01.02.2008", "77", ""},
             "01,-,5 років,01.02.2008,77,-"},
            {"LS date of eight digits not taken", &U::setLS_L, &U::LS_L, {"01", "", "", "01022008"}, "01,-,-,-,-,-"},
            {"MO date of ten characters", &U::setMO_L, &U::MO_L, {"123", "01.02.2008"}, "123,01.02.2008,-,-"},
            {"MO short date not taken", &U::setMO_L, &U::MO_L, {"123", "1.2.2008"}, "123,-,-,-"},
            {"LE dates of ten characters", &U::setLE_L, &U::LE_L,
             {"Петренко", "1234567890", "рада", "01.02.2010", "15", "03.04.2010", "77", "га", "2"},
             "Петренко,1234567890,рада,01.02.2010,15,03.04.2010,77,га,2,-,-,-,-"},
            {"LE dates not of ten characters not taken", &U::setLE_L, &U::LE_L,
             {"", "", "", "1.2.2008", "", "01022008"}, ""},
            {"LE name with backslash, quotes escaped", &U::setLE_L, &U::LE_L, {"a\\b \"c\""},
             "a\\b \\\"c\\\",-,-,-,-,-,-,-,-,-,-,-,-"},
            {"LE name with quotes escaped", &U::setLE_L, &U::LE_L, {"ТОВ \"А\""}, "ТОВ \\\"А\\\",-,-,-,-,-,-,-,-,-,-,-,-"},
            {"SL name with quotes escaped", &U::setSL_L, &U::SL_L, {"ТОВ \"А\"", "12345678", "01.02.2008"},
             "ТОВ \\\"А\\\",12345678,01.02.2008,-,-,-,-,-,-,-"},
            {"SL date of eight digits not taken", &U::setSL_L, &U::SL_L, {"", "", "01022008"}, ""},
        },
        maker());
}

TEST_F(mUgodieTest, IdentifierRoundsHalvesToEven)
{
    // CI is a 16-bit identifier. Halves round to the even neighbour: 7.5 gives 8 and 6.5 gives 6.
    // Both qint16 bounds are accepted exactly. Empty or non-numeric text gives 0.
    const struct {
        const char* text;
        qint16 expected;
    } rows[] = {{"7", 7}, {"7.5", 8}, {"6.5", 6}, {"", 0}, {"-32768", -32768}, {"32767", 32767}, {"abc", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const auto landUse = newLandUse();
        landUse->setCI_L({QString::fromUtf8(row.text)});
        EXPECT_EQ(landUse->CI_L(), row.expected);
    }
}

TEST_F(mUgodieTest, IdentifierOutOfRangeIsALoadErrorNamingTheValue)
{
    // 32767.5 rounds to the even 32768, which lies just past qint16, so it fails like 40000,
    // -32769 and 1e10. Each must throw ModelError of kind InvalidValue whose message names both
    // the value and CI. The CI_IdUg already set (5) must stay unchanged.
    for (const char* text : {"40000", "-32769", "32767.5", "1e10"}) {
        SCOPED_TRACE(text);
        const auto landUse = newLandUse();
        // The value 5 is set first so the test can see whether a failed set left the old value
        // alone.
        landUse->CI_IdUg = 5;
        try {
            landUse->setCI_L({QString::fromUtf8(text)});
            ADD_FAILURE() << "no error";
        } catch (const ModelError& error) {
            EXPECT_EQ(error.kind(), ModelError::Kind::InvalidValue);
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(text))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains("CI")) << error.message().toStdString();
        }
        EXPECT_EQ(landUse->CI_IdUg, 5);
    }
}

TEST_F(mUgodieTest, AreaAndPerimeterGoIntoEveryBlockThatHasThem)
{
    const auto landUse = newLandUse();
    // A lease block read from a file may carry its own MetricInfo.
    const XmlElem metric = landUse->cXMLelem(landUse->LeaseInfo(), "MetricInfo");
    landUse->cXMLelem(landUse->cXMLelem(metric, "Area"), "Size");
    landUse->cXMLelem(metric, "Perimeter");
    landUse->setAL_L({"0.25"});
    landUse->setPL_L({"100"});
    landUse->AL_L();
    landUse->PL_L();
    EXPECT_EQ(textAt(landUse->LandParcelInfo(), "//MetricInfo/Area/Size"), "0.2500");
    EXPECT_EQ(textAt(landUse->LandParcelInfo(), "//MetricInfo/Perimeter"), "100.00");
    EXPECT_EQ(textAt(landUse->LeaseInfo(), "//MetricInfo/Area/Size"), "0.2500");
    EXPECT_EQ(textAt(landUse->LeaseInfo(), "//MetricInfo/Perimeter"), "100.00");
    EXPECT_EQ(textAt(landUse->SubleaseInfo(), "//MetricInfo/Area/Size"), "<none>");
}

// A land use's first block is built with its values in place; it must be what building
// it empty and writing the records leaves, as a block asked for after another one is.
TEST_F(mUgodieTest, FirstLandParcelBlockIsTheOneTheRecordsWouldWrite)
{
    // Prints the element as raw XML with no indentation, so the two blocks are compared character
    // for character.
    const auto markup = [](XmlElem element) {
        std::ostringstream out;
        element.print(out, "", pugi::format_raw);
        return out.str();
    };
    // Both settings are tried because flagUgKVZU changes what goes into LandCode.
    for (const bool kvzu : {false, true}) {
        SCOPED_TRACE(kvzu);
        app().settings.flagUgKVZU = kvzu;
        const auto first = newLandUse();
        const auto afterLease = newLandUse();
        for (const auto& landUse : {first, afterLease}) {
            landUse->setLC_L({"0003"});
            landUse->setCN_L({"001.01"});
            landUse->setAL_L({"0.25"});
            landUse->setPL_L({"100"});
        }
        // afterLease builds its lease block first, so its LandParcelInfo is built empty and then
        // filled from the records. first gets the block built with its values already in place.
        afterLease->LeaseInfo();
        EXPECT_EQ(markup(first->LandParcelInfo()), markup(afterLease->LandParcelInfo()));
    }
}

TEST_F(mUgodieTest, CodesGoIntoTheLandParcelBlock)
{
    const auto landUse = newLandUse();
    landUse->setLC_L({"0003"});
    landUse->setCN_L({"001.01"});
    // The KVZU code is set directly, while setCN_L stored the form-6 code 001.01. With the flag
    // off, LandCode shows the form-6 code. With it on, LandCode shows 01.01, yet CN_L still
    // returns 001.01.
    landUse->CN_KodUgKVZU = "01.01";
    EXPECT_EQ(landUse->LC_L(), "0003");
    EXPECT_EQ(textAt(landUse->LandParcelInfo(), "//CadastralCode"), "0003");

    EXPECT_EQ(landUse->CN_L(), "001.01");
    EXPECT_EQ(textAt(landUse->LandParcelInfo(), "//LandCode"), "001.01");
    app().settings.flagUgKVZU = true;
    EXPECT_EQ(landUse->CN_L(), "001.01");
    EXPECT_EQ(textAt(landUse->LandParcelInfo(), "//LandCode"), "01.01");
}

// A land use that holds its code in one classification only, as one read from an
// exchange file does, keeps LandCode whatever the setting.
TEST_F(mUgodieTest, LandCodeFallsBackOnTheOtherClassification)
{
    struct Case {
        bool kvzu;
        const char* form6;
        const char* kvzuCode;
        const char* landCode;
    };
    // Each row reads: setting, form-6 code, KVZU code, expected LandCode. LandCode takes the
    // chosen classification's code when that code is filled (rows three and four). It falls back
    // on the other code when the chosen one is empty (rows one and two). With both empty it stays
    // empty. In every row CN_L returns the form-6 code.
    const Case cases[] = {
        {false, "", "001.01", "001.01"},
        {true, "16.00", "", "16.00"},
        {false, "16.00", "001.01", "16.00"},
        {true, "16.00", "001.01", "001.01"},
        {false, "", "", ""},
    };
    for (const Case& c : cases) {
        app().settings.flagUgKVZU = c.kvzu;
        const auto landUse = newLandUse();
        landUse->CN_KodUgF6Zem = QString::fromUtf8(c.form6);
        landUse->CN_KodUgKVZU = QString::fromUtf8(c.kvzuCode);
        EXPECT_EQ(landUse->CN_L(), QString::fromUtf8(c.form6));
        EXPECT_EQ(textAt(landUse->LandParcelInfo(), "//LandCode"), QString::fromUtf8(c.landCode))
            << c.kvzu << " " << c.form6 << " " << c.kvzuCode;
    }
}

TEST_F(mUgodieTest, LeaseGoesIntoTheLeaseBlockAndTheDatesLoseTheirDots)
{
    const auto landUse = newLandUse();
    // The two empty slots come back as "-" and the line has thirteen fields. Both dates go into
    // the block as year-month-day. The record fields keep them as digits without dots, so
    // 01.02.2010 becomes 01022010.
    landUse->setLE_L({"Петренко", "", "", "01.02.2010", "15", "03.04.2010", "77", "га", "2.5"});
    const QString first = landUse->LE_L();
    EXPECT_EQ(first, "Петренко,-,-,01.02.2010,15,03.04.2010,77,га,2.5,-,-,-,-");
    const XmlElem lease = landUse->LeaseInfo();
    EXPECT_EQ(textAt(lease, "//ExecutivePowerDecision/ApprovalDate"), "2010-02-01");
    EXPECT_EQ(textAt(lease, "//ExecutivePowerDecision/ApprovalDocumentNumber"), "15");
    EXPECT_EQ(textAt(lease, "LeaseAgreement/RegistrationDate"), "2010-04-03");
    EXPECT_EQ(textAt(lease, "LeaseAgreement/RegistrationNumber"), "77");
    EXPECT_EQ(textAt(lease, "LeaseAgreement/Area"), "2.5");
    EXPECT_EQ(landUse->LE_Or4_DataDoc, "01022010");
    EXPECT_EQ(landUse->LE_Or6_DataReg, "03042010");
    // Reading the record again after the block exists gives the same line, so reading does not
    // change what was stored.
    EXPECT_EQ(landUse->LE_L(), first);
}

// A new block takes the term as its permanent one (the form an IN4 term alone keeps
// valid); a block holding only a dated term takes it as that term's duration.
TEST_F(mUgodieTest, RestrictionGoesIntoTheRestrictionBlock)
{
    const auto landUse = newLandUse();
    // The third piece is the term and the fourth is the registration date. 01.02.2008 becomes
    // 2008-02-01 in the block and 01022008 in the field.
    landUse->setLS_L({"01", "", "5 років", "01.02.2008", "77", ""});
    const QString first = landUse->LS_L();
    const XmlElem restriction = landUse->RestrictionInfo();
    EXPECT_EQ(textAt(restriction, "RestrictionCode"), "01");
    EXPECT_EQ(textAt(restriction, "RegistrationDate"), "2008-02-01");
    EXPECT_EQ(textAt(restriction, "RegistrationNumber"), "77");
    EXPECT_EQ(textAt(restriction, "RestrictionTerm/Permanent"), "5 років");
    EXPECT_EQ(textAt(restriction, "RestrictionTerm/Time/Duration"), "");
    EXPECT_EQ(landUse->LS_ObmPravVlas4_DataReg, "01022008");
    EXPECT_EQ(landUse->LS_L(), first);

    // This turns the same block into one that holds only a dated term: Permanent is emptied and
    // StartDate is filled. The next set and read then put the new term, 10 років, into
    // Time/Duration and leave Permanent empty.
    XmlOps::setText(XmlOps::selectSingle(restriction, "RestrictionTerm/Permanent"), "");
    XmlOps::setText(XmlOps::selectSingle(restriction, "RestrictionTerm/Time/StartDate"), "2008-02-01");
    landUse->setLS_L({"01", "", "10 років"});
    landUse->LS_L();
    EXPECT_EQ(textAt(restriction, "RestrictionTerm/Time/Duration"), "10 років");
    EXPECT_EQ(textAt(restriction, "RestrictionTerm/Permanent"), "");
}

TEST_F(mUgodieTest, SubleaseeIsAPersonOrAnEntityByTheLengthOfItsCode)
{
    const auto person = newLandUse();
    // The ten-character code makes the subleasee a person. TaxNumber is filled and the name is cut
    // into last, first and middle names. A stale EDRPOU planted in the block is removed by the
    // next SL_L.
    person->setSL_L({"Іваненко Петро Семенович", "1234567890", "01.02.2008", "77", "га", "1.5", "300"});
    person->SL_L();
    const XmlElem sublease = person->SubleaseInfo();
    XmlOps::setText(XmlOps::selectSingle(sublease, "//EDRPOU"), "old");
    person->SL_L();
    EXPECT_EQ(textAt(sublease, "//TaxNumber"), "1234567890");
    EXPECT_EQ(textAt(sublease, "//EDRPOU"), "<none>") << "the entity's element is gone";
    EXPECT_EQ(textAt(sublease, "//FullName/LastName"), "Іваненко");
    EXPECT_EQ(textAt(sublease, "//FullName/FirstName"), "Петро");
    EXPECT_EQ(textAt(sublease, "//FullName/MiddleName"), "Семенович");
    EXPECT_EQ(textAt(sublease, "RegistrationDate"), "2008-02-01");
    EXPECT_EQ(textAt(sublease, "RegistrationNumber"), "77");
    EXPECT_EQ(textAt(sublease, "Area"), "1.5");
    EXPECT_EQ(textAt(sublease, "Subrent/MoneySubrent"), "300");

    // Cut at every run of blanks; a name of two words leaves the middle name it does not reach.
    person->setSL_L({"Коваль  Іван"});
    person->SL_L();
    EXPECT_EQ(textAt(sublease, "//FullName/LastName"), "Коваль");
    EXPECT_EQ(textAt(sublease, "//FullName/FirstName"), "Іван");
    EXPECT_EQ(textAt(sublease, "//FullName/MiddleName"), "Семенович");

    const auto entity = newLandUse();
    // An eight-digit code makes the subleasee an entity. The name goes whole into Name, with its
    // quotes as written, and EDRPOU takes the code. A planted TaxNumber is removed, and the
    // sublease record leaves the lease name field LE_Or1_PIB untouched.
    entity->setSL_L({"ТОВ \"Агро\"", "12345678"});
    XmlOps::setText(XmlOps::selectSingle(entity->SubleaseInfo(), "//TaxNumber"), "old");
    EXPECT_EQ(entity->SL_L(), "ТОВ \\\"Агро\\\",12345678,-,-,-,-,-,-,-,-");
    EXPECT_EQ(textAt(entity->SubleaseInfo(), "//Name"), "ТОВ \"Агро\"");
    EXPECT_EQ(textAt(entity->SubleaseInfo(), "//EDRPOU"), "12345678");
    EXPECT_EQ(textAt(entity->SubleaseInfo(), "//TaxNumber"), "<none>") << "the person's element is gone";
    EXPECT_TRUE(entity->LE_Or1_PIB.isEmpty());
}

// The lessee's element holds the one tenant the record describes: a code of ten
// characters a person, any other code an entity; without a code the kind the element
// holds alone stays, and with both kinds still there the name tells.
TEST_F(mUgodieTest, TheLeaseeIsTheOneTenantTheRecordDescribes)
{
    const struct {
        const char* name;
        const char* code;
        bool person;
    } cases[] = {
        {"Петренко Іван Іванович", "", true},      {"Петренко І.І.", "", true},
        {"Петренко-Сидоренко Ганна", "", true},    {"ТОВ \"Агро\"", "", false},
        {"Київська міська рада", "", false},        {"Агрофірма", "", false},
        {"ПП Іваненко", "", false},                 {"Петренко Іван Іванович", "1234567890", true},
        {"Петренко Іван Іванович", "12345678", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.code);
        const auto landUse = newLandUse();
        // The lease block is built before the record is set. Its Leasee therefore starts holding
        // both kinds, and LE_L has to leave exactly one.
        const XmlElem lease = landUse->LeaseInfo();
        landUse->setLE_L({c.name, c.code, "", "01.02.2010"});
        landUse->LE_L();
        const XmlElem leasee = XmlOps::selectSingle(lease, "//Leasees/Leasee");
        EXPECT_EQ(bool(leasee.child("NaturalPerson")), c.person);
        EXPECT_EQ(bool(leasee.child("LegalEntity")), !c.person);
        if (c.person) {
            // For a person, only the surname (the first word) is checked, and the code goes into
            // TaxNumber.
            EXPECT_EQ(textAt(leasee, "NaturalPerson/FullName/LastName"), QString::fromUtf8(c.name).section(u' ', 0, 0));
            EXPECT_EQ(textAt(leasee, "NaturalPerson/TaxNumber"), QString::fromUtf8(c.code));
        } else {
            EXPECT_EQ(textAt(leasee, "LegalEntity/Name"), QString::fromUtf8(c.name));
            EXPECT_EQ(textAt(leasee, "LegalEntity/EDRPOU"), QString::fromUtf8(c.code));
        }
    }

    // A code given later turns the tenant; taken away, the tenant stays what it is.
    const auto landUse = newLandUse();
    const XmlElem leasee = XmlOps::selectSingle(landUse->LeaseInfo(), "//Leasees/Leasee");
    // The pairs in order: empty keeps the person the name gives; eight characters turns it into an
    // entity; empty again keeps the entity; ten characters turns it back into a person. The final
    // middle-name check shows the person rebuilt from the name after being an entity.
    const std::pair<const char*, bool> codes[] = {{"", true}, {"12345678", false}, {"", false}, {"1234567890", true}};
    for (const auto& [code, person] : codes) {
        SCOPED_TRACE(code);
        landUse->setLE_L({"Петренко Іван Іванович", code});
        landUse->LE_L();
        EXPECT_EQ(bool(leasee.child("NaturalPerson")), person);
        EXPECT_EQ(bool(leasee.child("LegalEntity")), !person);
    }
    EXPECT_EQ(textAt(leasee, "NaturalPerson/FullName/MiddleName"), "Іванович");
}

TEST_F(mUgodieTest, BlockSkeletons)
{
    const auto landUse = newLandUse();
    // These are the two tenant kinds every party element in the blocks starts with, each with
    // address and info placeholders.
    const QString person = "NaturalPerson(FullName(LastName,FirstName,MiddleName),TaxNumber,"
                           "Passport(DocumentType,PassportNumber,PassportIssuedDate,IssuanceAuthority,PassportSeries),"
                           "AdditionalInfoBlock(AdditionalInfo),Citizenship,"
                           "Address(Country,ZIP,Region,District,Settlement,Street,Building,Block,BuildingUnit)),"
                           "LegalEntity(Name,EDRPOU,"
                           "Address(Country,ZIP,Region,District,Settlement,Street,Building,Block,BuildingUnit),"
                           "AdditionalInfoBlock(AdditionalInfo))";
    EXPECT_EQ(outline(landUse->LandParcelInfo()),
              "LandParcelInfo(CadastralCode,LandCode,MetricInfo(Area(MeasurementUnit,Size,"
              "DeterminationMethod(ExhangeFileCoordinates)),Perimeter,Error,Externals))");
    // A new land-parcel block comes with Error already set to 0.0001.
    EXPECT_EQ(textAt(landUse->LandParcelInfo(), "MetricInfo/Error"), "0.0001");
    EXPECT_EQ(outline(landUse->LeaseInfo()),
              "LeaseInfo(ExecutivePowerDecision(ExecutivePower,ApprovalDocument,ApprovalDocumentName,ApprovalDate,"
              "ApprovalDocumentNumber),LeaseAgreement(Leasees(Leasee("
                  + person
                  + ")),Area,LeaseTerm(StartDate,ExpirationDate,LeaseDuration),Rent(MoneyRent,OtherRent),"
                    "RegistrationNumber,RegistrationDate),Externals)");
    EXPECT_EQ(outline(landUse->SubleaseInfo()),
              "SubleaseInfo(Subleasees(Subleasee(" + person
                  + ")),Area,RegistrationDate,RegistrationNumber,Subrent(MoneySubrent,OtherSubrent),"
                    "SubleaseTerm(StartDate,ExpirationDate,SubleaseDuration),Externals)");
    EXPECT_EQ(outline(landUse->RestrictionInfo()),
              "RestrictionInfo(RestrictionCode,RestrictionName,Externals,"
              "RestrictionEntitlement(DocumentType,DocumentName,DocumentDate,NaturalPerson,LegalEntity),"
              "RestrictionTerm(Permanent,Time(StartDate,ExpirationDate,Duration)),RegistrationDate,"
              "RegistrationNumber,Beneficiaries(Beneficiary("
                  + person + ")),Payment(Free))");
    // All four blocks are built without being attached to any document.
    for (const XmlElem block : {landUse->LeaseInfo(), landUse->SubleaseInfo(), landUse->RestrictionInfo(), landUse->LandParcelInfo()})
        EXPECT_FALSE(XmlOps::isAttached(block));
}

TEST_F(mUgodieTest, LinkingDrawsANumberAndUnlinkingDropsTheBlocks)
{
    const auto landUse = newLandUse();
    // The Add gave UNIDPol 1. Linking again draws a new number, 2, and rebuilds the blocks, so the
    // old lease block is no longer returned.
    EXPECT_EQ(landUse->UNIDPol, 1);
    const XmlElem oldLease = landUse->LeaseInfo();
    landUse->setLinkProj(project);
    EXPECT_EQ(landUse->UNIDPol, 2);
    EXPECT_NE(landUse->LeaseInfo(), oldLease);

    // After removal the land use keeps its number and plain fields, so AL_PlosadUg 3 reads back as
    // 3.0000. Every block is null, and the LE and LC records read empty.
    landUse->AL_PlosadUg = 3;
    project->colUgodies.Remove(landUse->Ug_ID);
    EXPECT_EQ(landUse->linkProj(), nullptr);
    EXPECT_FALSE(landUse->LeaseInfo() || landUse->SubleaseInfo() || landUse->RestrictionInfo() || landUse->LandParcelInfo());
    EXPECT_EQ(landUse->UNIDPol, 2);
    EXPECT_EQ(landUse->AL_L(), "3.0000");
    EXPECT_EQ(landUse->LE_L(), "");
    EXPECT_EQ(landUse->LC_L(), "");
}

}  // namespace
