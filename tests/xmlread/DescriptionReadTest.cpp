#include <gtest/gtest.h>

#include "XmlReadFixture.h"
#include "app/AppState.h"

namespace {

class DescriptionReadTest : public XmlReadFixture {};

TEST_F(DescriptionReadTest, QuarterFields)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    // The 13-character zone number holds the KOATUU code, whatever "KOATUU" says.
    EXPECT_EQ(project->DS_KodKOATU, QStringLiteral("3221280800"));
    EXPECT_EQ(project->SD_ZonaCadastr, QStringLiteral("03"));
    EXPECT_EQ(project->BC_KvartalCadastr, QStringLiteral("004"));
    EXPECT_EQ(parcel(*project).SC_NomUch, QStringLiteral("0040123"));
    EXPECT_EQ(project->GL_PIBnachVikVlad, QStringLiteral("Степан"));
    EXPECT_EQ(project->ZM_PIBzemResurs, QStringLiteral("Мельник Олена Іванівна"));
    // The zone letter is Cyrillic in the file and Latin in the model.
    EXPECT_EQ(project->CS_Systkoord1Kod, QStringLiteral("2"));
    EXPECT_EQ(project->CS_Systkoord2Param, QStringLiteral("C"));
    EXPECT_EQ(project->HS_SystVisot, QStringLiteral("1"));
    EXPECT_EQ(project->SZ_EdIzmSQ, QStringLiteral("га"));

    const XmlElem contacts = find(project->mDOMDocument.root(), "//RegionalContacts");
    EXPECT_EQ(childNames(contacts), (QStringList{"LocalAuthorityHead", "DKZRHead"}));
    EXPECT_EQ(childNames(contacts.child("LocalAuthorityHead")), (QStringList{"FirstName"}));
}

TEST_F(DescriptionReadTest, ZoneNumberLengths)
{
    const struct {
        const char* file;
        const char* koatuu;
        const char* zone;
    } cases[] = {
        {"polyline.xml", "3221280800", "03"},   // 13 characters with the colon
        {"two_lines.xml", "3221280800", "03"},  // 12 characters
        {"segments.xml", "3221280800", ""},     // 10 characters: the code alone
    };
    for (const auto& c : cases) {
        const auto project = openFixture(QLatin1String(c.file));
        ASSERT_TRUE(project);
        EXPECT_EQ(project->DS_KodKOATU, QLatin1String(c.koatuu)) << c.file;
        EXPECT_EQ(project->SD_ZonaCadastr, QString::fromUtf8(c.zone)) << c.file;
    }
}

TEST_F(DescriptionReadTest, SystemCodes)
{
    const auto project = openFixture(QStringLiteral("segments.xml"));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->CS_Systkoord1Kod, QStringLiteral("0"));
    EXPECT_EQ(project->CS_Systkoord2Param, QString());
    EXPECT_EQ(project->HS_SystVisot, QStringLiteral("2"));  // the last height system wins
}

TEST_F(DescriptionReadTest, ParcelAddressIsCompletedAndOrdered)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    mPolygon& land = parcel(*project);
    EXPECT_EQ(land.AD_AdressUch2_NasNaz, QStringLiteral("Гатне"));
    EXPECT_EQ(land.AD_AdressUch4_PrNazva, QStringLiteral("Садова"));
    EXPECT_EQ(land.AD_AdressUch6_NomKv, QStringLiteral("5"));
    EXPECT_EQ(land.AD_AdressUch5_NomBud, QString());
    EXPECT_EQ(land.StreetType, QString());

    const XmlElem location = land.ParcelInfo().child("ParcelLocationInfo");
    EXPECT_EQ(childNames(location), (QStringList{"Region", "District", "Settlement", "ParcelLocation", "ParcelAddress"}));
    EXPECT_EQ(childNames(location.child("ParcelLocation")), (QStringList{"Urban"}));
    EXPECT_EQ(childNames(location.child("ParcelAddress")), (QStringList{"StreetType", "StreetName", "Building", "Block"}));
    EXPECT_EQ(childNames(land.ParcelInfo().child("CategoryPurposeInfo")), (QStringList{"Category", "Purpose", "Use"}));
}

TEST_F(DescriptionReadTest, DescriptionSkipsClassificationCodes)
{
    const struct {
        const char* file;
        const char* description;
    } cases[] = {
        {"polyline.xml", "Для ведення садівництва"},           // plain Purpose, Use a code
        {"windows1251.xml", "Для будівництва житлового будинку"},  // Purpose a code, plain Use
        {"segments.xml", ""},                                  // neither given
    };
    for (const auto& c : cases) {
        const auto project = openFixture(QLatin1String(c.file));
        ASSERT_TRUE(project);
        EXPECT_EQ(parcel(*project).TX_OpisUch, QString::fromUtf8(c.description)) << c.file;
    }
}

TEST_F(DescriptionReadTest, AreaIsRoundedByTheAreaFormat)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    EXPECT_DOUBLE_EQ(parcel(*project).AS_PlosadUch, 1.0);  // 0.99996 in the file
}

TEST_F(DescriptionReadTest, QuarterOutlineIsKeptUnlessTheWriterRebuildsIt)
{
    for (const bool rebuilt : {false, true}) {
        app().settings.flag1051 = rebuilt;
        const auto project = openFixture(QStringLiteral("polyline.xml"));
        ASSERT_TRUE(project);
        const XmlElem externals = find(project->mDOMDocument.root(), ".//CadastralQuarters/CadastralQuarterInfo/Externals");
        EXPECT_EQ(bool(externals), !rebuilt) << rebuilt;
    }
}

TEST_F(DescriptionReadTest, ParcelSectionsComeInTheFormatsOrder)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    const XmlElem info = parcel(*project).ParcelInfo();
    EXPECT_EQ(childNames(info),
              (QStringList{"ParcelLocationInfo", "CategoryPurposeInfo", "OwnershipInfo", "ParcelMetricInfo",
                           "Proprietors", "LegalModeInfo", "TechnicalDocumentationInfo", "StateActInfo",
                           "ValuationInfo", "Leases", "Subleases", "Restrictions", "LandsParcel",
                           "AdjacentUnits"}));
    EXPECT_EQ(childNames(info.child("LegalModeInfo")),
              (QStringList{"LegalModeType", "Duration", "Grantee", "Grantor"}));
    EXPECT_EQ(childNames(info.child("OwnershipInfo")), (QStringList{"Code"}));
    // A proprietor's own legal mode is not taken for the parcel's.
    EXPECT_EQ(XmlOps::text(info.child("LegalModeInfo")), QString());
}

}  // namespace
