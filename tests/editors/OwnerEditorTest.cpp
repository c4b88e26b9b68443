/*
 * Checks that the owner editor shows what the owner's XML blocks hold: the grantee from the
 * legal-mode block, the term dates, and the proprietor's passport and additional data. Each test
 * writes straight into the blocks with setAt or SemXml, has the editor show the owner again, and
 * compares the controls' text. The grantee cases pair a change to one full person with the four
 * texts the editor should then show.
 */
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "OwnerEditorFixture.h"

namespace {

using OwnerEditorTest = OwnerEditorFixture;

// A failed put names its path. A fatal failure in this helper ends only the helper, so the calling
// test goes on and its later checks report as well.
void setAt(XmlElem block, const char* path, const QString& value)
{
    ASSERT_TRUE(SemXml::put(block, QLatin1String(path), value)) << path;
}

// --- Reading -------------------------------------------------------------------------------

struct GranteeReadCase {
    // Becomes the test's name suffix through the generator at the end of the instantiation, so it
    // has to be a valid identifier and unique among the cases.
    const char* name;
    // Receives the owner's legal-mode block and changes it before the editor reads it.
    std::function<void(XmlElem mode)> prepare;
    QString fullName;
    QString taxNumber;
    QString edrpou;
    // Expected text of the combined passport box. Person cases with no passport elements expect a
    // single blank; the blank-tax-number case expects it empty like every other grantee box.
    QString seriesNumber;
};

class OwnerGranteeReadTest : public OwnerEditorFixture, public ::testing::WithParamInterface<GranteeReadCase> {};

// A complete natural-person grantee with a ten-digit tax number. Each case below starts from it
// and changes one piece.
void person(XmlElem mode)
{
    setAt(mode, "//Grantee/NaturalPerson/FullName/LastName", QStringLiteral("Шевченко"));
    setAt(mode, "//Grantee/NaturalPerson/FullName/FirstName", QStringLiteral("Тарас"));
    setAt(mode, "//Grantee/NaturalPerson/FullName/MiddleName", QStringLiteral("Григорович"));
    setAt(mode, "//Grantee/NaturalPerson/TaxNumber", QStringLiteral("1234567890"));
}

TEST_P(OwnerGranteeReadTest, ShowsTheGranteeAsItsCodesSay)
{
    const GranteeReadCase& c = GetParam();
    c.prepare(owner->LegalModeInfo());
    // The editor reads an owner's blocks only when it shows that owner, so going to the other
    // owner and back picks up the block just changed.
    click(other->Vl_ID);
    click(owner->Vl_ID);
    EXPECT_EQ(text("txtGranteeFullName")->text(), c.fullName);
    EXPECT_EQ(text("txtGranteeTaxNumber")->text(), c.taxNumber);
    EXPECT_EQ(text("txtGranteeEDRPOU")->text(), c.edrpou);
    EXPECT_EQ(text("cboGranteePassportSeriesNumber")->text(), c.seriesNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerGranteeReadTest,
    ::testing::Values(
        GranteeReadCase{"FullPerson", person, "Шевченко Тарас Григорович", "1234567890", "", " "},
        GranteeReadCase{"BlankTaxNumberIsNoPerson",
                        [](XmlElem mode) {
                            person(mode);
                            // A tax number of blanks is treated as no person: every grantee box,
                            // the passport box included, comes out empty.
                            setAt(mode, "//Grantee/NaturalPerson/TaxNumber", QStringLiteral("  "));
                        },
                        "", "", "", ""},
        GranteeReadCase{"MissingTaxNumberIsShown",
                        [](XmlElem mode) {
                            person(mode);
                            // A missing tax number, unlike a blank one, still shows the person's
                            // name.
                            SemXml::remove(mode, QStringLiteral("//Grantee/NaturalPerson/TaxNumber"));
                        },
                        "Шевченко Тарас Григорович", "", "", " "},
        GranteeReadCase{"BothCodesShowTheEntitysName",
                        [](XmlElem mode) {
                            person(mode);
                            // With both codes present, the name box shows the entity's name while
                            // both code boxes keep their own values.
                            setAt(mode, "//Grantee/LegalEntity/EDRPOU", QStringLiteral("12345678"));
                            setAt(mode, "//Grantee/LegalEntity/Name", QStringLiteral("ТОВ Колос"));
                        },
                        "ТОВ Колос", "1234567890", "12345678", " "},
        GranteeReadCase{"NoMiddleNameElement",
                        [](XmlElem mode) {
                            person(mode);
                            // A removed middle name leaves no trailing blank. An empty middle-name
                            // element still adds its separator, as the next case expects.
                            SemXml::remove(mode, QStringLiteral("//Grantee/NaturalPerson/FullName/MiddleName"));
                        },
                        "Шевченко Тарас", "1234567890", "", " "},
        GranteeReadCase{"EmptyMiddleNameLeavesABlank",
                        [](XmlElem mode) {
                            person(mode);
                            setAt(mode, "//Grantee/NaturalPerson/FullName/MiddleName", QString());
                        },
                        "Шевченко Тарас ", "1234567890", "", " "},
        GranteeReadCase{"NoLastNameElement",
                        [](XmlElem mode) {
                            person(mode);
                            // A missing last name leaves the separator in front: " Тарас
                            // Григорович".
                            SemXml::remove(mode, QStringLiteral("//Grantee/NaturalPerson/FullName/LastName"));
                        },
                        " Тарас Григорович", "1234567890", "", " "},
        GranteeReadCase{"SeriesAlone",
                        [](XmlElem mode) {
                            person(mode);
                            setAt(mode, "//Grantee/NaturalPerson/Passport/PassportSeries", QStringLiteral("СН"));
                            // A series without a number shows the series alone, with no blank
                            // added.
                            SemXml::remove(mode, QStringLiteral("//Grantee/NaturalPerson/Passport/PassportNumber"));
                        },
                        "Шевченко Тарас Григорович", "1234567890", "", "СН"}),
    [](const ::testing::TestParamInfo<GranteeReadCase>& info) { return info.param.name; });

// XML dates show as dd.mm.yyyy; a date of two parts leaves its box empty; the owner's
// passport data and additional data come from the owner's own element.
TEST_F(OwnerEditorTest, ReadsDatesAndProprietorData)
{
    setAt(other->LegalModeInfo(), "//Duration/StartDate", QStringLiteral("2020-03-04"));
    // "2020-03" has only two parts, so the expiration box is expected to stay empty.
    setAt(other->LegalModeInfo(), "//Duration/ExpirationDate", QStringLiteral("2020-03"));
    setAt(other->LegalModeInfo(), "//LegalModeType", QStringLiteral("1"));
    setAt(other->ProprietorInfo(), ".//Passport/IssuanceAuthority", QStringLiteral("Броварський РВ"));
    setAt(other->ProprietorInfo(), ".//Passport/PassportIssuedDate", QStringLiteral("1999-12-31"));
    setAt(other->ProprietorInfo(), "//NaturalPerson/AdditionalInfoBlock/AdditionalInfo", QStringLiteral("особи"));
    // A second AdditionalInfo, directly under the proprietor element, holds padded text. The box
    // is expected to show this one, trimmed, not the one nested under NaturalPerson.
    XmlOps::setText(XmlOps::selectSingle(other->ProprietorInfo(), QStringLiteral("AdditionalInfoBlock/AdditionalInfo")),
                    QStringLiteral("  власника  "));
    other->VP_PravVlasnDola = QStringLiteral("1/3");
    click(other->Vl_ID);
    click(other->Vl_ID);
    EXPECT_EQ(date("mskStartDate")->text(), "04.03.2020");
    EXPECT_EQ(date("mskExpirationDate")->Text(), "");
    EXPECT_EQ(combo("cboLegalModeType")->Code(), "1");
    EXPECT_EQ(combo("jTxtKemVydan")->Text(), "Броварський РВ");
    EXPECT_EQ(date("mskPassportIssuedDate")->text(), "31.12.1999");
    EXPECT_EQ(owned<QPlainTextEdit>("txtAdditionalInfo")->toPlainText(), "власника");
    EXPECT_EQ(text("VPTVlDolaVlasn")->text(), "1/3");
    EXPECT_TRUE(app().flagSemLoaded);
}

}  // namespace
