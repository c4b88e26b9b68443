/*
 * Tests of WriteSemDoc on the technical-documentation editor. SetUp reads the fixture document, so
 * every test starts from its shown values. A test types into boxes, or replaces the parcel XML,
 * and then checks what write() puts into the mDocument fields and into the first parcel's XML.
 * setRows stands in for a user editing the document list.
 */
#include <QToolBar>
#include <gtest/gtest.h>

#include "TehDocFixture.h"

namespace {

class TehDocWriteTest : public TehDocFixture {
protected:
    void SetUp() override
    {
        TehDocFixture::SetUp();
        read();
    }

    void setRows(const QStringList& codes)
    {
        documentList()->clear();
        // Each row holds only a code in column 0 and an empty name; the write uses only the codes.
        for (const QString& code : codes) new QTreeWidgetItem(documentList(), {code, QString()});
    }
};

TEST_F(TehDocWriteTest, WritesTheShownValuesIntoTheDocumentAndItsFirstParcel)
{
    type("FLTNomDoc", QStringLiteral("FL-2"));
    type("mskRegistrationDate", QStringLiteral("07.08.2012"));
    // The padding is trimmed in the XML: "  Міськрада  " is written as "Міськрада".
    type("txtApprovalAuthority", QStringLiteral("  Міськрада  "));
    type("txtExpertiseAuthority", QStringLiteral(" Держкомзем "));
    type("GA5DDocDatReg", QStringLiteral("01.02.2013"));
    type("txtDeliveryPerson(0)", QStringLiteral("Шевчук Олена Петрівна"));
    type("txtDeliveryPerson(8)", QStringLiteral("ВК 654321"));
    type("txtDeliveryPerson(9)", QStringLiteral("нова примітка"));
    write();
    EXPECT_EQ(document->FL_RegNomTechDoc, QStringLiteral("FL-2"));
    EXPECT_EQ(document->GA_DocumNaPravo5_DataReg, QStringLiteral("01.02.2013"));
    // Pairs of XPath and expected text. A typed dd.mm.yyyy date is written in ISO form. The GA5
    // date goes into both the act's registration date and DeliveryDate. The blank read as "ЯЯ
    // 123456" is split into series and number. The delivery person's name and passport are split
    // by words.
    const std::pair<const char*, const char*> expected[] = {
        {"//RegistrationData/BookNumber", "FL-2"},
        {"//RegistrationData/RegistrationDate", "2012-08-07"},
        {"//DraftingDate", ""},  // the IN4 date was not touched
        {"//ApprovalInfo/ApprovalAuthority", "Міськрада"},
        {"//Expertise/Expertise\xD0\x90uthority", "Держкомзем"},
        {"//StateActRegistrationInfo/RegistrationDate", "2013-02-01"},
        {"//DeliveryDate", "2013-02-01"},
        {"//StateActForm/Series", "ЯЯ"},
        {"//StateActForm/Number", "123456"},
        {"//DeliveryPerson//FullName/FirstName", "Олена"},
        {"//DeliveryPerson//PassportSeries", "ВК"},
        {"//DeliveryPerson//PassportNumber", "654321"},
        {"//DeliveryPerson//AdditionalInfo", "нова примітка"},
        {"//DeliveryPerson//Region", "Київська область"},
    };
    for (const auto& [path, text] : expected) EXPECT_EQ(xmlOf(*parcel, path), QString::fromUtf8(text)) << path;
}

TEST_F(TehDocWriteTest, TheDocumentListIsRebuiltInPlaceOfTheOldElements)
{
    // Each case gives the list part that replaces the fixture's three elements, the rows to write
    // and the children of the documentation block expected afterwards.
    const struct {
        const char* name;
        const char* before;  // the documentation block's list part
        QStringList rows;
        const char* after;
    } cases[] = {
        {"between registration and expertise", "<DocumentList>1</DocumentList><DocumentList>2</DocumentList><DocumentList>3</DocumentList>",
         {"007", "008"}, "RegistrationData,[007],[008],Expertise"},
        {"none before", "", {"007", "008"}, "RegistrationData,[007],[008],Expertise"},
        {"an empty list", "<DocumentList>1</DocumentList>", {}, "RegistrationData,Expertise"},
    };
    for (const auto& given : cases) {
        std::string info = fullInfo();
        // The fixture's own three DocumentList elements, which each case replaces.
        const std::string old = "<DocumentList>001</DocumentList><DocumentList>002</DocumentList><DocumentList>zz9</DocumentList>";
        info.replace(info.find(old), old.size(), given.before);
        giveInfo(*parcel, info.c_str());
        setRows(given.rows);
        write();
        // On failure, the message prints the actual sequence of children.
        EXPECT_TRUE(documentationChildren(*parcel).contains(QString::fromUtf8(given.after)))
            << given.name << ": " << documentationChildren(*parcel).toStdString();
    }
}

TEST_F(TehDocWriteTest, AMissingExpertiseIsMadeBeforeTheApprovalUnderTheSchemasName)
{
    std::string info = fullInfo();
    // Everything from <Expertise> up to <ApprovalInfo> is erased, so the parcel has no Expertise
    // element.
    info.erase(info.find("<Expertise>"), info.find("<ApprovalInfo>") - info.find("<Expertise>"));
    giveInfo(*parcel, info.c_str());
    type("txtExpertiseNumber", QStringLiteral(" 12 "));
    type("mskExpertiseDate", QStringLiteral("05.06.2014"));
    write();
    // The new Expertise is made directly before ApprovalInfo.
    EXPECT_TRUE(documentationChildren(*parcel).endsWith(QStringLiteral("Expertise,ApprovalInfo,ApprovalActDate")));
    // " 12 " is trimmed to "12", and the date is written in ISO form.
    EXPECT_EQ(xmlOf(*parcel, "//Expertise/ExpertiseNumber"), QStringLiteral("12"));
    EXPECT_EQ(xmlOf(*parcel, "//Expertise/ExpertiseDate"), QStringLiteral("2014-06-05"));
    EXPECT_EQ(xmlOf(*parcel, "//Expertise/ExpertiseAuthority"), QString()) << "only what was typed";
}

TEST_F(TehDocWriteTest, WithoutTechnicalDocumentationNoExpertiseIsMade)
{
    // The info holds only a state act, with no technical documentation to put an Expertise or a
    // document list into.
    giveInfo(*parcel, stateAct().c_str());
    write();
    EXPECT_FALSE(SemXml::find(parcel->ParcelInfo(), QStringLiteral("Expertise")));
    EXPECT_FALSE(SemXml::find(parcel->ParcelInfo(), QStringLiteral("DocumentList")));
}

TEST_F(TehDocWriteTest, APaddedBlankIsKeptInTheDocumentAndSplitIntoSeriesAndNumber)
{
    type("GA2TNomSerBlanka", QStringLiteral("  КВ 000111  "));
    write();
    // The document keeps the typed blank with its padding. The box shows it trimmed, and the XML
    // gets it split at the space into series and number.
    EXPECT_EQ(document->GA_DocumNaPravo2_SerNomBl, QStringLiteral("  КВ 000111  "));
    EXPECT_EQ(shown("GA2TNomSerBlanka"), QStringLiteral("КВ 000111"));
    EXPECT_EQ(xmlOf(*parcel, "//StateActForm/Series"), QStringLiteral("КВ"));
    EXPECT_EQ(xmlOf(*parcel, "//StateActForm/Number"), QStringLiteral("000111"));
}

// The signers' names by position; the first signer's middle name takes every later word.
TEST_F(TehDocWriteTest, SignerNamesAreSplitIntoTheirPartsByPosition)
{
    // Each case: the typed name, then the expected last, first and middle name of the first signer
    // and of the second signer.
    const struct {
        const char* typed;
        const char* first[3];
        const char* second[3];
    } cases[] = {
        {"Бойко Іван Петрович Молодший", {"Бойко", "Іван", "Петрович Молодший"}, {"Бойко", "Іван", "Петрович"}},
        {"Бойко  Іван Петрович", {"Бойко", "", "Іван Петрович"}, {"Бойко", "", "Іван"}},
    };
    for (const auto& given : cases) {
        type("txtActInfo(0)", QString::fromUtf8(given.typed));
        // The same text goes to both signers and to the delivery person, so one write checks all
        // three splits.
        type("txtActInfo(2)", QString::fromUtf8(given.typed));
        type("txtDeliveryPerson(0)", QString::fromUtf8(given.typed));
        write();
        const auto names = XmlOps::selectNodes(parcel->ParcelInfo(), QStringLiteral(".//SignedByName"));
        ASSERT_EQ(names.size(), 2u);
        for (int part = 0; part < 3; ++part) {
            // The children of each SignedByName are taken in document order, as last, first and
            // middle name.
            const auto children = std::vector<pugi::xml_node>(names[0].begin(), names[0].end());
            EXPECT_EQ(XmlOps::text(children[std::size_t(part)]), QString::fromUtf8(given.first[part])) << given.typed;
            const auto second = std::vector<pugi::xml_node>(names[1].begin(), names[1].end());
            EXPECT_EQ(XmlOps::text(second[std::size_t(part)]), QString::fromUtf8(given.second[part])) << given.typed;
        }
        // The delivery person's middle name is split like the first signer's, keeping every later
        // word.
        EXPECT_EQ(xmlOf(*parcel, "//DeliveryPerson//MiddleName"), QString::fromUtf8(given.first[2]));
    }
}

TEST_F(TehDocWriteTest, OnlyTheFirstParcelOfTheDocumentIsWritten)
{
    const auto second = addParcel(QStringLiteral("0120035"), fullInfo().c_str());
    // A second parcel with the same XML is linked to the document, so it is the document's second
    // parcel.
    document->LinkPolygon.Add(second->Pol_ID, second->Pol_ID);
    type("txtActInfo(7)", QStringLiteral("N10"));
    write();
    EXPECT_EQ(xmlOf(*parcel, "//EntitlementDocument/DocumentNumber"), QStringLiteral("N10"));
    // The second parcel keeps the "N9" it was made with.
    EXPECT_EQ(xmlOf(*second, "//EntitlementDocument/DocumentNumber"), QStringLiteral("N9"));
}

TEST_F(TehDocWriteTest, WithoutParcelOnlyTheIn4FieldsAreWritten)
{
    document->LinkPolygon.Remove(1);
    // Snapshots of the saved bytes and of the created-element count prove the XML is not changed,
    // and that no element is made and left unused.
    const QByteArray before = project->mDOMDocument.saveBytes();
    const quint64 made = project->mDOMDocument.createdElements();
    type("GA4TNomRegAkt", QStringLiteral("88"));
    write();
    EXPECT_EQ(document->GA_DocumNaPravo4_RegNom, QStringLiteral("88"));
    EXPECT_EQ(project->mDOMDocument.saveBytes(), before);
    EXPECT_EQ(project->mDOMDocument.createdElements(), made);
}

TEST_F(TehDocWriteTest, NothingIsWrittenOnceTheEditorIsCleared)
{
    type("FLTNomDoc", QStringLiteral("FL-9"));
    // After the clear, typing and writing must leave the document's "FL-1".
    editor->ClearSemDoc();
    type("FLTNomDoc", QStringLiteral("FL-9"));
    write();
    EXPECT_EQ(document->FL_RegNomTechDoc, QStringLiteral("FL-1"));
}

TEST_F(TehDocWriteTest, AGroupWritesOnlyTheChangedIn4FieldsAndNoXml)
{
    const auto other = addDocument(*addParcel(QStringLiteral("0120036"), fullInfo().c_str()));
    other->FL_RegNomTechDoc = QStringLiteral("FL-OTHER");
    other->GA_DocumNaPravo3_NomBookReg = QStringLiteral("33");
    editor->ClearSemDoc();
    // A merged document with kind "1" stands for the group in a group-mode read.
    mDocument merged;
    merged.GA_DocumNaPravo1_Vid = QStringLiteral("1");
    editor->ReadSemDoc(merged, true);
    at<jTComboD>(QStringLiteral("GA1CDocKod"))->setCode(QStringLiteral("2"));
    type("txtActInfo(7)", QStringLiteral("груповий"));
    // Each document is written in group mode from the same editor state.
    for (mDocument* each : {document.get(), other.get()}) editor->WriteSemDoc(*each, true);
    // Only the changed kind code reaches both documents. Untouched IN4 fields keep each document's
    // own value, and the XML keeps "N9".
    EXPECT_EQ(document->GA_DocumNaPravo1_Vid, QStringLiteral("2"));
    EXPECT_EQ(other->GA_DocumNaPravo1_Vid, QStringLiteral("2"));
    EXPECT_EQ(document->FL_RegNomTechDoc, QStringLiteral("FL-1"));
    EXPECT_EQ(other->FL_RegNomTechDoc, QStringLiteral("FL-OTHER"));
    EXPECT_EQ(other->GA_DocumNaPravo3_NomBookReg, QStringLiteral("33"));
    EXPECT_EQ(xmlOf(*parcel, "//EntitlementDocument/DocumentNumber"), QStringLiteral("N9"));
}

TEST_F(TehDocWriteTest, ADateTheBoxCannotLayOutIsWrittenBackAsRead)
{
    std::string info = fullInfo();
    const std::string date = "<ApprovalDate>2010-03-04</ApprovalDate>";
    // An approval date that is not a date is put in place of the ISO one.
    info.replace(info.find(date), date.size(), "<ApprovalDate>весна 2010</ApprovalDate>");
    giveInfo(*parcel, info.c_str());
    // A date with single-digit day and month, unlike the padded form.
    document->GA_DocumNaPravo5_DataReg = QStringLiteral("5.6.2010");
    editor->ClearSemDoc();
    read();
    write();
    // The date the box cannot show goes back to the XML unchanged, and the document keeps its own
    // date string.
    EXPECT_EQ(xmlOf(*parcel, "//ApprovalInfo/ApprovalDate"), QStringLiteral("весна 2010"));
    EXPECT_EQ(document->GA_DocumNaPravo5_DataReg, QStringLiteral("5.6.2010"));
    EXPECT_EQ(xmlOf(*parcel, "//DeliveryDate"), QStringLiteral("2010-05-06")) << "the act's own date, untouched";
}

}  // namespace
