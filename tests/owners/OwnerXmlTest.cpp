#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "OwnerFixture.h"
#include "app/AppState.h"
#include "platform/xml/XmlOps.h"

namespace {

const QString kAddress = QStringLiteral(
    "Address(Country,ZIP,Region,District,Settlement,Street,Building,Block,BuildingUnit)");
const QString kPerson = QStringLiteral(
    "NaturalPerson(FullName(LastName,FirstName,MiddleName),TaxNumber,Passport(DocumentType,PassportNumber,"
    "PassportIssuedDate,IssuanceAuthority,PassportSeries),AdditionalInfoBlock(AdditionalInfo),Citizenship,")
    + kAddress + ")";
const QString kEntity = QStringLiteral("LegalEntity(Name,EDRPOU,") + kAddress
                        + ",AdditionalInfoBlock(AdditionalInfo))";

using OwnerXmlTest = OwnerFixture;

TEST_F(OwnerXmlTest, NewOwnerIsADetachedNaturalPersonBlock)
{
    EXPECT_FALSE(XmlOps::isAttached(owner->ProprietorInfo()));
    EXPECT_EQ(outline(owner->ProprietorInfo()),
              "ProprietorInfo(ParcelPart,Authentication(" + kPerson
                  + "),Authentication,ProprietorCode,AdditionalInfoBlock(AdditionalInfo),"
                    "PropertyAcquisitionJustification(Document,DocumentDate,DocumentNumber,ApprovalAuthority))");
    EXPECT_EQ(outline(owner->LegalModeInfo()), "LegalModeInfo(LegalModeType,Duration(StartDate,ExpirationDate),Grantee("
                                                 + kPerson + "," + kEntity + "),Grantor(" + kPerson + "," + kEntity
                                                 + "))");
}

// The fresh block takes the owner's records as the first did, not the first's edits.
TEST_F(OwnerXmlTest, RelinkingBuildsAFreshBlock)
{
    owner->setNM_L({"Іванов Іван Іванович"});
    owner->NM_L();
    const XmlElem first = owner->ProprietorInfo();
    XmlOps::setText(XmlOps::selectSingle(first, "//TaxNumber"), "edited");
    owner->setLinkProj(project);
    EXPECT_NE(owner->ProprietorInfo(), first);
    EXPECT_EQ(at("//LastName"), "Іванов");
    EXPECT_EQ(at("//MiddleName"), "Іванович");
    EXPECT_EQ(at("//NaturalPerson/TaxNumber"), "");
}

// The words after the second all go to the middle name: none is lost.
TEST_F(OwnerXmlTest, NameGoesIntoThePartsOfAPersonTheRestToTheMiddleName)
{
    owner->setNM_L({"Іванов Іван Іванович Молодший"});
    owner->NM_L();
    EXPECT_EQ(at("//NaturalPerson/FullName/LastName"), "Іванов");
    EXPECT_EQ(at("//NaturalPerson/FullName/FirstName"), "Іван");
    EXPECT_EQ(at("//NaturalPerson/FullName/MiddleName"), "Іванович Молодший");
}

// Parts read from a file that already give the name keep their words.
TEST_F(OwnerXmlTest, PartsThatGiveTheNameStayAsTheyAre)
{
    owner->ProprietorInfo();
    XmlOps::setText(XmlOps::selectSingle(owner->ProprietorInfo(), "//FullName/LastName"), "Прізвище власника №1");
    owner->setNM_L({"Прізвище власника №1"});
    owner->NM_L();
    EXPECT_EQ(at("//NaturalPerson/FullName/LastName"), "Прізвище власника №1");
    EXPECT_EQ(at("//NaturalPerson/FullName/FirstName"), "");
}

TEST_F(OwnerXmlTest, ShorterNameEmptiesTheMissingWords)
{
    owner->setNM_L({"Іванов Іван Іванович"});
    owner->NM_L();
    owner->setNM_L({"Smith John"});
    owner->NM_L();
    EXPECT_EQ(at("//LastName"), "Smith");
    EXPECT_EQ(at("//FirstName"), "John");
    EXPECT_EQ(at("//MiddleName"), "");
}

TEST_F(OwnerXmlTest, EntityGetsItsWholeUnescapedNameAndCode)
{
    owner->setKU_L({"12345678"});
    owner->setNM_L({"ТОВ \\\"Агро\\\""});
    // Built, the block takes the records' values at once, before any getter runs.
    EXPECT_EQ(outline(XmlOps::selectSingle(owner->ProprietorInfo(), "Authentication")), "Authentication(" + kEntity + ")");
    EXPECT_EQ(at("//LegalEntity/Name"), "ТОВ \"Агро\"");
    EXPECT_EQ(at("//LegalEntity/EDRPOU"), "12345678");
    owner->NM_L();
    owner->KU_L();
    EXPECT_EQ(at("//LegalEntity/Name"), "ТОВ \"Агро\"");
    EXPECT_EQ(at("//LegalEntity/EDRPOU"), "12345678");
    EXPECT_EQ(at("//NaturalPerson"), "<none>");
}

TEST_F(OwnerXmlTest, EmptyEntityCodeChangesNoXml)
{
    const QString before = markup(owner->ProprietorInfo());
    owner->setKU_L({" "});
    owner->KU_L();
    EXPECT_EQ(markup(owner->ProprietorInfo()), before);
}

TEST_F(OwnerXmlTest, TaxNumberGoesIntoThePerson)
{
    owner->setKF_L({"1234567890"});
    owner->KF_L();
    EXPECT_EQ(at("//NaturalPerson/TaxNumber"), "1234567890");
}

struct AddressCase {
    const char* name;
    QStringList parts;
    QString region;
    QString district;
};

void PrintTo(const AddressCase& c, std::ostream* out)
{
    *out << c.name;
}

class OwnerAddressXmlTest : public OwnerFixture, public ::testing::WithParamInterface<AddressCase> {};

// The words go into the exchange file as the record gave them: none is added.
TEST_P(OwnerAddressXmlTest, RegionAndDistrictCarryTheirWords)
{
    const AddressCase& c = GetParam();
    owner->setAU_L(c.parts);
    owner->AU_L();
    EXPECT_EQ(at("//Address/Region"), c.region);
    EXPECT_EQ(at("//Address/District"), c.district);
}

INSTANTIATE_TEST_SUITE_P(
    Words, OwnerAddressXmlTest,
    ::testing::Values(AddressCase{"Plain", {"", "", "Київська", "Фастівський"}, "Київська", "Фастівський"},
                      AddressCase{"Words", {"", "", "Київська область", "Фастівський район"}, "Київська область",
                                  "Фастівський район"},
                      AddressCase{"City", {"", "", "Київська", "м. Біла Церква"}, "Київська", "м. Біла Церква"},
                      AddressCase{"Blank", {"", "", "", ""}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnerXmlTest, AddressFillsEveryElementAndTheCitizenship)
{
    owner->setAU_L({"804", "01001", "Київська", "Фастівський", "Бровари", "Шевченка", "5", "А", "кв. 7"});
    owner->AU_L();
    EXPECT_EQ(at("//Address/Country"), "804");
    EXPECT_EQ(at("//Citizenship"), "804");
    EXPECT_EQ(at("//Address/ZIP"), "01001");
    EXPECT_EQ(at("//Address/Settlement"), "Бровари");
    EXPECT_EQ(at("//Address/Street"), "Шевченка");
    EXPECT_EQ(at("//Address/Building"), "5");
    EXPECT_EQ(at("//Address/Block"), "А");
    EXPECT_EQ(at("//Address/BuildingUnit"), "7");
}

struct PassportCase {
    const char* name;
    QString seriesAndNumber;
    QString series;
    QString number;
};

void PrintTo(const PassportCase& c, std::ostream* out)
{
    *out << c.name;
}

class OwnerPassportXmlTest : public OwnerFixture, public ::testing::WithParamInterface<PassportCase> {};

TEST_P(OwnerPassportXmlTest, SplitsAtTheFirstBlank)
{
    const PassportCase& c = GetParam();
    app().tipPasportNames.add("1", "Паспорт громадянина України");
    owner->setPP_L({"804", "1", c.seriesAndNumber});
    owner->PP_L();
    EXPECT_EQ(at("//Passport/DocumentType"), "Паспорт громадянина України");
    EXPECT_EQ(at("//Passport/PassportSeries"), c.series);
    EXPECT_EQ(at("//Passport/PassportNumber"), c.number);
}

INSTANTIATE_TEST_SUITE_P(Numbers, OwnerPassportXmlTest,
                         ::testing::Values(PassportCase{"SeriesAndNumber", "АБ 123456", "АБ", "123456"},
                                           PassportCase{"NumberOnly", "123456", "", "123456"},
                                           PassportCase{"NumberWithBlank", "АБ 12 34", "АБ", "12 34"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A type the dictionary cannot name goes in as the record holds it: the reader keeps
// a file's type that way, so it survives an IN4 round trip.
TEST_F(OwnerXmlTest, UnknownPassportTypeGoesInAsTheRecordHoldsIt)
{
    for (const QString& type : {QStringLiteral("99"), QStringLiteral("Посвідка на проживання")}) {
        SCOPED_TRACE(type.toStdString());
        XmlOps::setText(XmlOps::selectSingle(owner->ProprietorInfo(), QStringLiteral("//Passport/DocumentType")), QString());
        owner->setPP_L({"804", type, "123456"});
        owner->PP_L();
        EXPECT_EQ(at("//Passport/DocumentType"), type);
    }
}

// The type a file holds survives a code the dictionary cannot name, and a code that names
// the type the file holds in its own words (the code itself, as a file may give it); a
// type the dictionary gave earlier goes with its cleared code; an empty type takes the
// code itself; another type is written as the dictionary names it. A second read leaves
// the same text.
TEST_F(OwnerXmlTest, PassportTypeTheDictionaryCannotNameKeepsWhatTheBlockHolds)
{
    const QString known = QStringLiteral("Паспорт громадянина України");
    const QString other = QStringLiteral("Службовий паспорт");
    app().tipPasportNames.add("1", known);
    app().tipPasportCodes.add(known, "1");
    app().tipPasportNames.add("2", other);
    app().tipPasportCodes.add(other, "2");
    const struct {
        const char* label;
        QString held;
        QString code;
        QString written;
    } cases[] = {
        {"unknown type, no code", QStringLiteral("Паспорт"), "", QStringLiteral("Паспорт")},
        {"unknown type, unknown code", QStringLiteral("Паспорт"), "99", QStringLiteral("Паспорт")},
        {"unknown type, known code", QStringLiteral("Паспорт"), "1", known},
        {"known type, code cleared", known, "", ""},
        {"nothing held, unknown code", "", "99", "99"},
        {"the code held", "1", "1", "1"},
        {"the code held with blanks", " 1 ", "1", " 1 "},
        {"the description held", known, "1", known},
        {"the code of another type held", "1", "2", other},
        {"the description of another type held", known, "2", other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const XmlElem type = XmlOps::selectSingle(owner->ProprietorInfo(), QStringLiteral("//Passport/DocumentType"));
        ASSERT_TRUE(type);
        XmlOps::setText(type, c.held);
        owner->PP_Pasport2_TipDoc = c.code;
        owner->PP_Pasport3_SeriaNom = QStringLiteral("АБ 123456");
        owner->PP_L();
        EXPECT_EQ(at("//Passport/DocumentType"), c.written);
        owner->PP_L();
        EXPECT_EQ(at("//Passport/DocumentType"), c.written);
        EXPECT_EQ(at("//Passport/PassportNumber"), "123456");
    }
}

TEST_F(OwnerXmlTest, PrivilegeIsWrittenOnlyIntoABlockThatHasOne)
{
    const QString before = markup(owner->ProprietorInfo());
    owner->setEV_L({"пільга", "", "", "", "", "010215"});
    owner->EV_L();
    EXPECT_EQ(markup(owner->ProprietorInfo()), before);

    XmlElem info = XmlOps::createElementBeside(owner->ProprietorInfo(), "RegistrationInfo");
    XmlOps::appendChild(info, XmlOps::createElementBeside(info, "RegName"));
    XmlOps::appendChild(info, XmlOps::createElementBeside(info, "RegistrationDate"));
    XmlElem privilege = XmlOps::createElementBeside(owner->ProprietorInfo(), "Privilege");
    XmlOps::appendChild(privilege, info);
    XmlOps::insertBefore(owner->ProprietorInfo(), privilege,
                         XmlOps::selectSingle(owner->ProprietorInfo(), "AdditionalInfoBlock"));
    owner->EV_L();
    EXPECT_EQ(at("//Privilege/RegistrationInfo/RegName"), "пільга");
    EXPECT_EQ(at("//Privilege/RegistrationInfo/RegistrationDate"), "01.02.15");
}

TEST_F(OwnerXmlTest, ShareAndCategoryGoIntoTheirElements)
{
    XmlOps::appendChild(XmlOps::selectSingle(owner->ProprietorInfo(), "ParcelPart"),
                        XmlOps::createElementBeside(owner->ProprietorInfo(), "Percent"));
    owner->setVP_L({"50"});
    owner->setKZ_L({"3"});
    owner->VP_L();
    owner->KZ_L();
    EXPECT_EQ(at("//Percent"), "50");
    EXPECT_EQ(at("//ProprietorCode"), "3");
}

// A legal entity read from a file without its code element.
void dropEdrpou(mOwner& owner)
{
    XmlOps::remove(XmlOps::selectSingle(owner.ProprietorInfo(), "//LegalEntity/EDRPOU"));
}

TEST_F(OwnerXmlTest, MissingCodeElementGoesBeforeTheAddress)
{
    owner->setKU_L({"12345678"});
    dropEdrpou(*owner);
    owner->KU_L();
    EXPECT_EQ(outline(XmlOps::selectSingle(owner->ProprietorInfo(), "//LegalEntity")), kEntity);
    EXPECT_EQ(at("//LegalEntity/EDRPOU"), "12345678");
}

TEST_F(OwnerXmlTest, MissingCodeElementWithoutAddressFollowsTheName)
{
    owner->setKU_L({"12345678"});
    dropEdrpou(*owner);
    XmlOps::remove(XmlOps::selectSingle(owner->ProprietorInfo(), "//LegalEntity/Address"));
    owner->KU_L();
    EXPECT_EQ(outline(XmlOps::selectSingle(owner->ProprietorInfo(), "//LegalEntity")),
              "LegalEntity(Name,EDRPOU,AdditionalInfoBlock(AdditionalInfo))");
}

TEST_F(OwnerXmlTest, ElementsAreMadeInTheOwnersProjectWhileAnotherIsCurrent)
{
    owner->setKU_L({"12345678"});
    dropEdrpou(*owner);
    const auto other = std::make_shared<mProj>(&app());
    app().curProj = other;
    const QByteArray otherBefore = other->mDOMDocument.saveBytes();

    owner->KU_L();
    const XmlElem edrpou = XmlOps::selectSingle(owner->ProprietorInfo(), "//LegalEntity/EDRPOU");
    ASSERT_TRUE(edrpou);
    EXPECT_EQ(edrpou.root(), project->mDOMDocument.raw());
    EXPECT_EQ(XmlOps::text(edrpou), "12345678");
    EXPECT_EQ(other->mDOMDocument.saveBytes(), otherBefore);

    owner->setLinkProj(project);
    EXPECT_EQ(owner->ProprietorInfo().root(), project->mDOMDocument.raw());
}

TEST_F(OwnerXmlTest, OwnerWithoutProjectStillGivesItsTexts)
{
    owner->setKU_L({"12345678"});
    owner->setNM_L({"ТОВ Агро"});
    project.reset();
    app().curProj.reset();
    EXPECT_EQ(owner->linkProj(), nullptr);
    EXPECT_EQ(owner->KU_L(), "12345678");
    EXPECT_EQ(owner->NM_L(), "ТОВ Агро");
    owner->setKF_L({"1234567890"});
    EXPECT_EQ(owner->KF_L(), "1234567890");
}

// --- Reading is free of surprises for the XML ------------------------------------------

using Reading = std::function<void(mOwner&)>;

// The record getters in the order the IN4 writer reads them, and reversed.
const std::vector<Reading> kWriterOrder = {
    [](mOwner& o) { o.NM_L(); }, [](mOwner& o) { o.VP_L(); }, [](mOwner& o) { o.AU_L(); },
    [](mOwner& o) { o.KZ_L(); }, [](mOwner& o) { o.EV_L(); }, [](mOwner& o) { o.KF_L(); },
    [](mOwner& o) { o.KU_L(); }, [](mOwner& o) { o.PP_L(); }};

void readAll(mOwner& owner, bool reversed)
{
    if (reversed)
        for (auto it = kWriterOrder.rbegin(); it != kWriterOrder.rend(); ++it) (*it)(owner);
    else
        for (const Reading& read : kWriterOrder) read(owner);
}

struct KindCase {
    const char* name;
    QString taxNumber;
    QString entityCode;
    bool reversed;
    const char* kind;
    // The codes typed into the owner editor, which writes the members without the setters.
    bool typedInEditor = false;
};

void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << c.name;
}

class OwnerRereadTest : public OwnerFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    void fill(mOwner& o) const
    {
        const KindCase& c = GetParam();
        o.setNM_L({"Іванов Іван Іванович"});
        o.setAU_L({"804", "01001", "Київська", "Фастівський", "Бровари", "Шевченка", "5", "", "7"});
        o.setPP_L({"804", "1", "АБ 123456"});
        o.setKZ_L({"3"});
        if (c.typedInEditor) {
            o.KF_INKfizOsobi = c.taxNumber;
            o.KU_INKUredOsobi = c.entityCode;
        } else {
            o.setKF_L({c.taxNumber});
            o.setKU_L({c.entityCode});
        }
    }
    static QString blocks(mOwner& o) { return markup(o.ProprietorInfo()) + markup(o.LegalModeInfo()); }
};

TEST_P(OwnerRereadTest, ReadingTwiceChangesNothing)
{
    fill(*owner);
    readAll(*owner, GetParam().reversed);
    const QString once = blocks(*owner);
    readAll(*owner, GetParam().reversed);
    EXPECT_EQ(blocks(*owner), once);
    readAll(*owner, !GetParam().reversed);
    EXPECT_EQ(blocks(*owner), once);
    EXPECT_NE(at(QStringLiteral("//Authentication/") + GetParam().kind), "<none>");
}

TEST_P(OwnerRereadTest, EitherOrderLeavesTheSameXml)
{
    const auto twin = project->colOwners.Add();
    fill(*owner);
    fill(*twin);
    readAll(*owner, GetParam().reversed);
    readAll(*twin, !GetParam().reversed);
    EXPECT_EQ(blocks(*twin), blocks(*owner));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OwnerRereadTest,
                         ::testing::Values(KindCase{"Person", "1234567890", "", false, "NaturalPerson"},
                                           KindCase{"Entity", "", "12345678", false, "LegalEntity"},
                                           KindCase{"BothFilled", "1234567890", "12345678", false, "LegalEntity"},
                                           KindCase{"BothFilledReversed", "1234567890", "12345678", true,
                                                    "LegalEntity"},
                                           KindCase{"Neither", "", "", false, "NaturalPerson"},
                                           KindCase{"EntityTypedInEditor", "", "12345678", false, "LegalEntity", true},
                                           KindCase{"BothTypedInEditor", "1234567890", "12345678", true,
                                                    "LegalEntity", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnerXmlTest, BothCodesKeepTheEntitysOwnDataThroughRepeatedReads)
{
    owner->setKF_L({"1234567890"});
    owner->setKU_L({"12345678"});
    // Held only in the XML: typed in the owner editor.
    XmlOps::setText(XmlOps::selectSingle(owner->ProprietorInfo(), "//LegalEntity/AdditionalInfoBlock/AdditionalInfo"),
                    "статут");
    for (int round = 0; round < 3; ++round) {
        owner->KF_L();
        owner->KU_L();
        owner->KF_L();
    }
    EXPECT_EQ(at("//LegalEntity/AdditionalInfoBlock/AdditionalInfo"), "статут");
    EXPECT_EQ(at("//LegalEntity/EDRPOU"), "12345678");
}

TEST_F(OwnerXmlTest, TaxNumberSetAfterTheCodeLeavesAnEntity)
{
    owner->setKU_L({"12345678"});
    owner->setKF_L({"1234567890"});
    EXPECT_NE(at("//LegalEntity"), "<none>");
    EXPECT_EQ(at("//NaturalPerson"), "<none>");
}

TEST_F(OwnerXmlTest, ClearedCodeTurnsTheOwnerBackIntoAPerson)
{
    owner->setKF_L({"1234567890"});
    owner->setKU_L({"12345678"});
    owner->KU_INKUredOsobi.clear();
    owner->KU_L();
    owner->KF_L();
    EXPECT_EQ(at("//LegalEntity"), "<none>");
    EXPECT_EQ(at("//NaturalPerson/TaxNumber"), "1234567890");
}

}  // namespace

namespace {

// The records of an owner as the IN4 reader sets them, and direct edits after reading.
struct OwnerRecords {
    const char* label;
    std::function<void(mOwner&)> set;
};

void runGetters(mOwner& owner)
{
    owner.KF_L();
    owner.KU_L();
    owner.EV_L();
    owner.AU_L();
    owner.KZ_L();
    owner.NM_L();
    owner.PP_L();
    owner.VP_L();
}

}  // namespace

// The save builds the block of an owner that has none yet straight from the records; the
// file must hold what building the block and then running every getter on it leaves.
TEST_F(OwnerXmlTest, BlockBuiltForTheSaveIsWhatTheGettersLeaveInANewBlock)
{
    const QString known = QStringLiteral("Паспорт громадянина України");
    app().tipPasportNames.add("1", known);
    app().tipPasportCodes.add(known, "1");
    const OwnerRecords cases[] = {
        {"person with every record",
         [](mOwner& o) {
             o.setNM_L({"Іванов  Іван Іванович Молодший"});
             o.setKF_L({"1234567890"});
             o.setPP_L({"804", "1", "АБ 123456"});
             o.setAU_L({"804", "01001", "Київська", "Броварський", "Село", "Вулиця", "1", "2", "кв. 3"});
             o.setVP_L({"1/2"});
             o.setKZ_L({"100"});
         }},
        {"legal entity",
         [](mOwner& o) {
             o.setNM_L({"ТОВ \\\"Земля\\\""});
             o.setKU_L({"12345678"});
             o.setAU_L({"804", "", "Київська область", "м. Київ", "", "Хрещатик", "1"});
             o.setVP_L({"65%"});
         }},
        {"passport type given by its description", [known](mOwner& o) { o.setPP_L({"804", known, "123456"}); }},
        {"passport type unknown", [](mOwner& o) { o.setPP_L({"804", "99", "123456"}); }},
        {"code of a legal entity cleared after reading",
         [known](mOwner& o) {
             o.setKF_L({"1234567890"});
             o.setKU_L({"12345678"});
             o.setPP_L({"804", known, "123456"});
             o.KU_INKUredOsobi.clear();
         }},
        {"tax number of a person and a code filled after reading",
         [](mOwner& o) {
             o.setKF_L({"1234567890"});
             o.KU_INKUredOsobi = QStringLiteral("12345678");
         }},
        {"share of three pieces, no name", [](mOwner& o) { o.setVP_L({"1/2/3"}); }},
    };
    for (const OwnerRecords& c : cases) {
        SCOPED_TRACE(c.label);
        const auto builtFirst = project->colOwners.Add();
        const auto builtForSave = project->colOwners.Add();
        c.set(*builtFirst);
        c.set(*builtForSave);
        const XmlElem expected = builtFirst->ProprietorInfo();
        runGetters(*builtFirst);
        EXPECT_EQ(markup(builtForSave->refreshedProprietorInfo()), markup(expected));
        EXPECT_EQ(builtForSave->NM_PibVlasn, builtFirst->NM_PibVlasn);
    }
}

// A block there is already is the one the save writes, with the records brought into it.
TEST_F(OwnerXmlTest, BlockBuiltBeforeTheSaveTakesTheRecords)
{
    const XmlElem block = owner->ProprietorInfo();
    owner->setKF_L({"1234567890"});
    owner->setNM_L({"Петренко Петро"});
    EXPECT_EQ(owner->refreshedProprietorInfo(), block);
    EXPECT_EQ(at("//NaturalPerson/TaxNumber"), "1234567890");
    EXPECT_EQ(at("//FullName/FirstName"), "Петро");
}
