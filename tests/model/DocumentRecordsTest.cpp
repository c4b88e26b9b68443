#include <gtest/gtest.h>

#include "model/ModelError.h"
#include "model/mDocument.h"

namespace {

using Setter = void (mDocument::*)(const In4Record::PartList&);

struct DocumentCase {
    const char* name;
    Setter setter;
    QStringList parts;
    QString (*getter)(mDocument&);
    QString text;
};

void PrintTo(const DocumentCase& c, std::ostream* out)
{
    *out << c.name;
}

QString ga(mDocument& d) { return d.GA_L(); }
QString td(mDocument& d) { return d.TD_L(); }
QString pz(mDocument& d) { return d.PZ_L(); }
QString fl(mDocument& d) { return d.FL_L(); }

class DocumentGetterTest : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(DocumentGetterTest, GivesTheRecordTextTwice)
{
    const DocumentCase& c = GetParam();
    mDocument document;
    (document.*c.setter)(c.parts);
    EXPECT_EQ(c.getter(document), c.text);
    EXPECT_EQ(c.getter(document), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Records, DocumentGetterTest,
    ::testing::Values(
        DocumentCase{"TitleKeepsDashesInsideValues", &mDocument::setGA_L,
                     {" Державний акт ", "ЯЯ-123456", "", " 2-326", "05.03.2004"}, ga,
                     "Державний акт,ЯЯ-123456,-, 2-326,05.03.2004"},
        DocumentCase{"TitleDateWithDashes", &mDocument::setGA_L, {"1", "", "", "", "05-03-2004"}, ga,
                     "1,-,-,-,05.03.2004"},
        DocumentCase{"TitleDateDigitsGetDots", &mDocument::setGA_L, {"1", "", "", "", "05032004"}, ga,
                     "1,-,-,-,05.03.2004"},
        DocumentCase{"TitleEmpty", &mDocument::setGA_L, {"", "", "", "", ""}, ga, ""},
        DocumentCase{"DocumentationOnlyExecutor", &mDocument::setTD_L, {"", "", "", "Петренко П.П."}, td,
                     "-,-,-,Петренко П.П."},
        DocumentCase{"DocumentationOrganisationQuoted", &mDocument::setTD_L,
                     {" 02 ", "050304", "ТОВ \"Геодезія\"", ""}, td, "02,05.03.04,ТОВ \\\"Геодезія\\\",-"},
        DocumentCase{"DocumentationEmpty", &mDocument::setTD_L, {"", "", "", ""}, td, ""},
        DocumentCase{"BasisMaskDropped", &mDocument::setPZ_L, {" 5 ", "__.__._____", "12", ""}, pz, "5,-,12,-"},
        DocumentCase{"BasisDateHasNoDateRule", &mDocument::setPZ_L, {"5", "5.3.2004"}, pz, "5,5.3.2004,-,-"},
        DocumentCase{"RegistrationNumberTrimmed", &mDocument::setFL_L, {" 123 "}, fl, "123"},
        DocumentCase{"RegistrationNumberEmpty", &mDocument::setFL_L, {""}, fl, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentRecordsTest, TitleSetterStoresPartsAsTheirRulesSay)
{
    mDocument document;
    document.setGA_L({" Державний акт ", " ЯЯ-123456", " - ", "01-2", "05-03-2004"});
    EXPECT_EQ(document.GA_DocumNaPravo1_Vid, "Державний акт");
    EXPECT_EQ(document.GA_DocumNaPravo2_SerNomBl, " ЯЯ-123456");
    EXPECT_EQ(document.GA_DocumNaPravo3_NomBookReg, "") << "a lone dash is the empty marker";
    EXPECT_EQ(document.GA_DocumNaPravo4_RegNom, "01-2");
    EXPECT_EQ(document.GA_DocumNaPravo5_DataReg, "05032004") << "dashes separate a date's parts";
}

TEST(DocumentRecordsTest, ShortPartListKeepsTheLaterParts)
{
    mDocument document;
    document.setGA_L({"1", "ЯЯ123456", "7", "012", "05.03.2004"});
    document.setGA_L({"2", "ЯБ654321"});
    EXPECT_EQ(document.GA_L(), "2,ЯБ654321,7,012,05.03.2004");
}

TEST(DocumentRecordsTest, DatesAreStoredBackNormalised)
{
    mDocument document;
    document.setTD_L({"02", "05032004"});
    document.setGA_L({"1", "", "", "", "050304"});
    document.TD_L();
    document.GA_L();
    EXPECT_EQ(document.TD_TipTechDok2_Data, "05.03.2004");
    EXPECT_EQ(document.GA_DocumNaPravo5_DataReg, "05.03.04");
}

TEST(DocumentRecordsTest, OrganisationMemberKeepsPlainQuotes)
{
    mDocument document;
    document.setTD_L({"02", "", "ТОВ \"Геодезія\""});
    document.TD_L();
    EXPECT_EQ(document.TD_TipTechDok3_PidprVikon, "ТОВ \"Геодезія\"");
}

TEST(DocumentRecordsTest, FreeValuesByNumber)
{
    mDocument document;
    document.freeValue(1) = "перше";
    document.freeValue(10) = "десяте";
    EXPECT_EQ(document.V1, "перше");
    EXPECT_EQ(document.V10, "десяте");
    EXPECT_THROW(document.freeValue(0), ModelError);
    EXPECT_THROW(document.freeValue(11), ModelError);
}

TEST(DocumentRecordsTest, LinkedKeysKeepTheOrderOfLinking)
{
    mDocument document;
    for (const QString key : {"O_00003", "O_00001", "O_00002"}) document.LinkOwner.Add(key, key);
    document.LinkOwner.Remove(QStringLiteral("O_00001"));
    EXPECT_EQ(document.LinkOwner.Item(1), "O_00003");
    EXPECT_EQ(document.LinkOwner.Item(2), "O_00002");
    EXPECT_EQ(document.LinkOwner.indexOf(QStringLiteral("O_00002")), 2);
}

}  // namespace
