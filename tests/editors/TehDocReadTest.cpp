/*
 * Tests of ReadSemDoc on the technical-documentation editor. They check what the boxes show from
 * the fixture document and the XML of its first parcel. They also cover an empty drafting date, a
 * document with no parcel, state-act signers and delivery persons across parameterised cases,
 * group mode and clearing. The last test checks that the finding and dictionary tables name
 * controls that exist on the form. The read, type, write and shown helpers and the fixture XML
 * come from TehDocFixture.
 */
#include <QToolBar>
#include <gtest/gtest.h>

#include "TehDocFixture.h"
#include "editors/DictionaryAssignments.h"
#include "editors/SemFieldTable.h"

namespace {

using TehDocReadTest = TehDocFixture;

TEST_F(TehDocReadTest, ShowsTheDocumentAndTheXmlOfItsFirstParcel)
{
    // The modified flag is cleared first, so a later check can prove that reading does not set it.
    project->setIPrModify(false);
    read();
    // Pairs of control name and shown text. XML dates appear as dd.mm.yyyy, so the fixture's
    // 2010-03-04 approval date shows as 04.03.2010.
    const std::pair<const char*, const char*> expected[] = {
        {"FLTNomDoc", "FL-1"},
        {"TD2Dsklad", "12.03.2010"},
        {"GA2TNomSerBlanka", "ЯЯ 123456"},
        {"GA3TNomRegBookRada", "5"},  // the act's own book number before the IN4 one
        {"mskRegistrationDate", "05.01.2011"},
        {"txtRegistrationAuthority", "Відділ"},
        {"mskApprovalActDate", "01.04.2010"},
        {"txtApprovalAuthority", "Рада"},
        {"mskApprovalDate", "04.03.2010"},
        {"txtExpertiseAuthority", "Орган"},  // spelled with a Cyrillic А in the file
        {"mskExpertiseDate", "03.02.2012"},
        {"txtExpertiseNumber", "7"},
        {"txtActInfo(8)", "2"},
        {"txtActInfo(0)", "A B C"},
        {"txtActInfo(1)", "голова"},
        {"txtActInfo(2)", "D E F"},
        {"txtActInfo(3)", "секретар"},
        {"txtActInfo(4)", "Реєстр Іван Іванович"},
        {"txtActInfo(7)", "N9"},
        {"mskActInfo", "09.09.2009"},
        {"txtDeliveryPerson(0)", "Коваль Петро Іванович"},
        {"txtDeliveryPerson(1)", "1234567890"},
        {"txtDeliveryPerson(8)", "АБ 123456"},
        {"mskDeliveryPersonPassportIssuedDate", "03.02.2001"},
        {"jTxtDeliveryPerson(1)", "Київська"},
        {"jTxtDeliveryPerson(2)", "Фастівський"},
        {"txtDeliveryPerson(6)", "3"},
        {"txtDeliveryPerson(9)", "примітка"},
    };
    for (const auto& [control, text] : expected) EXPECT_EQ(shown(control), QString::fromUtf8(text)) << control;
    EXPECT_EQ(listCodes(), QStringList({"001", "002", "zz9"}));
    // zz9 gets an empty name column because the dictionary has no such code.
    EXPECT_EQ(documentList()->topLevelItem(2)->text(1), QString()) << "a code the dictionary does not know";
    // Rows from a read carry no KeyRole value, unlike rows put in by the chooser.
    EXPECT_TRUE(documentList()->topLevelItem(0)->data(0, frmTehDoc::KeyRole).toString().isEmpty());
    EXPECT_FALSE(project->iPrModify()) << "reading changes nothing";
    EXPECT_TRUE(app().flagSemLoaded);
}

// Reading writes nothing, an empty drafting date included; the IN4 date typed goes into
// the file's drafting date.
TEST_F(TehDocReadTest, AnEmptyDraftingDateStaysEmptyUntilADateIsTyped)
{
    // Read, clear and read again: the second read still leaves DraftingDate empty.
    read();
    editor->ClearSemDoc();
    read();
    EXPECT_EQ(xmlOf(*parcel, "//DraftingDate"), QString());
    type("TD2Dsklad", QStringLiteral("01.01.2020"));
    write();
    // The typed 01.01.2020 is written as the ISO date 2020-01-01.
    EXPECT_EQ(xmlOf(*parcel, "//DraftingDate"), QStringLiteral("2020-01-01"));
    EXPECT_TRUE(project->iPrModify());
}

TEST_F(TehDocReadTest, ADocumentWithoutParcelShowsItsIn4FieldsOnly)
{
    // With the parcel unlinked from the document, only the IN4 values can be read.
    document->LinkPolygon.Remove(1);
    project->setIPrModify(false);
    read();
    EXPECT_EQ(shown("FLTNomDoc"), QStringLiteral("FL-1"));
    // The book number is the IN4 "9" here; with a parcel, the act's own "5" is shown instead.
    EXPECT_EQ(shown("GA3TNomRegBookRada"), QStringLiteral("9"));
    EXPECT_EQ(shown("txtActInfo(0)"), QString());
    // No parcel means no document list rows, and the XML stays untouched.
    EXPECT_EQ(documentList()->topLevelItemCount(), 0);
    EXPECT_EQ(xmlOf(*parcel, "//DraftingDate"), QString());
    EXPECT_FALSE(project->iPrModify());
}

// Each case: the state act's signers and delivery person, and what the boxes show.
struct StateActCase {
    const char* name;
    const char* signers;
    const char* delivery;
    const char* firstSigner;
    const char* secondSigner;
    const char* deliveryName;
};

class TehDocStateActRead : public TehDocFixture, public ::testing::WithParamInterface<StateActCase> {};

TEST_P(TehDocStateActRead, ShowsSignersAndDeliveryPerson)
{
    const StateActCase& given = GetParam();
    // The parcel's info becomes the documentation part plus a state act built from the case's
    // signer and delivery XML.
    giveInfo(*parcel, (kDocumentation + stateAct(given.signers, given.delivery)).c_str());
    // Text typed before the read: when the act has only one signer, the second box keeps this
    // text, so a read leaves a box it has no value for alone.
    type("txtActInfo(2)", QStringLiteral("до читання"));
    read();
    EXPECT_EQ(shown("txtActInfo(0)"), QString::fromUtf8(given.firstSigner));
    EXPECT_EQ(shown("txtActInfo(2)"), QString::fromUtf8(given.secondSigner));
    EXPECT_EQ(shown("txtDeliveryPerson(0)"), QString::fromUtf8(given.deliveryName));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TehDocStateActRead,
    ::testing::Values(
        StateActCase{"OneSigner", "<SignedByName><LastName>A</LastName><FirstName>B</FirstName></SignedByName>", "",
                     "A B", "до читання", ""},
        StateActCase{"PaddedParts",
                     "<SignedByName><LastName> A</LastName><FirstName>  B  </FirstName><MiddleName>C </MiddleName>"
                     "</SignedByName>",
                     "", "A B C", "до читання", ""},
        StateActCase{"BothPersonKinds", TehDocFixture::kTwoSigners,
                     "<DeliveryPerson><LegalEntity><Name>ТОВ Поле</Name><EDRPOU>123</EDRPOU></LegalEntity>"
                     "<NaturalPerson><FullName><LastName>Бондар</LastName><FirstName>Ганна</FirstName></FullName>"
                     "</NaturalPerson></DeliveryPerson>",
                     "A B C", "D E F", "Бондар Ганна"},
        StateActCase{"LegalEntity", TehDocFixture::kTwoSigners,
                     "<DeliveryPerson><LegalEntity><Name>ТОВ Поле</Name><EDRPOU>123</EDRPOU></LegalEntity>"
                     "</DeliveryPerson>",
                     "A B C", "D E F", "ТОВ Поле"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TehDocReadTest, AnEmptyBookNumberOfTheActEmptiesTheIn4One)
{
    std::string info = fullInfo();
    const std::string number = "<RegistrationBookNumber>5</RegistrationBookNumber>";
    // The act's book number "5" is replaced by an empty element.
    info.replace(info.find(number), number.size(), "<RegistrationBookNumber></RegistrationBookNumber>");
    giveInfo(*parcel, info.c_str());
    read();
    // The act's empty value wins over the IN4 "9", so the box is empty.
    EXPECT_EQ(shown("GA3TNomRegBookRada"), QString());
}

TEST_F(TehDocReadTest, GroupModeKeepsTheIn4ValuesInTagsAndShowsNoXml)
{
    // A kind is set on the document so that the kind code has a value to keep in its tag.
    document->GA_DocumNaPravo1_Vid = QStringLiteral("2");
    // In group mode each IN4 value is kept in the control's "Tag" property as well as shown.
    // Nothing is read from the XML, so the act's signer box stays empty.
    read(true);
    for (const char* name : {"FLTNomDoc", "TD2Dsklad", "GA1CDocKod", "GA2TNomSerBlanka", "GA3TNomRegBookRada",
                             "GA4TNomRegAkt", "GA5DDocDatReg"})
        EXPECT_FALSE(at<QWidget>(QString::fromUtf8(name))->property("Tag").toString().isEmpty()) << name;
    // Group mode shows the IN4 book number "9", not the act's "5".
    EXPECT_EQ(at<QWidget>(QStringLiteral("GA3TNomRegBookRada"))->property("Tag").toString(), QStringLiteral("9"));
    EXPECT_EQ(shown("GA3TNomRegBookRada"), QStringLiteral("9"));
    EXPECT_EQ(shown("txtActInfo(0)"), QString());
    EXPECT_EQ(xmlOf(*parcel, "//DraftingDate"), QString());
}

TEST_F(TehDocReadTest, ClearingEmptiesValuesAndTagsButKeepsGroundsAndLists)
{
    read(true);
    type("PZ3TNomDoc", QStringLiteral("N1"));
    // The first tlbDoc action adds a grounds row, so that the clear has a row to keep.
    at<QToolBar>(QStringLiteral("tlbDoc"))->actions().at(0)->trigger();
    // The country count is taken before the clear, to prove the clear keeps the dictionary lists
    // filled.
    const int countryRows = at<jTComboD>(QStringLiteral("jTxtDeliveryPerson(0)"))->count();
    editor->ClearSemDoc();
    EXPECT_FALSE(app().flagSemLoaded);
    for (const char* name : {"FLTNomDoc", "GA3TNomRegBookRada", "txtActInfo(0)", "txtDeliveryPerson(0)", "mskExpertiseDate"})
        EXPECT_EQ(shown(name), QString()) << name;
    EXPECT_EQ(at<QWidget>(QStringLiteral("FLTNomDoc"))->property("Tag").toString(), QString());
    EXPECT_EQ(documentList()->topLevelItemCount(), 0);
    // The grounds list keeps its single row through the clear.
    EXPECT_EQ(at<QTreeWidget>(QStringLiteral("lstVDocPid"))->topLevelItemCount(), 1);
    EXPECT_EQ(at<jTComboD>(QStringLiteral("jTxtDeliveryPerson(0)"))->count(), countryRows);
    // An emptied mask box shows its bare mask.
    EXPECT_EQ(at<MaskEdBox>(QStringLiteral("mskExpertiseDate"))->displayText(), QStringLiteral("__.__.____"));
}

// The finding table and the dictionary table name the editor's controls: each finding of a
// document reaches a control of the form, and each list of a dictionary is filled.
TEST_F(TehDocReadTest, TheFindingAndDictionaryTablesReachItsControls)
{
    // The finding numbers checked: 2, 3, 4, 6, 7 and 10, then the ranges 20–29, 39–51, 60–63 and
    // 70–85, 49 numbers in all.
    std::vector<int> numbers = {2, 3, 4, 6, 7, 10};
    for (int number = 20; number <= 29; ++number) numbers.push_back(number);
    for (int number = 39; number <= 51; ++number) numbers.push_back(number);
    for (int number = 60; number <= 63; ++number) numbers.push_back(number);
    for (int number = 70; number <= 85; ++number) numbers.push_back(number);
    for (int number : numbers) {
        const auto field = SemFieldTable::find(QStringLiteral("Документ"), number);
        // Each number must be in the table for the "Документ" kind, and its control must exist on
        // the editor.
        ASSERT_TRUE(field) << number;
        EXPECT_TRUE(editor->findChild<QWidget*>(field->control)) << number;
    }
    for (const auto* lists : {&DictionaryAssignments::csvLists(), &DictionaryAssignments::xmlLists()})
        for (const auto& assignment : *lists)
            for (const auto& target : assignment.targets) {
                // Only the targets of this form are checked; the other targets belong to other
                // editors.
                if (QLatin1String(target.form) != QLatin1String("frmTehDoc")) continue;
                auto* list = editor->findChild<jTComboD*>(QString::fromUtf8(target.control));
                ASSERT_TRUE(list) << target.control;
                // Each combo here must have rows once the editor is set up; the message names the
                // control and its dictionary file.
                EXPECT_GT(list->count(), 0) << target.control << " from " << assignment.file;
            }
}

}  // namespace
