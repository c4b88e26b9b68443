#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "OwnerEditorFixture.h"
#include "editors/gui/SemPages.h"
#include "support/EventWait.h"

namespace {

using OwnerWriteTest = OwnerEditorFixture;

struct ShareCase {
    const char* share;
    const char* percent;  // "<none>" when the element is gone
    // Whether a Part element should exist; its numerator and denominator are checked on their own
    // as well.
    bool hasPart;
    const char* numerator;
    const char* denominator;
};

class OwnerShareTest : public OwnerEditorFixture, public ::testing::WithParamInterface<ShareCase> {};

// The share is a Percent in the schema's form, or a Part with its two pieces; three
// pieces leave ParcelPart as it was; a blank share leaves it empty. The block holds the
// form a save writes: there is one writer of the share.
TEST_P(OwnerShareTest, ParcelPartFollowsTheShare)
{
    const ShareCase& c = GetParam();
    text("VPTVlDolaVlasn")->setText(QString::fromUtf8(c.share));
    writeAndReread();
    // The typed share is stored verbatim, even when it is malformed and writes no Percent and no
    // Part.
    EXPECT_EQ(owner->VP_PravVlasnDola, QString::fromUtf8(c.share));
    EXPECT_EQ(proprietor("//ParcelPart/Percent"), QString::fromUtf8(c.percent));
    EXPECT_EQ(hasProprietor("//ParcelPart/Part"), c.hasPart);
    EXPECT_EQ(proprietor("//ParcelPart/Part/Numerator"), QString::fromUtf8(c.numerator));
    EXPECT_EQ(proprietor("//ParcelPart/Part/Denominator"), QString::fromUtf8(c.denominator));
    // ParcelPart is expected in every case, the blank and three-piece ones included.
    EXPECT_TRUE(hasProprietor("//ParcelPart"));
}

// "50,5%" shows the conversion to the schema's form: the comma becomes a point and the percent
// sign is dropped, giving "50.5". "1/2/3" writes neither Percent nor Part.
INSTANTIATE_TEST_SUITE_P(Shares, OwnerShareTest,
                         ::testing::Values(ShareCase{"25", "25", false, "<none>", "<none>"},
                                           ShareCase{"50,5%", "50.5", false, "<none>", "<none>"},
                                           ShareCase{"1/3", "<none>", true, "1", "3"},
                                           ShareCase{"1/2/3", "<none>", false, "<none>", "<none>"},
                                           ShareCase{"  ", "<none>", false, "<none>", "<none>"}));

// The citizenship chosen with the passport reaches the owner's block, as the IN4 PP
// record carries it; the address keeps its own country.
TEST_F(OwnerWriteTest, TheCitizenshipChosenReachesTheBlock)
{
    owner->ProprietorInfo();
    // The passport country sets both PP_Pasport1_KodStrani and Citizenship but leaves the address
    // country empty. Choosing 804 for the address afterwards changes only Address/Country.
    choose("PP1CVlPaspCountri", QStringLiteral("616"));
    writeAndReread();
    EXPECT_EQ(owner->PP_Pasport1_KodStrani, "616");
    EXPECT_EQ(proprietor("//NaturalPerson/Citizenship"), "616");
    EXPECT_EQ(proprietor("//NaturalPerson/Address/Country"), "");
    choose("AU1CVllAdrCountri", QStringLiteral("804"));
    writeAndReread();
    EXPECT_EQ(proprietor("//NaturalPerson/Citizenship"), "616");
    EXPECT_EQ(proprietor("//NaturalPerson/Address/Country"), "804");
}

struct GranteeWriteCase {
    const char* name;
    const char* taxNumber;
    const char* edrpou;
    // Whether the NaturalPerson block should remain after the write.
    bool person;
    // Whether the LegalEntity block should remain after the write.
    bool entity;
};

class OwnerGranteeWriteTest : public OwnerEditorFixture, public ::testing::WithParamInterface<GranteeWriteCase> {};

// The codes typed decide which block the grantee keeps; with neither both stay.
TEST_P(OwnerGranteeWriteTest, TheCodesChooseTheBlock)
{
    const GranteeWriteCase& c = GetParam();
    // Padded, four-word name: the first word becomes LastName, the second FirstName, and the rest
    // MiddleName. An entity gets the whole name trimmed.
    text("txtGranteeFullName")->setText(QStringLiteral(" Шевченко Тарас Григорович Молодший "));
    text("txtGranteeTaxNumber")->setText(QString::fromUtf8(c.taxNumber));
    text("txtGranteeEDRPOU")->setText(QString::fromUtf8(c.edrpou));
    writeAndReread();
    EXPECT_EQ(hasMode("//Grantee/NaturalPerson"), c.person);
    EXPECT_EQ(hasMode("//Grantee/LegalEntity"), c.entity);
    if (c.person && !c.entity) {
        EXPECT_EQ(legalMode("//Grantee/NaturalPerson/FullName/LastName"), "Шевченко");
        EXPECT_EQ(legalMode("//Grantee/NaturalPerson/FullName/FirstName"), "Тарас");
        EXPECT_EQ(legalMode("//Grantee/NaturalPerson/FullName/MiddleName"), "Григорович Молодший");
        EXPECT_EQ(legalMode("//Grantee/NaturalPerson/TaxNumber"), "1234567890");
    }
    if (c.entity && !c.person) {
        EXPECT_EQ(legalMode("//Grantee/LegalEntity/Name"), "Шевченко Тарас Григорович Молодший");
    }
}

INSTANTIATE_TEST_SUITE_P(Grantees, OwnerGranteeWriteTest,
                         ::testing::Values(GranteeWriteCase{"TaxNumber", "1234567890", "", true, false},
                                           GranteeWriteCase{"Edrpou", "", "12345678", false, true},
                                           GranteeWriteCase{"Both", "1234567890", "12345678", false, true},
                                           GranteeWriteCase{"Neither", "", " ", true, true}),
                         [](const ::testing::TestParamInfo<GranteeWriteCase>& info) { return info.param.name; });

// One word gives empty first and middle names; the passport text splits at its blank, or
// is all series; an empty passport date keeps the stored one; empty term dates empty.
TEST_F(OwnerWriteTest, GranteeWordsPassportAndDates)
{
    // The tax number makes the grantee a person, so the name parts and passport data are written
    // under NaturalPerson.
    text("txtGranteeTaxNumber")->setText(QStringLiteral("1234567890"));
    text("txtGranteeFullName")->setText(QStringLiteral("Шевченко"));
    // "СН 123456" is split at its blank into series and number.
    text("cboGranteePassportSeriesNumber")->setText(QStringLiteral("СН 123456"));
    // Box dates in dd.mm.yyyy are written as yyyy-mm-dd: "01.02.2003" becomes "2003-02-01".
    date("mskGranteePassportIssuedDate")->setText(QStringLiteral("01.02.2003"));
    date("mskStartDate")->setText(QStringLiteral("04.05.2006"));
    writeAndReread();
    EXPECT_EQ(legalMode("//Grantee/NaturalPerson/FullName/FirstName"), "");
    EXPECT_EQ(legalMode("//Grantee/NaturalPerson/FullName/MiddleName"), "");
    EXPECT_EQ(legalMode("//Grantee/NaturalPerson/Passport/PassportSeries"), "СН");
    EXPECT_EQ(legalMode("//Grantee/NaturalPerson/Passport/PassportNumber"), "123456");
    EXPECT_EQ(legalMode("//Grantee/NaturalPerson/Passport/PassportIssuedDate"), "2003-02-01");
    EXPECT_EQ(legalMode("//Duration/StartDate"), "2006-05-04");

    // Passport text with no blank is taken as all series, leaving the number empty.
    text("cboGranteePassportSeriesNumber")->setText(QStringLiteral("123456789"));
    date("mskStartDate")->setText(QString());
    // A stored proprietor passport date, with its box emptied right after, is expected to survive
    // the write.
    SemXml::put(owner->ProprietorInfo(), QStringLiteral("//Passport/PassportIssuedDate"), QStringLiteral("1999-12-31"));
    date("mskPassportIssuedDate")->setText(QString());
    writeAndReread();
    EXPECT_EQ(legalMode("//Grantee/NaturalPerson/Passport/PassportSeries"), "123456789");
    EXPECT_EQ(legalMode("//Grantee/NaturalPerson/Passport/PassportNumber"), "");
    EXPECT_EQ(legalMode("//Duration/StartDate"), "");
    EXPECT_EQ(proprietor("//Passport/PassportIssuedDate"), "1999-12-31");
}

// An entity given a tax number becomes a person in one write-back, with the passport's
// issuing authority and date typed in the same write.
TEST_F(OwnerWriteTest, ALegalEntityTurnedPersonKeepsItsPassportData)
{
    // An EDRPOU alone makes the proprietor a legal entity; the assert confirms this before it is
    // turned into a person.
    text("KUTVlINKorg")->setText(QStringLiteral("12345678"));
    writeAndReread();
    ASSERT_TRUE(hasProprietor("//LegalEntity"));
    text("KUTVlINKorg")->setText(QString());
    text("KFTVlINKPIPLE")->setText(QStringLiteral("1234567890"));
    text("PP3TVlPaspSeriaN")->setText(QStringLiteral("СН 123456"));
    combo("jTxtKemVydan")->setText(QStringLiteral("Броварський РВ"));
    date("mskPassportIssuedDate")->setText(QStringLiteral("01.02.2003"));
    // One write both switches the block to NaturalPerson and takes the passport authority and date
    // typed with it.
    writeAndReread();
    EXPECT_FALSE(hasProprietor("//LegalEntity"));
    EXPECT_EQ(proprietor("//NaturalPerson/TaxNumber"), "1234567890");
    EXPECT_EQ(proprietor("//Passport/IssuanceAuthority"), "Броварський РВ");
    EXPECT_EQ(proprietor("//Passport/PassportIssuedDate"), "2003-02-01");
    // After the reread, the controls show the written values again.
    EXPECT_EQ(combo("jTxtKemVydan")->Text(), "Броварський РВ");
    EXPECT_EQ(date("mskPassportIssuedDate")->Text(), "01.02.2003");
}

// --- Grounds in the editor -----------------------------------------------------------------

// Kinds chosen in the two combos land in their own fields; the list shows the last one.
TEST_F(OwnerWriteTest, GroundsKindsStayApartAndOneRowKeepsItsKind)
{
    auto* list = owned<QTreeWidget>("lstVDocPid");
    // The owner starts with one grounds row, which both combos below fill.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    choose("PZ1CVidDoc", QStringLiteral("РС"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), "РС");
    // The list's first column shows the kind chosen last, here replacing "РС". Each combo still
    // keeps its own stored field.
    choose("jTCDocument", QStringLiteral("003"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), "003");
    text("jTxtDocumentNumber")->setText(QStringLiteral("15"));
    writeAndReread();
    EXPECT_EQ(owner->PZO_PidstNad1_Kod, "РС");
    EXPECT_EQ(owner->PZO_PidstNad_KodXML, "003");
    EXPECT_EQ(owner->PZO_PidstNad3_NomRih, "15");

    // Emptying the kind combo's text is expected to keep the stored kind "РС".
    combo("PZ1CVidDoc")->setText(QString());
    date("mskDocumentDate")->setText(QStringLiteral("01.02.2003"));
    writeAndReread();
    EXPECT_EQ(owner->PZO_PidstNad1_Kod, "РС");
    EXPECT_EQ(owner->PZO_PidstNad2_Data, "01.02.2003");

    // The first toolbar action adds a row, makes it current and clears the number box for it.
    owned<QToolBar>("tlbDoc")->actions().at(0)->trigger();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_EQ(text("jTxtDocumentNumber")->text(), "");
    choose("PZ1CVidDoc", QStringLiteral("РВ"));
    date("mskDocumentDate")->setText(QStringLiteral("04.05.2006"));
    writeAndReread();
    // Fields are joined with "|", one entry per row in list order. An entry left unset on a row is
    // written as "-": the second row has no XML kind and no number.
    EXPECT_EQ(owner->PZO_PidstNad1_Kod, "РС|РВ");
    EXPECT_EQ(owner->PZO_PidstNad_KodXML, "003|-");
    EXPECT_EQ(owner->PZO_PidstNad2_Data, "01.02.2003|04.05.2006");
    EXPECT_EQ(owner->PZO_PidstNad3_NomRih, "15|-");
    ASSERT_EQ(list->topLevelItemCount(), 2);

    owned<QToolBar>("tlbDoc")->actions().at(1)->trigger();
    EXPECT_EQ(list->topLevelItemCount(), 1);
    // The second action removes the current row; a second trigger still leaves one row, so the
    // last row is never removed.
    owned<QToolBar>("tlbDoc")->actions().at(1)->trigger();
    EXPECT_EQ(list->topLevelItemCount(), 1);
}

// --- Group mode ----------------------------------------------------------------------------

// A group writes only what differs from the tag, case counting; an emptied country keeps
// each owner's code; grounds and XML of the owners stay.
TEST_F(OwnerWriteTest, GroupWritesOnlyChangedIn4Fields)
{
    owner->AU_AdressVlasn1_KodStrani = QStringLiteral("804");
    other->AU_AdressVlasn1_KodStrani = QStringLiteral("643");
    owner->AU_AdressVlasn51_SeloNazva = other->AU_AdressVlasn51_SeloNazva = QStringLiteral("Гатне");
    owner->PZO_PidstNad3_NomRih = QStringLiteral("7");
    SemXml::put(owner->LegalModeInfo(), QStringLiteral("//LegalModeType"), QStringLiteral("1"));
    // The merged owner is the group's tag and holds only the village name common to both. Read in
    // group mode, it fills the controls.
    mOwner merged;
    merged.AU_AdressVlasn51_SeloNazva = QStringLiteral("Гатне");
    panel->ClearSemVlasnik();
    panel->ReadSemVlasnik(merged, true);
    // With the controls unchanged, each owner keeps its own differing country and its name.
    for (auto* each : {owner.get(), other.get()}) panel->WriteSemVlasnik(*each, true);
    EXPECT_EQ(owner->AU_AdressVlasn1_KodStrani, "804");
    EXPECT_EQ(other->AU_AdressVlasn1_KodStrani, "643");
    EXPECT_EQ(owner->NM_PibVlasn, "Коваль Петро");

    // "гатне" differs from the tag's "Гатне" only in case. That counts as a change, so it is
    // written to both owners.
    text("AU51CVlAdrGorod")->setText(QStringLiteral("гатне"));
    // An emptied country is not written, so 804 and 643 stay on their owners.
    combo("AU1CVllAdrCountri")->setText(QString());
    for (auto* each : {owner.get(), other.get()}) panel->WriteSemVlasnik(*each, true);
    EXPECT_EQ(owner->AU_AdressVlasn51_SeloNazva, "гатне");
    EXPECT_EQ(other->AU_AdressVlasn51_SeloNazva, "гатне");
    EXPECT_EQ(owner->AU_AdressVlasn1_KodStrani, "804");
    EXPECT_EQ(other->AU_AdressVlasn1_KodStrani, "643");
    // Group writes leave each owner's grounds fields and XML blocks as they were.
    EXPECT_EQ(owner->PZO_PidstNad3_NomRih, "7");
    EXPECT_EQ(legalMode("//LegalModeType"), "1");
}

// A code longer than the boxes let one type is shown and written back whole, for one owner
// and for a group; typing stops at ten characters.
TEST_F(OwnerWriteTest, ALongerStoredCodeSurvivesShowingAndWritingBack)
{
    // Twelve characters, two more than the boxes let one type.
    const QString code = QStringLiteral("123456789012");
    const auto in = [](mOwner& each, const char* path) {
        return SemXml::find(each.LegalModeInfo(), QLatin1String(path));
    };
    const struct {
        const char* box;
        std::function<QString&(mOwner&)> member;  // null: the grantee's element at path
        const char* path;
    } cases[] = {
        {"KFTVlINKPIPLE", [](mOwner& each) -> QString& { return each.KF_INKfizOsobi; }, nullptr},
        {"KUTVlINKorg", [](mOwner& each) -> QString& { return each.KU_INKUredOsobi; }, nullptr},
        {"txtGranteeTaxNumber", nullptr, "//Grantee/NaturalPerson/TaxNumber"},
        {"txtGranteeEDRPOU", nullptr, "//Grantee/LegalEntity/EDRPOU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // A fresh owner per case, so no earlier case's value can show through.
        const auto shown = addOwner(QStringLiteral("Мельник Іван"));
        if (c.member)
            c.member(*shown) = code;
        else
            XmlOps::setText(in(*shown, c.path), code);
        // The refresh adds the new owner's node to the tree so the click can show it.
        tree().Refresh();
        click(shown->Vl_ID);
        EXPECT_EQ(text(c.box)->text(), code);
        writeAndReread();
        // The whole twelve-character code is still stored after the write-back, whether in the
        // member or at the XML path.
        EXPECT_EQ(c.member ? c.member(*shown) : XmlOps::text(in(*shown, c.path)), code);
        text(c.box)->clear();
        // Typing all twelve characters leaves only the first ten in the box.
        QTest::keyClicks(text(c.box), code);
        EXPECT_EQ(text(c.box)->text(), code.left(10));
    }

    mOwner merged;
    for (auto* each : {&merged, owner.get(), other.get()}) each->KF_INKfizOsobi = each->KU_INKUredOsobi = code;
    panel->ClearSemVlasnik();
    panel->ReadSemVlasnik(merged, true);
    // A changed name makes the write observable, proving the group write ran while both codes
    // stayed whole.
    text("NMTVladName")->setText(QStringLiteral("Мельник Іван"));
    for (auto* each : {owner.get(), other.get()}) {
        panel->WriteSemVlasnik(*each, true);
        EXPECT_EQ(each->KF_INKfizOsobi, code);
        EXPECT_EQ(each->KU_INKUredOsobi, code);
        EXPECT_EQ(each->NM_PibVlasn, "Мельник Іван") << "the group write did run";
    }
}

// --- Events --------------------------------------------------------------------------------

// A region refills its own district list with that region's districts only.
TEST_F(OwnerWriteTest, ARegionRefillsItsOwnDistricts)
{
    auto* districts = combo("AU4CVlAdrRaion");
    auto* granteeDistricts = combo("cboGranteeDistrict");
    // The grantee's district list starts full (more than 100 entries) before any region is chosen;
    // this count is the baseline.
    const int all = granteeDistricts->count();
    ASSERT_GT(all, 100);
    // After region 32 is chosen, every entry left in the owner's district list has a code starting
    // with 32.
    choose("AU3CVlAdrOblast", QStringLiteral("32"));
    ASSERT_GT(districts->count(), 0);
    EXPECT_LT(districts->count(), all);
    for (int i = 0; i < districts->count(); ++i) {
        districts->setCurrentIndex(i);
        EXPECT_TRUE(districts->Code().startsWith(QStringLiteral("32"))) << districts->Code().toStdString();
    }
    // The owner's region leaves the grantee's district list untouched.
    EXPECT_EQ(granteeDistricts->count(), all);
    choose("cboGranteeRegion", QStringLiteral("05"));
    EXPECT_LT(granteeDistricts->count(), all);
    EXPECT_GT(granteeDistricts->count(), 0);
    // The grantee's region has not refilled the owner's list: its entries still start with 32.
    districts->setCurrentIndex(0);
    EXPECT_TRUE(districts->Code().startsWith(QStringLiteral("32")));
}

// The node's caption follows the name while one owner is shown.
TEST_F(OwnerWriteTest, TheCaptionFollowsTheNameOutsideAGroup)
{
    text("NMTVladName")->setText(QStringLiteral("Мельник Іван"));
    EXPECT_EQ(tree().nodes().find(owner->Vl_ID)->text, "Мельник Іван");
    // Ctrl held around a mouse click on the other owner adds it to the selection, so the editor is
    // now in group mode.
    tree().KeyDown(17, mTreManipulate::kCtrl);
    tree().MouseDown(1, mTreManipulate::kCtrl);
    tree().noteSelectedItem(other->Vl_ID);
    tree().tre_NodeClick();
    tree().KeyUp(17, 0);
    ASSERT_FALSE(tree().colSelNodes().isEmpty());
    text("NMTVladName")->setText(QStringLiteral("Група"));
    // In group mode a name edit changes no node's caption.
    EXPECT_EQ(tree().nodes().find(other->Vl_ID)->text, "Бондар Ганна");
}

// Enter walks the first page's loop and comes back round to the name.
TEST_F(OwnerWriteTest, EnterWalksTheLoopOfTheFirstPage)
{
    pane->show();
    pane->activateWindow();
    // Keyboard focus needs an active window, so the test waits for activation before pressing
    // Return.
    ASSERT_TRUE(EventWait::untilActive(pane.get()));
    // Return from the last field in the loop wraps round to the name, then moves on to the country
    // and the region.
    text("KUTVlINKorg")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), text("NMTVladName"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), combo("AU1CVllAdrCountri"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), combo("AU3CVlAdrOblast"));
}

// After a clear nothing reaches the owner; clearing leaves no grounds row.
TEST_F(OwnerWriteTest, AClearedEditorWritesNothing)
{
    text("NMTVladName")->setText(QStringLiteral("Мельник Іван"));
    panel->ClearSemVlasnik();
    EXPECT_EQ(owned<QTreeWidget>("lstVDocPid")->topLevelItemCount(), 0);
    text("NMTVladName")->setText(QStringLiteral("Мельник Іван"));
    text("jTxtDocumentNumber")->setText(QStringLiteral("15"));
    // Written as a single owner after the clear, the typed name and number do not reach the owner.
    panel->WriteSemVlasnik(*owner, false);
    EXPECT_EQ(owner->NM_PibVlasn, "Коваль Петро");
    EXPECT_EQ(owner->PZO_PidstNad3_NomRih, "");
}

// A finding about the grantee's name brings the page "Право користування" to the front.
TEST_F(OwnerWriteTest, AFindingBringsItsFieldsPage)
{
    // The finding is expected to put the flash on the grantee's name box and bring page 3 to the
    // front.
    panel->GoToSemField(54, QStringLiteral("Владелец"));
    EXPECT_EQ(editor()->FlashControl, text("txtGranteeFullName"));
    EXPECT_EQ(editor()->findChild<SemPages*>()->pageInFront(), 3);
    // Stops the flash timer and resets the flag so the flashing does not outlast the test.
    editor()->tmrFlash().stop();
    app().flagFlashing = false;
}

}  // namespace
