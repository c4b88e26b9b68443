#include <gtest/gtest.h>

#include "XmlReadFixture.h"
#include "model/mDocument.h"

namespace {

class DocumentationReadTest : public XmlReadFixture {
protected:
    static const mDocument& document(const mProj& project) { return *project.colDocuments.Item(1); }
};

TEST_F(DocumentationReadTest, ExecutorStateActAndDocumentationFields)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    const mDocument& doc = document(*project);
    EXPECT_EQ(doc.TD_TipTechDok4_PIBVikonav, QStringLiteral("Коваль Петро"));
    EXPECT_EQ(doc.TD_TipTechDok3_PidprVikon, QStringLiteral("ТОВ Обрій"));
    EXPECT_EQ(doc.GA_DocumNaPravo2_SerNomBl, QStringLiteral("ЯЯ 123456"));
    EXPECT_EQ(doc.GA_DocumNaPravo3_NomBookReg, QStringLiteral("12"));
    EXPECT_EQ(doc.GA_DocumNaPravo4_RegNom, QStringLiteral("010933200123"));
    EXPECT_EQ(doc.GA_DocumNaPravo5_DataReg, QStringLiteral("25122009"));
    EXPECT_EQ(doc.TD_TipTechDok2_Data, QStringLiteral("19092017"));
    EXPECT_EQ(doc.FL_RegNomTechDoc, QStringLiteral("К-15"));
    const XmlElem info = parcel(*project).ParcelInfo();
    EXPECT_EQ(doc.StateActInfo, info.child("StateActInfo"));
    EXPECT_EQ(doc.TechnicalDocumentationInfo, info.child("TechnicalDocumentationInfo"));
    EXPECT_TRUE(doc.TechnicalDocumentationInfo.child("ApprovalActDate"));
}

TEST_F(DocumentationReadTest, StateActGainsRegistrationPersonsAndDelivery)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    const XmlElem stateAct = document(*project).StateActInfo;
    EXPECT_EQ(childNames(stateAct), (QStringList{"StateActForm", "StateActRegistrationInfo", "DeliveryDate",
                                                 "DeliveryPerson", "EntitlementDocument"}));
    EXPECT_EQ(childNames(find(stateAct, "StateActRegistrationInfo/RegistrationPersonInfo")),
              (QStringList{"SignedByName", "SignedByName", "SignedByPosition", "SignedByPosition", "RegisteredBy",
                           "RegisteredByPosition"}));
    EXPECT_EQ(childNames(find(stateAct, "DeliveryPerson/NaturalPerson")),
              (QStringList{"FullName", "TaxNumber", "Passport", "AdditionalInfoBlock", "Citizenship", "Address"}));
    EXPECT_EQ(XmlOps::selectNodes(stateAct.child("DeliveryPerson"), QStringLiteral(".//*")).size(), 25u);
    EXPECT_EQ(childNames(stateAct.child("EntitlementDocument")),
              (QStringList{"Document", "DocumentDate", "DocumentNumber", "ApprovalAuthority"}));
}

TEST_F(DocumentationReadTest, MissingDraftingDateIsMadeBehindTheDocumentationType)
{
    const auto project = openFixture(QStringLiteral("segments.xml"));
    ASSERT_TRUE(project);
    const mDocument& doc = document(*project);
    EXPECT_EQ(doc.TD_TipTechDok2_Data, QString());
    EXPECT_EQ(childNames(doc.TechnicalDocumentationInfo),
              (QStringList{"DocumentationType", "DraftingDate", "DocumentList", "ApprovalActDate"}));
}

TEST_F(DocumentationReadTest, ExecutorIsCompleted)
{
    const auto project = openFixture(QStringLiteral("polyline.xml"));
    ASSERT_TRUE(project);
    const XmlElem executor = project->Executor;
    ASSERT_TRUE(executor);
    EXPECT_EQ(childNames(executor), (QStringList{"CompanyName", "EDRPOU", "TaxNumber", "Chief", "Executor", "Address"}));
    EXPECT_EQ(childNames(find(executor, "Chief/Qualification")),
              (QStringList{"QualificationNumber", "QualificationDate"}));
    EXPECT_EQ(childNames(find(executor, "Executor/Qualification")),
              (QStringList{"Extra", "QualificationNumber", "QualificationDate"}));
    EXPECT_EQ(childNames(executor.child("Address")), (QStringList{"Country", "ZIP", "Region"}));
}

TEST_F(DocumentationReadTest, FileWithoutWorkInfoGainsAnEmptyOne)
{
    const auto project = openFixture(QStringLiteral("segments.xml"));
    ASSERT_TRUE(project);
    EXPECT_FALSE(project->Executor);
    EXPECT_EQ(childNames(find(project->mDOMDocument.root(), "//AdditionalPart")),
              (QStringList{"ServiceInfo", "InfoLandWork"}));
}

}  // namespace
