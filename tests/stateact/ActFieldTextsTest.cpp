/*
 * Checks the text builders behind the state act's fields: parcel addresses in three layouts, the
 * owner's two address lines, the cadastral number with blanks, the spaced tax number, land-use
 * areas, the code a negative field number names, and batch file names. The table-driven tests
 * overwrite the same fixture parcel or owner before each call, while land-use records stay linked
 * to the parcel for the rest of their test.
 */
#include <gtest/gtest.h>

#include "ActProject.h"
#include "cad/stateact/ActFieldTexts.h"
#include "cad/stateact/GAktRun.h"
#include "model/mUgodie.h"
#include "support/OwnerAddressParts.h"

namespace {

using namespace mdlGAkt;

class ActFieldTextsTest : public ActProject {
protected:
    void SetUp() override
    {
        ActProject::SetUp();
        parcel = project->colPolygons.Add();
        owner = project->colOwners.Add();
    }

    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mOwner> owner;

    // Sets all five address fields together, so nothing from the previous case remains on the
    // shared parcel.
    void address(const QString& settlement, const QString& type, const QString& street, const QString& building,
                 const QString& fourth)
    {
        parcel->AD_AdressUch2_NasNaz = settlement;
        parcel->StreetType = type;
        parcel->AD_AdressUch4_PrNazva = street;
        parcel->AD_AdressUch5_NomBud = building;
        parcel->AD_AdressUch6_NomKv = fourth;
    }
    // Adds a project land-use record and links it to the parcel under its ID as both key and
    // value; links accumulate within the test.
    void landUse(const QString& code, double hectares)
    {
        auto use = project->colUgodies.Add();
        use->CN_KodUgF6Zem = code;
        use->AL_PlosadUg = hectares;
        parcel->ColUgodie.Add(use->Ug_ID, use->Ug_ID);
    }
};

TEST_F(ActFieldTextsTest, ParcelAddressForms)
{
    struct Case {
        const char* settlement;
        const char* type;
        const char* street;
        const char* building;
        const char* fourth;
        const char* sheet;        // the A4(В) and A3(Г) form
        const char* streetFirst;  // "Шаблон 8", code 12
        const char* placeFirst;   // "Шаблон 8", code 13
    };
    // The sheet form trims the parts, puts the street type only before a street, and drops the
    // fourth part when the building is empty ("с. Гута, Лісова"). The street-first form keeps raw
    // spacing and prefixes the fourth part with "корп.". Both other forms keep a leading comma
    // when the first part is empty (", 7"), and a street of only spaces counts as empty in all
    // three.
    const Case cases[] = {
        {" с. Колонщина ", "вул.", " Миру", "5", "2", "с. Колонщина, вул. Миру, 5, 2", " Миру, 5, корп.2,  с. Колонщина ",
         "с. Колонщина, Миру, 5, 2"},
        {"с. Гута", "", "Лісова", "", "3", "с. Гута, Лісова", "Лісова, корп.3, с. Гута", "с. Гута, Лісова, 3"},
        {"", "пров.", "", "7", "", "7", ", 7", ", 7"},
        {"", "", "", "", "", "", "", ""},
        {"с. Гута", "", " ", "", "", "с. Гута", "с. Гута", "с. Гута"},
        {"", "", "", "12", "4", "12, 4", ", 12, корп.4", ", 12, 4"},
    };
    for (const Case& c : cases) {
        address(QString::fromUtf8(c.settlement), QString::fromUtf8(c.type), QString::fromUtf8(c.street),
                QString::fromUtf8(c.building), QString::fromUtf8(c.fourth));
        EXPECT_EQ(ParcelAddress(*parcel), QString::fromUtf8(c.sheet)) << c.sheet;
        EXPECT_EQ(ParcelAddressStreetFirst(*parcel), QString::fromUtf8(c.streetFirst)) << c.streetFirst;
        EXPECT_EQ(ParcelAddressSettlementFirst(*parcel), QString::fromUtf8(c.placeFirst)) << c.placeFirst;
    }
}

TEST_F(ActFieldTextsTest, OwnerAddressInOdesaCityAndVillageForms)
{
    struct Case {
        OwnerAddressParts address;
        const char* line1;
        const char* line2;
        bool odesa;
    };
    // Line1 takes the region, the district and a town marked "м.", and line2 takes the street,
    // building, "корп." and "кв." parts; a village marked "с." goes to line2 even without a
    // street. "область" and "район" are added unless "обл." or "р-н" is already there or the
    // district is a town, and a region equal to the settlement prints once. The Odesa address fits
    // on line1 alone.
    const Case cases[] = {
        {{"Київська", "Макарівський", "с. Колонщина", "вул. Миру", "5", "", ""},
         "Київська область, Макарівський район,", "с. Колонщина, вул. Миру, 5", false},
        {{"Київська", "", "м. Біла Церква", "вул. Шевченка", "2", "1", "14"}, "Київська область, м. Біла Церква,",
         "вул. Шевченка, 2, корп.1, кв.14", false},
        {{"Одеська", "м. Одеса", "", "вул. Дерибасівська", "3", "", "7"},
         "Одеська область, м. Одеса, вул. Дерибасівська, 3, кв.7", "", true},
        {{"", "Бучанський", "", "вул. Нова", "", "", ""}, "Бучанський район,", "вул. Нова", false},
        {{"", "", "", "вул. Нова", "", "", ""}, "", "вул. Нова", false},
        {{"", "м. Київ", " ", "", "", "", ""}, "м. Київ,", "", false},
        {{"м. Київ", "", "м. Київ", "вул. Хрещатик", "1", "", ""}, "м. Київ,", "вул. Хрещатик, 1", false},
        {{"Київська", "Макарівський", "м. Біла Церква", "", "", "", ""},
         "Київська область, Макарівський район, м. Біла Церква,", "", false},
        {{"Полтавська обл.", "Гадяцький р-н", "с. Лютенька", "", "", "", ""}, "Полтавська обл., Гадяцький р-н,",
         "с. Лютенька", false},
    };
    for (const Case& c : cases) {
        c.address.giveTo(*owner);
        const OwnerAddress lines = OwnerAddressLines(*owner);
        EXPECT_EQ(lines.line1, QString::fromUtf8(c.line1)) << c.line1;
        EXPECT_EQ(lines.line2, QString::fromUtf8(c.line2)) << c.line1;
        EXPECT_EQ(lines.odesa, c.odesa) << c.line1;
    }
}

TEST_F(ActFieldTextsTest, CadastralNumberPlaceholders)
{
    struct Case {
        const char* koatuu;
        const char* zone;
        const char* quarter;
        const char* number;
        const char* text;
    };
    // Once a part (project code, zone, quarter, parcel number) is empty or blank, it and every
    // later part print as underscores, so the first case blanks its zone too. "0000015" prints as
    // "0015", while "15" is blanked.
    const Case cases[] = {
        {"", "01", "002", "0000015", "____________:___:____:______"},
        {"3222055100", "", "002", "0000015", "3222055100:___:____:______"},
        {"3222055100", "01", " ", "0000015", "3222055100:01:____:______"},
        {"3222055100", "01", "002", "0000015", "3222055100:01:002:0015"},
        {"3222055100", "01", "002", "15", "3222055100:01:002:______"},
    };
    for (const Case& c : cases) {
        project->DS_KodKOATU = QString::fromUtf8(c.koatuu);
        project->SD_ZonaCadastr = QString::fromUtf8(c.zone);
        project->BC_KvartalCadastr = QString::fromUtf8(c.quarter);
        parcel->SC_NomUch = QString::fromUtf8(c.number);
        EXPECT_EQ(KadNomOrBlanks(*project, *parcel), QString::fromUtf8(c.text));
    }
}

TEST_F(ActFieldTextsTest, TaxNumberSpacing)
{
    struct Case {
        const char* kf;
        const char* ku;
        const char* text;
        bool filled;
    };
    // Ten individual or eight legal-entity digits are separated by four spaces. A non-empty
    // individual number of the wrong length gives empty text even beside a valid legal-entity
    // number; wrong lengths still count as filled, and only two empty numbers do not.
    const Case cases[] = {
        {"1234567890", "", "1    2    3    4    5    6    7    8    9    0", true},
        {"", "12345678", "1    2    3    4    5    6    7    8", true},
        {"123456789", "12345678", "", true},
        {"", "1234567", "", true},
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        owner->KF_INKfizOsobi = QString::fromUtf8(c.kf);
        owner->KU_INKUredOsobi = QString::fromUtf8(c.ku);
        const TaxNumber number = SpacedTaxNumber(*owner);
        EXPECT_EQ(number.text, QString::fromUtf8(c.text));
        EXPECT_EQ(number.filled, c.filled) << c.kf << c.ku;
    }
}

TEST_F(ActFieldTextsTest, AreasRoundedBeforeTheyAreAdded)
{
    // Each area is rounded to the mask before summing: 0.1234 twice is 0.2468, whereas summing
    // first would round 0.24688 to 0.2469.
    EXPECT_EQ(TotalArea({0.12344, 0.12344}, QStringLiteral("0.0000")), QStringLiteral("0.2468"));
    EXPECT_EQ(TotalArea({1.5}, QStringLiteral("0.00")), QStringLiteral("1.50"));
}

TEST_F(ActFieldTextsTest, LandUseAreaByCode)
{
    const QString mask = QStringLiteral("0.0000");
    // No parcel gives an empty string; a parcel with no matching use gives "-".
    EXPECT_EQ(PlosadUgodByKod(*project, nullptr, QStringLiteral("05"), mask), QString());
    EXPECT_EQ(PlosadUgodByKod(*project, parcel.get(), QStringLiteral("04"), mask), QStringLiteral("-"));
    landUse(QStringLiteral("05"), 1.2);
    landUse(QStringLiteral("07"), 0.3);
    landUse(QStringLiteral("35.1"), 0.5);
    landUse(QStringLiteral("12"), 0);
    // 03 and 04 both give 1.5000, the 05 and 07 areas together; 35 does not match the 35.1 use,
    // and the zero-area 12 use prints "-".
    const std::pair<const char*, const char*> cases[] = {
        {"04", "1.5000"}, {"03", "1.5000"}, {"35", "-"}, {"35.1", "0.5000"}, {"12", "-"}, {"07", "0.3000"}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(PlosadUgodByKod(*project, parcel.get(), QString::fromUtf8(code), mask), QString::fromUtf8(text))
            << code;
}

TEST(LandUseFieldCodes, NegativeCodesStandForLandUseCodes)
{
    // Two digits are zero-padded (-3 to "03") and three split off the last as a sub-code (-351 to
    // "35.1"); -6, -10, -354, -366 and positive 3 give an empty string.
    const std::pair<int, const char*> cases[] = {{-3, "03"},   {-15, "15"},   {-351, "35.1"}, {-578, "57.8"},
                                                 {-428, "42.8"}, {-6, ""},    {-10, ""},      {-354, ""},
                                                 {3, ""},      {-366, ""},    {-57, "57"}};
    for (const auto& [field, code] : cases) EXPECT_EQ(LandUseCodeOfField(field), QString::fromUtf8(code)) << field;
}

TEST(BatchFileNames, UnfitCharactersAndRepeatsAreReplaced)
{
    const QStringList taken = {QStringLiteral("3222055100_01_002_0015"), QStringLiteral("3222055100_01_002_0015_1")};
    // A taken name gets the first free suffix (_1 is taken, so _2); backslashes, slashes and tabs
    // become underscores, and a bare ".." becomes "_".
    const std::pair<const char*, const char*> cases[] = {
        {"3222055100_01_002_0016", "3222055100_01_002_0016"},
        {"3222055100_01_002_0015", "3222055100_01_002_0015_2"},
        {"..\\..\\etc/passwd", ".._.._etc_passwd"},
        {"..", "_"},
        {"a\tb", "a_b"},
    };
    for (const auto& [number, name] : cases)
        EXPECT_EQ(mdlGAkt::BatchFileName(QString::fromUtf8(number), taken), QString::fromUtf8(name)) << number;
}

}  // namespace
