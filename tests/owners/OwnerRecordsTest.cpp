#include <gtest/gtest.h>

#include "OwnerFixture.h"

namespace {

using Setter = void (mOwner::*)(const In4Record::PartList&);
using Getter = QString (mOwner::*)();

struct SetCase {
    const char* name;
    Setter setter;
    QStringList parts;
    QString mOwner::*member;
    QString stored;
};

void PrintTo(const SetCase& c, std::ostream* out)
{
    *out << c.name;
}

class OwnerSetterTest : public OwnerFixture, public ::testing::WithParamInterface<SetCase> {};

TEST_P(OwnerSetterTest, StoresThePart)
{
    const SetCase& c = GetParam();
    ((*owner).*c.setter)(c.parts);
    EXPECT_EQ((*owner).*c.member, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Records, OwnerSetterTest,
    ::testing::Values(
        SetCase{"NameKeptWithBlanks", &mOwner::setNM_L, {" Іванов Іван "}, &mOwner::NM_PibVlasn, " Іванов Іван "},
        SetCase{"ShareTrimmed", &mOwner::setVP_L, {" 1/2 "}, &mOwner::VP_PravVlasnDola, "1/2"},
        SetCase{"CountryTrimmed", &mOwner::setAU_L, {" 804 "}, &mOwner::AU_AdressVlasn1_KodStrani, "804"},
        SetCase{"IndexAsReceived", &mOwner::setAU_L, {"", " 01001"}, &mOwner::AU_AdressVlasn2_Index, " 01001"},
        SetCase{"RegionLosesItsWord", &mOwner::setAU_L, {"", "", "Київська область"}, &mOwner::AU_AdressVlasn3_Oblast,
                "Київська"},
        SetCase{"DistrictLosesItsWord", &mOwner::setAU_L, {"", "", "", "Фастівський район "},
                &mOwner::AU_AdressVlasn4_Raion, "Фастівський"},
        SetCase{"CityKept", &mOwner::setAU_L, {"", "", "", "м. Біла Церква"}, &mOwner::AU_AdressVlasn4_Raion,
                "м. Біла Церква"},
        SetCase{"FlatLosesItsMark", &mOwner::setAU_L, {"", "", "", "", "", "", "", "", "кв. 12"},
                &mOwner::AU_AdressVlasn9_NomKv, "12"},
        SetCase{"CategoryTrimmed", &mOwner::setKZ_L, {" 3 "}, &mOwner::KZ_KodVlasnF6Zem, "3"},
        SetCase{"PrivilegeKindTrimmed", &mOwner::setEV_L, {" пільга "}, &mOwner::EV_PilgiOpl1_Tip, "пільга"},
        SetCase{"PrivilegeDateAsReceived", &mOwner::setEV_L, {"", " 01.02.15"}, &mOwner::EV_PilgiOpl2_DataReg,
                " 01.02.15"},
        SetCase{"TaxNumberTrimmed", &mOwner::setKF_L, {" 1234567890 "}, &mOwner::KF_INKfizOsobi, "1234567890"},
        SetCase{"EntityCodeTrimmed", &mOwner::setKU_L, {" 12345678 "}, &mOwner::KU_INKUredOsobi, "12345678"},
        SetCase{"PassportTypeKeepsADashInside", &mOwner::setPP_L, {"", "1-1"}, &mOwner::PP_Pasport2_TipDoc, "1-1"},
        SetCase{"PassportTypeLoneDashIsEmpty", &mOwner::setPP_L, {"", " - "}, &mOwner::PP_Pasport2_TipDoc, ""},
        SetCase{"PassportNumberTrimmed", &mOwner::setPP_L, {"", "", " АБ 123456 "}, &mOwner::PP_Pasport3_SeriaNom,
                "АБ 123456"},
        SetCase{"BasisCodeTrimmed", &mOwner::setPZO_L, {" 5 "}, &mOwner::PZO_PidstNad1_Kod, "5"},
        SetCase{"BasisEmptyDateMaskDropped", &mOwner::setPZO_L, {"5", "__.__._____"}, &mOwner::PZO_PidstNad2_Data,
                ""},
        SetCase{"BasisDecisionAsReceived", &mOwner::setPZO_L, {"5", "", " 12 "}, &mOwner::PZO_PidstNad3_NomRih,
                " 12 "}),
    [](const auto& info) { return std::string(info.param.name); });

using OwnerRecordsTest = OwnerFixture;

TEST_F(OwnerRecordsTest, ShortPartListKeepsTheLaterParts)
{
    owner->setAU_L({"804", "01001", "Київська", "Фастівський", "Бровари", "Шевченка", "5", "А", "7"});
    owner->setAU_L({"", "02002", "Львівська", "Буський"});
    EXPECT_EQ(owner->AU_AdressVlasn2_Index, "02002");
    EXPECT_EQ(owner->AU_AdressVlasn4_Raion, "Буський");
    EXPECT_EQ(owner->AU_AdressVlasn51_SeloNazva, "Бровари");
    EXPECT_EQ(owner->AU_AdressVlasn9_NomKv, "7");
}

struct GetCase {
    const char* name;
    Setter setter;
    QStringList parts;
    Getter getter;
    QString text;
};

void PrintTo(const GetCase& c, std::ostream* out)
{
    *out << c.name;
}

class OwnerGetterTest : public OwnerFixture, public ::testing::WithParamInterface<GetCase> {};

TEST_P(OwnerGetterTest, GivesTheRecordTextTwice)
{
    const GetCase& c = GetParam();
    ((*owner).*c.setter)(c.parts);
    EXPECT_EQ(((*owner).*c.getter)(), c.text);
    EXPECT_EQ(((*owner).*c.getter)(), c.text);
}


INSTANTIATE_TEST_SUITE_P(
    Records, OwnerGetterTest,
    ::testing::Values(
        GetCase{"NameQuotesEscaped", &mOwner::setNM_L, {"ТОВ \"Агро\""}, &mOwner::NM_L, "ТОВ \\\"Агро\\\""},
        GetCase{"NameAlreadyEscapedStaysSo", &mOwner::setNM_L, {"ТОВ \\\"Агро\\\""}, &mOwner::NM_L,
                "ТОВ \\\"Агро\\\""},
        GetCase{"AddressWithWords", &mOwner::setAU_L,
                {"804", "01001", "Київська область", "Фастівський район", "Бровари", "Шевченка", "5", "", "кв. 12"},
                &mOwner::AU_L, "804,01001,Київська область,Фастівський район,Бровари,Шевченка,5,-,12"},
        GetCase{"AddressWithCity", &mOwner::setAU_L, {"", "", "Київська", "м. Біла Церква"}, &mOwner::AU_L,
                "-,-,Київська,м. Біла Церква,-,-,-,-,-"},
        GetCase{"AddressWithoutWordsGainsNone", &mOwner::setAU_L, {"", "", "Регіон 1", "Район 1"}, &mOwner::AU_L,
                "-,-,Регіон 1,Район 1,-,-,-,-,-"},
        GetCase{"AddressAllEmpty", &mOwner::setAU_L, {"", "", "", "", "", "", "", "", ""}, &mOwner::AU_L, ""},
        GetCase{"PrivilegeShortDateKept", &mOwner::setEV_L, {"1", "01.02.15"}, &mOwner::EV_L, "1,01.02.15,-,-,-,-,-"},
        GetCase{"PrivilegeSixDigitsGetDots", &mOwner::setEV_L, {"1", "", "", "", "", "010215"}, &mOwner::EV_L,
                "1,-,-,-,-,01.02.15,-"},
        GetCase{"PrivilegeLongDateKeepsItsDots", &mOwner::setEV_L, {"1", "", "", "", "", "", "01.02.2015"},
                &mOwner::EV_L, "1,-,-,-,-,-,01.02.2015"},
        GetCase{"PrivilegeEightDigitsGetDots", &mOwner::setEV_L, {"1", "01022015"}, &mOwner::EV_L,
                "1,01.02.2015,-,-,-,-,-"},
        GetCase{"PrivilegeOtherTextsStay", &mOwner::setEV_L, {"1", "1.2015", "", "", "", "з 01.02.2015"},
                &mOwner::EV_L, "1,1.2015,-,-,-,з 01.02.2015,-"},
        GetCase{"Passport", &mOwner::setPP_L, {"804", "1", "АБ 123456"}, &mOwner::PP_L, "804,1,АБ 123456"},
        GetCase{"PassportOnlyNumber", &mOwner::setPP_L, {"", "", "123456"}, &mOwner::PP_L, "-,-,123456"},
        GetCase{"TaxNumberAsStored", &mOwner::setKF_L, {"1234567890"}, &mOwner::KF_L, "1234567890"},
        GetCase{"EntityCodeAsStored", &mOwner::setKU_L, {"12345678"}, &mOwner::KU_L, "12345678"},
        GetCase{"CategoryAsStored", &mOwner::setKZ_L, {"3"}, &mOwner::KZ_L, "3"},
        GetCase{"ShareAsStored", &mOwner::setVP_L, {"1/2"}, &mOwner::VP_L, "1/2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnerRecordsTest, NameMemberKeepsPlainQuotesAfterReading)
{
    owner->setNM_L({"ТОВ \\\"Агро\\\""});
    owner->NM_L();
    EXPECT_EQ(owner->NM_PibVlasn, "ТОВ \"Агро\"");
}

TEST_F(OwnerRecordsTest, PrivilegeDatesAreStoredBackAsReturned)
{
    owner->setEV_L({"1", "1.2.2015", "", "", "", "010215", "01022016"});
    owner->EV_L();
    EXPECT_EQ(owner->EV_PilgiOpl2_DataReg, "01.02.2015");
    EXPECT_EQ(owner->EV_PilgiOpl6_DataBegin, "01.02.15");
    EXPECT_EQ(owner->EV_PilgiOpl7_DataEnd, "01.02.2016");
}

TEST_F(OwnerRecordsTest, BasisJoinsItsPartsAndWritesNoXml)
{
    const QString before = markup(owner->ProprietorInfo());
    owner->setPZO_L({"5", "__.__._____", "", "Б-12"});
    EXPECT_EQ(owner->PZO_L(), "5,-,-,Б-12");
    EXPECT_EQ(markup(owner->ProprietorInfo()), before);
}

}  // namespace
