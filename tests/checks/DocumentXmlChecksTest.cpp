/*
 * Checks the XML run of a document's semantic test, SemantikTestXML, against the technical
 * documentation and state act sections of a parcel's ParcelInfo block. The fixture fills every
 * leaf with "1", so a complete document reports nothing. Each case then removes or empties nodes
 * through the parcel's block, runs the check and reads the findings through takeOf. takeOf
 * verifies the document key and kind word and leaves "error;status|name|text", where the name is
 * the section's label. Further tests cover a document without sections, a state act with no text,
 * and how the XML run treats marks left by the IN4 run.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "XmlEdits.h"
#include "checks/CheckRuns.h"
#include "model/mDocument.h"
#include "model/mPolygon.h"
#include "platform/xml/XmlOps.h"

namespace {

// A document whose technical documentation and state act are the sections of a parcel's
// block, as the XML reader hands them over, with every datum filled.
class DocumentXmlChecksTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        makeDocument();
    }

    // Each call adds a new parcel and document and points the fixture at them, so every case
    // starts complete and does not see the previous case's edits; the earlier objects stay in the
    // project.
    void makeDocument()
    {
        parcel = project->colPolygons.Add();
        document = project->colDocuments.Add();
        // The sections are taken from the parcel's block, so edits applied later through
        // parcel->ParcelInfo() are what the document's check reads.
        const XmlElem block = parcel->ParcelInfo();
        document->TechnicalDocumentationInfo = XmlOps::selectSingle(block, QStringLiteral("TechnicalDocumentationInfo"));
        document->StateActInfo = XmlOps::selectSingle(block, QStringLiteral("StateActInfo"));
        fillLeaves(document->TechnicalDocumentationInfo, QStringLiteral("1"));
        fillLeaves(document->StateActInfo, QStringLiteral("1"));
    }

    QStringList documentFindings() { return takeOf(document->Doc_ID, QStringLiteral("Документ")); }

    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mDocument> document;
};

TEST_F(DocumentXmlChecksTest, TheDocumentationAndTheStateActReportByTheirBranches)
{
    struct Case {
        std::vector<XmlEdit> edits;
        QStringList expected;
    };
    using E = XmlEdit;
    // Labels sit between bars as the finding's name field, which here names the section's branch
    // rather than the object.
    const QString td = "|Тех.документация|";
    const QString reg = "|Регистрация тех.документация|";
    const QString approval = "|Утверждение тех.документация|";
    const QString act = "|Госакт|";
    const QString basis = "|Госакт, основание|";
    // A missing branch and a present one with empty leaves differ. Removing RegistrationData or
    // ApprovalInfo reports nothing, while emptying ApprovalInfo or all three registration leaves
    // gives one summary finding under that branch's first error number. Findings come in check
    // order, not by number, as 81 before 80 shows.
    const Case cases[] = {
        {{}, {}},
        {{{E::Remove, "//DocumentationType"}, {E::Empty, "//DraftingDate"}},
         {"20;1" + td + "Отсутствует вид документации", "7;1" + td + "Не введена дата изготовления документации"}},
        {{{E::Remove, "//RegistrationData"}}, {}},
        {{{E::Empty, "//RegistrationData/BookNumber"}, {E::Empty, "//RegistrationData/RegistrationDate"},
          {E::Empty, "//RegistrationData/RegistrationAuthority"}},
         {"21;3" + reg + "Не указаны данные регистрации документации"}},
        {{{E::Remove, "//RegistrationData/BookNumber"}, {E::Empty, "//RegistrationData/RegistrationAuthority"}},
         {"21;3" + reg + "Отсутствует учетный номер документации",
          "23;3" + reg + "Не введен орган, зарегистрировавший документацию"}},
        {{{E::Empty, "//DocumentList"}}, {"24;1" + td + "Не указан перечень документов в документации"}},
        {{{E::Remove, "//ApprovalInfo"}}, {}},
        {{{E::Empty, "//ApprovalInfo"}}, {"25;3" + approval + "Не указаны данные утверждения документации"}},
        // The state act's basis has an ApprovalAuthority too; the documentation's own is missing.
        {{{E::Remove, "//ApprovalInfo/ApprovalAuthority"}, {E::Remove, "//ApprovalInfo/ApprovalNumber"},
          {E::Remove, "//ApprovalInfo/ApprovalDocument"}},
         {"25;3" + approval + "Отсутствует орган, утвердивший документацию",
          "26;3" + approval + "Отсутствует номер документа, утвердившего документацию",
          "28;3" + approval + "Отсутствует название документа, утверждающего документацию"}},
        {{{E::Remove, "//ApprovalActDate"}}, {"29;2" + td + "Отсутствует дата акта-приема документации"}},
        {{{E::Empty, "//StateActType"}, {E::Remove, "//StateActForm"}},
         {"40;1" + act + "Не указан тип госакта", "41;1" + act + "Отсутствуют серия и номер госакта"}},
        {{{E::Empty, "//StateActForm/Number"}}, {"41;1" + act + "Не введен номер госакта"}},
        {{{E::Remove, "//StateActRegistrationInfo"}}, {"42;1" + act + "Отсутствуют данные регистрации госакт"}},
        {{{E::Remove, "//StateActRegistrationInfo/RegistrationNumber"}},
         {"44;1" + act + "Отсутствуют регистрационный номер госакта в книге регистрации"}},
        {{{E::Remove, "//RegistrationPersonInfo"}}, {"46;1" + act + "Отсутствуют данные о лицах, подсавшие госакт"}},
        {{{E::Empty, "//RegisteredBy"}}, {"50;3" + act + "Не введены ФИО лица, зарегистрировавшего госакт "}},
        {{{E::Remove, "//DeliveryPerson"}}, {"70;1" + act + "Отсутствуют данные владельца госакта"}},
        {{{E::Empty, "//DeliveryPerson//TaxNumber"}, {E::Remove, "//DeliveryPerson//Passport"}},
         {"71;1" + act + "Не введен ИНН владельца госакта", "82;1" + act + "Отсутствуют данные паспорта владельца госакта"}},
        {{{E::Empty, "//DeliveryPerson//Address/ZIP"}, {E::Remove, "//DeliveryPerson//Citizenship"}},
         {"81;1" + act + "Отсутствует гражданство владельца госакта",
          "80;3" + act + "Не указан почтовый индекс владельца госакта"}},
        {{{E::Remove, "//DeliveryPerson//Address"}}, {"72;1" + act + "Отсутствуют данные прописки владельца госакта"}},
        {{{E::Remove, "//EntitlementDocument"}}, {"60;1" + basis + "Отсутствуют данные документа основания для выдачи госакта"}},
        {{{E::Empty, "//EntitlementDocument/DocumentDate"}},
         {"63;1" + basis + "Не введено дата документа основания для выдачи госакта"}},
    };
    for (const Case& c : cases) {
        makeDocument();
        for (const XmlEdit& edit : c.edits) applyEdit(parcel->ParcelInfo(), edit);
        document->SemantikTestXML();
        // A failing case is named by its first edit's path, or by "complete" for the unedited one.
        EXPECT_EQ(documentFindings(), c.expected) << (c.edits.empty() ? "complete" : c.edits.front().path);
    }
}

// A document read from IN4 has neither section: one finding, the state act unchecked.
TEST_F(DocumentXmlChecksTest, ADocumentWithoutSectionsReportsOnlyTheMissingDocumentation)
{
    document->TechnicalDocumentationInfo = XmlElem();
    document->StateActInfo = XmlElem();
    document->SemantikTestXML();
    EXPECT_EQ(documentFindings(), QStringList{"20;1|Тех.документация|Отсутсвует документация"});
}

// Empty by XmlNodeEmpty: no child holds text, so not even the state act's type is missed.
TEST_F(DocumentXmlChecksTest, AStateActHoldingOnlyAnEmptyTypeIsNotChecked)
{
    const XmlElem act = document->StateActInfo;
    while (act.last_child() != act.first_child()) XmlOps::remove(act.last_child());
    // After the loop only the first child is left; clearing its text leaves the section with no
    // child that holds text.
    XmlOps::setText(act.first_child(), QString());
    // The remaining child must be the type, or the case would test a different field.
    ASSERT_EQ(XmlOps::name(act.first_child()), QStringLiteral("StateActType"));
    document->SemantikTestXML();
    EXPECT_EQ(documentFindings(), QStringList{});
}

// The IN4 run marks the document; the XML run clears its flags and mark, even with findings.
TEST_F(DocumentXmlChecksTest, TheXmlRunUnmarksADocumentTheIn4RunMarked)
{
    // The new document's IN4 fields are empty, so this run reports findings and sets ErrObj;
    // take() then drops those findings.
    document->SemantikTest();
    ASSERT_TRUE(document->ErrObj);
    take();
    // Only the type is emptied, so the XML run has exactly one thing to report.
    XmlOps::setText(XmlOps::selectSingle(document->StateActInfo, QStringLiteral("StateActType")), QString());
    document->SemantikTestXML();
    EXPECT_EQ(documentFindings(), QStringList{"40;1|Госакт|Не указан тип госакта"});
    EXPECT_FALSE(document->ErrObj);
    EXPECT_EQ(std::count(document->ErrFlags.begin(), document->ErrFlags.end(), true), 0);
}

}  // namespace
