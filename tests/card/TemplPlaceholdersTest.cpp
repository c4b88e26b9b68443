#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "card/CardFixture.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mSmejnik.h"
#include "office/RegCardState.h"
#include "office/TemplPersonRows.h"
#include "office/TemplPlaceholders.h"
#include "platform/xml/XmlOps.h"

namespace {

class TemplPlaceholdersTest : public CardFixture {
protected:
    void SetUp() override
    {
        CardFixture::SetUp();
        // The owner and document are new, empty entries added to the project's collections and
        // made the card's current ones.
        owner = project->colOwners.Add();
        regCard().cardOwner = owner;
        regCard().cardDoc = project->colDocuments.Add();
    }

    // The value of the placeholder's first row; "<none>" when the list has no such row.
    static QString valueOf(const std::vector<mdlRegCard::PlaceholderRow>& rows, const QString& placeholder)
    {
        // Only the first row with that name counts; later rows of the same name are ignored.
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.placeholder == placeholder; });
        return found == rows.end() ? QStringLiteral("<none>") : found->value;
    }
    // Builds a new list on every call, so it sees owner fields changed since the previous call.
    QString wordValue(const QString& placeholder) { return valueOf(mdlRegCard::TemplPlaceholders(mdlRegCard::TemplFlavour::Word), placeholder); }

    std::shared_ptr<mOwner> owner;
};

TEST_F(TemplPlaceholdersTest, GenderFollowsThePatronymicsLastLetter)
{
    // Going by these cases, the third word's last letter decides: "Іванівна" and the Latin "Maria"
    // give the female forms, "Іванович" the male ones, a two-word name has no third word and is
    // male, and the upper-case "ІВАНІВНА" is male too.
    const std::pair<const char*, bool> cases[] = {
        {"Петренко Марія Іванівна", true}, {"Smith Anna Maria", true}, {"Петренко Іван Іванович", false},
        {"Петренко Марія", false},         {"ПЕТРЕНКО МАРІЯ ІВАНІВНА", false},
    };
    for (const auto& [name, female] : cases) {
        owner->NM_PibVlasn = QString::fromUtf8(name);
        EXPECT_EQ(wordValue(QStringLiteral("громадянин(ка)")), female ? QStringLiteral("громадянка") : QStringLiteral("громадянин")) << name;
        EXPECT_EQ(wordValue(QStringLiteral("ознайомлений(на)")), female ? QStringLiteral("ознайомлена") : QStringLiteral("ознайомлений")) << name;
    }
}

// The stored genitive is used as is: fiopr gives it whole and fiosr gives its surname plus
// initials. A blank stored form " " is still used, giving the blank surname and two empty
// initials, " ..". The nominative forms come from NM_PibVlasn.
TEST_F(TemplPlaceholdersTest, StoredCaseFormsStandForTheDeclension)
{
    owner->NM_PibVlasn = QStringLiteral("Шевченко Тарас Григорович");
    owner->NM_rad = QStringLiteral("Шевченка Тараса Григоровича");
    EXPECT_EQ(wordValue(QStringLiteral("fiopr")), QStringLiteral("Шевченка Тараса Григоровича"));
    EXPECT_EQ(wordValue(QStringLiteral("fiosr")), QStringLiteral("Шевченка Т.Г."));
    owner->NM_rad = QStringLiteral(" ");
    EXPECT_EQ(wordValue(QStringLiteral("fiosr")), QStringLiteral(" ..")) << "blanks count as a stored name";
    EXPECT_EQ(wordValue(QStringLiteral("iofsi")), QStringLiteral("Т.Г. Шевченко"));
    EXPECT_EQ(wordValue(QStringLiteral("fiopi")), QStringLiteral("Шевченко Тарас Григорович"));
}

TEST_F(TemplPlaceholdersTest, RegistrationAddress)
{
    struct Case {
        const char *region, *district, *settlement, *flat, *expected;
    };
    // Read from the cases: bare names get " область" and " район" added, while "обл." and "р-н"
    // forms are kept; blanks are trimmed, " 5 " becoming "кв.5"; region "м.Київ" with settlement
    // "м. Київ" yields only "м. Київ"; all-empty input yields an empty string.
    const Case cases[] = {
        {"Київська область", "Броварський район", "", "", "Київська область, Броварський район"},
        {"м. Київ", " м. Бровари ", "", "", "м. Київ, м. Бровари"},
        {"м.Київ", "", "м. Київ", "", "м. Київ"},
        {"", "", "", " 5 ", "кв.5"},
        {"", "", "", "", ""},
        {"Київська", "Обухівський", "с. Гора", "", "Київська область, Обухівський район, с. Гора"},
        {"Полтавська обл.", "Гадяцький р-н", "", "", "Полтавська обл., Гадяцький р-н"},
    };
    for (const Case& c : cases) {
        mOwner someone;
        someone.AU_AdressVlasn3_Oblast = QString::fromUtf8(c.region);
        someone.AU_AdressVlasn4_Raion = QString::fromUtf8(c.district);
        someone.AU_AdressVlasn51_SeloNazva = QString::fromUtf8(c.settlement);
        someone.AU_AdressVlasn9_NomKv = QString::fromUtf8(c.flat);
        EXPECT_EQ(mdlRegCard::Propiska(someone), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST_F(TemplPlaceholdersTest, ParcelAddressesAndCadastralNumber)
{
    struct Case {
        const char *settlement, *type, *street, *building, *adresu, *adreso;
    };
    // AdresU puts the settlement first and AdresO last; a missing part leaves its separator,
    // giving ", Садова, 12" and ", с. Гора".
    const Case cases[] = {
        {"с. Гора", "вул.", "Садова", "12", "с. Гора, вул. Садова, 12", "вул. Садова, 12, с. Гора"},
        {"", "", "Садова", "12", ", Садова, 12", "Садова, 12"},
        {"с. Гора", "вул.", "", "", "с. Гора", ", с. Гора"},
    };
    for (const Case& c : cases) {
        mPolygon place;
        place.AD_AdressUch2_NasNaz = QString::fromUtf8(c.settlement);
        place.StreetType = QString::fromUtf8(c.type);
        place.AD_AdressUch4_PrNazva = QString::fromUtf8(c.street);
        place.AD_AdressUch5_NomBud = QString::fromUtf8(c.building);
        EXPECT_EQ(mdlRegCard::AdresU(place), QString::fromUtf8(c.adresu));
        EXPECT_EQ(mdlRegCard::AdresO(place), QString::fromUtf8(c.adreso));
    }
    // The cadastral number is the state act's, with its own tests; here the parcel outside
    // the quarter's number form.
    project->DS_KodKOATU = QStringLiteral("3222486200");
    project->SD_ZonaCadastr = QStringLiteral("01");
    project->BC_KvartalCadastr = QStringLiteral("001");
    parcel->SC_NomUch = QStringLiteral("00101234");
    // With the eight-digit parcel number the result keeps the code, zone and quarter and puts six
    // underscores in the parcel's place.
    EXPECT_EQ(wordValue(QStringLiteral("kadastr")), QStringLiteral("3222486200:01:001:______"));
}

TEST_F(TemplPlaceholdersTest, MissingObjectsLeaveTheirPlaceholdersAndTheFlavoursDiffer)
{
    // One neighbour is given; its name loses the "землі гр." prefix and is reordered as given
    // names then surname in smsiof_1.
    project->colSmejnik.Add()->NM_PibVlasn = QStringLiteral("землі гр. Коваль Іван Петрович");
    const auto word = mdlRegCard::TemplPlaceholders(mdlRegCard::TemplFlavour::Word);
    const auto writer = mdlRegCard::TemplPlaceholders(mdlRegCard::TemplFlavour::Writer);
    const QStringList wordOnly{"adreso", "ndil", "pasp_organ", "pasp_date"};
    for (const QString& only : wordOnly) EXPECT_EQ(valueOf(writer, only), QStringLiteral("<none>")) << only.toStdString();
    EXPECT_NE(valueOf(word, QStringLiteral("adreso")), QStringLiteral("<none>"));
    // Besides those, the two lists write the same words with the same blanks.
    EXPECT_EQ(valueOf(writer, QStringLiteral("smsiof_1")), QStringLiteral("Іван Петрович Коваль"));
    // Dropping the four Word-only placeholders from the Word list must leave exactly the Writer
    // list, row for row, in the same order with the same values.
    std::vector<mdlRegCard::PlaceholderRow> shared;
    std::copy_if(word.begin(), word.end(), std::back_inserter(shared),
                 [&](const mdlRegCard::PlaceholderRow& row) { return !wordOnly.contains(row.placeholder); });
    // Asserted first so the loop below never indexes past the Writer list.
    ASSERT_EQ(shared.size(), writer.size());
    for (std::size_t i = 0; i < shared.size(); ++i) {
        EXPECT_EQ(shared[i].placeholder, writer[i].placeholder);
        EXPECT_EQ(shared[i].value, writer[i].value) << shared[i].placeholder.toStdString();
    }
    // With only one neighbour the slots are still written up to number 20, and none past it.
    EXPECT_NE(valueOf(word, QStringLiteral("smsiof_20")), QStringLiteral("<none>"));
    EXPECT_EQ(valueOf(word, QStringLiteral("smi_21")), QStringLiteral("<none>")) << "the clearing stops at 20";

    // With no parcel or owner on the card, their placeholders are left out of the list entirely,
    // while the document's v1 is still listed.
    regCard().cardPolygon.reset();
    regCard().cardOwner.reset();
    const auto bare = mdlRegCard::TemplPlaceholders(mdlRegCard::TemplFlavour::Word);
    for (const char* left : {"square", "kadastr", "area1", "fiopr", "propiska", "громадянин(ка)"})
        EXPECT_EQ(valueOf(bare, QString::fromUtf8(left)), QStringLiteral("<none>")) << left;
    EXPECT_NE(valueOf(bare, QStringLiteral("v1")), QStringLiteral("<none>"));
}

TEST_F(TemplPlaceholdersTest, APassportDateThatIsNoDateLeavesItsPlaceholder)
{
    // A fresh owner's XML already holds this element; the assertion stops the test if it does not.
    const XmlElem date = XmlOps::selectSingle(owner->ProprietorInfo(), QStringLiteral(".//Passport/PassportIssuedDate"));
    ASSERT_TRUE(date);
    // Only the year-month-day form is turned into day.month.year; an empty text or one already in
    // dotted form gives an empty value.
    const std::pair<const char*, const char*> cases[] = {{"1990-05-17", "17.05.1990"}, {"", ""}, {"17.05.1990", ""}};
    for (const auto& [stored, shown] : cases) {
        XmlOps::setText(date, QString::fromUtf8(stored));
        const auto rows = mdlRegCard::TemplPlaceholders(mdlRegCard::TemplFlavour::Word);
        EXPECT_EQ(valueOf(rows, QStringLiteral("pasp_date")), QString::fromUtf8(shown)) << stored;
    }
    // With the element gone the row itself disappears.
    XmlOps::remove(date);
    EXPECT_EQ(wordValue(QStringLiteral("pasp_date")), QStringLiteral("<none>"));
}

}  // namespace
