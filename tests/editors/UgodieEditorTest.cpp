/*
 * Tests of the land-use editor, frmUgodie, driven through the panel's real tree. The fixture
 * builds one parcel holding four records of different kinds, switches the tree to mode 3 and
 * refreshes it, so every record has a node before a test clicks it. Clicking a node reads that
 * record into its kind's frame. Clicking another node, or calling SaveSem, writes back what the
 * boxes hold. Many tests therefore end with a click elsewhere to force the write. The tests cover
 * frames, node texts, measuring, location lists, terms, clearing, input filters, group writes,
 * keys and jumps to fields.
 */
#include <QCheckBox>
#include <QFrame>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "editors/SemFieldTable.h"
#include "editors/SemXml.h"
#include "editors/gui/SemPages.h"
#include "editors/gui/frmUgodie.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"
#include "platform/text/VbNumber.h"

namespace {

// One parcel holding a land use, a restriction, a lease and a sublease, in that order,
// under the tree of the real panel.
class UgodieEditorTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        parcel = project->colPolygons.Add();
        parcel->SC_NomUch = QStringLiteral("1");
        landUse = addLandUse(mUgodie::kLandUse);
        restriction = addLandUse(mUgodie::kRestriction);
        lease = addLandUse(mUgodie::kLease);
        sublease = addLandUse(mUgodie::kSublease);
        start();
        // The mode is set after start(), and Refresh rebuilds the nodes in it.
        app().treeMode = 3;  // by parcels, with their land uses
        tree().Refresh();
    }

    std::shared_ptr<mUgodie> addLandUse(const QString& kind) { return landUseOf(*parcel, kind); }

    frmUgodie* editor() { return static_cast<frmUgodie*>(panel->form(AttributePanel::Editor::Ugodie)); }
    template <class Control>
    Control* named(const char* name)
    {
        auto* found = editor()->findChild<Control*>(QLatin1String(name));
        // A missing control is reported with its name in the failure message.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* text(const char* name) { return named<QLineEdit>(name); }
    jTComboD* combo(const char* name) { return named<jTComboD>(name); }
    // A value chosen by the user.
    static void choose(jTComboD& list, const QString& code)
    {
        list.setCode(code);
        // setCode alone is programmatic; emitting valueChosen with the current index plays the
        // user's choice that the editor reacts to.
        emit list.valueChosen(list.Index());
    }
    void ctrlClick(const QString& key)
    {
        // Key down, mouse down, node click and key up, each with the Ctrl state, play a Ctrl-click
        // that adds the node to the selection.
        tree().KeyDown(17, mTreManipulate::kCtrl);
        tree().MouseDown(1, mTreManipulate::kCtrl);
        tree().noteSelectedItem(key);
        tree().tre_NodeClick();
        tree().KeyUp(17, 0);
    }
    QString nodeText(const mUgodie& shown) { return tree().nodes().find(shown.Ug_ID)->text; }
    // Areas are compared in the locale form with four decimals.
    static QString area(double hectares) { return VbNumber::FormatLocale(hectares, QStringLiteral("0.0000")); }

    std::shared_ptr<mPolygon> parcel;
    std::shared_ptr<mUgodie> landUse;
    std::shared_ptr<mUgodie> restriction;
    std::shared_ptr<mUgodie> lease;
    std::shared_ptr<mUgodie> sublease;
};

TEST_F(UgodieEditorTest, EachKindOpensOnItsOwnFrame)
{
    // The land use gets a number, so the check after showing the lease can tell whether the field
    // was left over.
    landUse->LC_NomBudKv = QStringLiteral("7");
    const std::pair<std::shared_ptr<mUgodie>, const char*> cases[] = {
        {landUse, "fraUg"}, {lease, "fraOrenda"}, {restriction, "fraObmej"}, {sublease, "fraSubOrenda"}};
    for (const auto& [shown, frame] : cases) {
        SCOPED_TRACE(frame);
        click(shown->Ug_ID);
        EXPECT_EQ(editor()->frameInFront(), QLatin1String(frame));
        EXPECT_EQ(app().curSemForm.data(), editor());
    }
    click(lease->Ug_ID);
    EXPECT_EQ(text("LCTDomKvart")->text(), QString()) << "another kind's frame keeps what the clear left";
    EXPECT_EQ(text("ALTAreaUg")->text(), QString());
}

TEST_F(UgodieEditorTest, ALandUsesNodeTextFollowsItsNumberAndChosenCode)
{
    const struct {
        bool kvzu;
        const char* number;
        const char* expected;
    } cases[] = {
        {false, "3", "Угодье 3 (16.00)"},
        {true, "3", "Угодье 3 (001.01)"},
        {false, "", "Угодье  (16.00)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        app().settings.flagUgKVZU = c.kvzu;
        click(landUse->Ug_ID);
        text("LCTDomKvart")->setText(QLatin1String(c.number));
        combo("UgCodKVZU")->setCode(QStringLiteral("001.01"));
        choose(*combo("CNCUgKodF6Zem"), QStringLiteral("16.00"));
        EXPECT_EQ(nodeText(*landUse), QString::fromUtf8(c.expected));
    }
    click(lease->Ug_ID);
    // The lease node keeps its kind's text, with no number or code.
    EXPECT_EQ(nodeText(*lease), mUgodie::kLease);
    auto unnumbered = addLandUse(mUgodie::kLandUse);
    unnumbered->CN_KodUgF6Zem = QStringLiteral("16.00");
    tree().Refresh();
    click(landUse->Ug_ID);
    text("LCTDomKvart")->setText(QStringLiteral("5"));
    click(unnumbered->Ug_ID);
    // Clicking the unnumbered node writes "5" into the land use's node. The clear done before the
    // next read must not empty it.
    EXPECT_EQ(nodeText(*landUse), QStringLiteral("Угодье 5 (16.00)")) << "the clear's empty boxes do not reach a node";
    EXPECT_EQ(nodeText(*unnumbered), QStringLiteral("Угодье  (16.00)"));

    click(landUse->Ug_ID);
    const QString before = nodeText(*landUse);
    // With the node Ctrl-clicked into a group, edits must not change any node's text.
    ctrlClick(landUse->Ug_ID);
    ASSERT_FALSE(tree().colSelNodes().isEmpty());
    text("LCTDomKvart")->setText(QStringLiteral("99"));
    choose(*combo("CNCUgKodF6Zem"), QStringLiteral("17.00"));
    EXPECT_EQ(nodeText(*landUse), before) << "no node text while a group is selected";
}

TEST_F(UgodieEditorTest, TheRecomputeButtonsMeasureTheContourAndShowIt)
{
    QStringList corners;
    // A 100 by 50 rectangle covers 5000 square units, which the area boxes show as 0.5; its
    // perimeter is 2 × (100 + 50) = 300.
    for (const QPointF& corner : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)})
        corners << project->colPoints.Add(corner.x(), corner.y())->p_Id;
    const struct {
        std::shared_ptr<mUgodie> shown;
        const char* button;
        const char* areaBox;
        const char* perimeterBox;
    } cases[] = {
        {landUse, "lblComputSQUg", "ALTAreaUg", "PLTPerimetrUg"},
        {restriction, "Label1", "txtArea_Obm", "txtPerimetr_Obm"},
        {lease, "lblComputSqOrenda", "LE9TOrSqU", "LE_Perimetr"},
        {sublease, "lblComputSqSubOrenda", "SL6TSbOrSqU", "SL_Perimetr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        c.shown->ColMetric = corners;
        click(c.shown->Ug_ID);
        // Each kind has its own button and boxes, but all four measure the same contour the same
        // way.
        named<QToolButton>(c.button)->click();
        EXPECT_DOUBLE_EQ(c.shown->AL_PlosadUg, 0.5);
        EXPECT_DOUBLE_EQ(c.shown->PL_PerimetrUg, 300);
        EXPECT_EQ(text(c.areaBox)->text(), area(0.5));
        EXPECT_EQ(text(c.perimeterBox)->text(), VbNumber::FormatLocale(300, QStringLiteral("0.00")));
    }
    // With an empty contour, both area and perimeter come out as 0.
    landUse->ColMetric.clear();
    click(landUse->Ug_ID);
    named<QToolButton>("lblComputSQUg")->click();
    EXPECT_EQ(landUse->AL_PlosadUg, 0);
    EXPECT_EQ(text("ALTAreaUg")->text(), area(0));
    EXPECT_EQ(text("PLTPerimetrUg")->text(), VbNumber::FormatLocale(0, QStringLiteral("0.00")));
}

TEST_F(UgodieEditorTest, ChoosingARegionRefillsItsDistrictsOnly)
{
    click(lease->Ug_ID);
    jTComboD* districts = combo("jTCDLease(3)");
    const int all = districts->count();
    ASSERT_GT(all, 0) << "the shipped districts";
    choose(*combo("jTCDLease(1)"), QStringLiteral("804"));
    // Choosing the country "804" does not refill the districts; only a region choice does.
    EXPECT_EQ(districts->count(), all) << "the country refills nothing";
    choose(*combo("jTCDLease(2)"), QStringLiteral("32"));
    ASSERT_GT(districts->count(), 0);
    EXPECT_LT(districts->count(), all);
    for (int item = 0; item < districts->count(); ++item) {
        districts->setCurrentIndex(item);
        // Every district left has a code starting with the region's "32".
        EXPECT_TRUE(districts->Code().startsWith(QStringLiteral("32"))) << districts->Code().toStdString();
    }
}

TEST_F(UgodieEditorTest, PermanentTermClosesTheEndAndTheDuration)
{
    click(restriction->Ug_ID);
    auto* permanent = named<QCheckBox>("chkPermanent");
    auto* end = named<QWidget>("mskRestrExpirationDate");
    auto* duration = text("txtRestrDuration");
    duration->setText(QStringLiteral("5"));
    // Checking permanent disables the end date and the duration but keeps the typed "5".
    permanent->click();
    EXPECT_FALSE(end->isEnabled());
    EXPECT_FALSE(duration->isEnabled());
    EXPECT_EQ(duration->text(), QStringLiteral("5")) << "the contents stay";
    permanent->click();
    EXPECT_TRUE(end->isEnabled());
    // It is checked again before the clear, so the clear is seen to uncheck it and enable both
    // boxes.
    permanent->click();
    panel->ClearSemUgodie();
    EXPECT_TRUE(end->isEnabled()) << "clearing opens both";
    EXPECT_FALSE(permanent->isChecked());
}

TEST_F(UgodieEditorTest, AClearedEditorWritesNothing)
{
    lease->LE_Or1_PIB = QStringLiteral("Коваль");
    click(lease->Ug_ID);
    panel->ClearSemUgodie();
    EXPECT_EQ(text("LE1TOrPIBU")->text(), QString());
    text("LE1TOrPIBU")->setText(QStringLiteral("Інший"));
    // After a clear, a write does nothing, so "Коваль" survives the typed "Інший".
    panel->WriteSemUgodie(*lease, false);
    EXPECT_EQ(lease->LE_Or1_PIB, QStringLiteral("Коваль"));
}

// The name written is the chosen item's title: its shown text less the code.
TEST_F(UgodieEditorTest, TheRestrictionNameIsTheChosenCodesTitle)
{
    click(restriction->Ug_ID);
    jTComboD* codes = combo("jTRestrictionCode");
    ASSERT_GT(codes->count(), 0);
    // The row "01.01" is chosen; its shown text begins with the code and ends with the title.
    codes->setCode(QStringLiteral("01.01"));
    ASSERT_TRUE(codes->Text().startsWith(QStringLiteral("01.01"))) << codes->Text().toStdString();
    tree().SaveSem();
    const QString name = SemXml::text(restriction->RestrictionInfo(), QStringLiteral("RestrictionName")).value_or("<none>");
    EXPECT_FALSE(name.isEmpty());
    // The name has the code cut off with no leading dot or space left over.
    EXPECT_FALSE(name.startsWith(u'.') || name.startsWith(u' ')) << name.toStdString();
    EXPECT_TRUE(codes->Text().endsWith(name)) << name.toStdString();
    EXPECT_EQ(text("txtRestrictionName")->text(), name);
}

TEST_F(UgodieEditorTest, ADoubleClickCopiesTheLandUseAreaIntoABlankLeaseArea)
{
    click(lease->Ug_ID);
    // The land-use area box is set while the lease is shown; the double-click copies from it.
    text("ALTAreaUg")->setText(QStringLiteral("0.5000"));
    QLineEdit* leased = text("LE9TOrSqU");
    // A lease area of only spaces counts as blank; the typed "0.25" is left alone.
    leased->setText(QStringLiteral("  "));
    QTest::mouseDClick(leased, Qt::LeftButton);
    EXPECT_EQ(leased->text(), QStringLiteral("0.5000"));
    leased->setText(QStringLiteral("0.25"));
    QTest::mouseDClick(leased, Qt::LeftButton);
    EXPECT_EQ(leased->text(), QStringLiteral("0.25"));
}

// A lease area blank or "0" shows the land use's area, which a write stores once typed;
// an area left as shown keeps its full value.
TEST_F(UgodieEditorTest, TenancyAreasFallBackOnTheLandUseAreaAndTakeADecimalPoint)
{
    lease->AL_PlosadUg = 0.12346;
    lease->LE_Or9_PlosIzm = QStringLiteral("0");
    click(lease->Ug_ID);
    // A stored "0" shows the land use's area 0.12346, rounded to 0.1235.
    EXPECT_EQ(text("LE9TOrSqU")->text(), area(0.1235));
    text("LE9TOrSqU")->setText(QStringLiteral("0,3"));
    tree().SaveSem();
    // The typed "0,3" is stored with a point as "0.3", and the land use's area becomes 0.3 too.
    EXPECT_EQ(lease->LE_Or9_PlosIzm, QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(lease->AL_PlosadUg, 0.3);

    landUse->AL_PlosadUg = 0.12346;
    landUse->PL_PerimetrUg = 512.3;
    click(landUse->Ug_ID);
    EXPECT_EQ(text("ALTAreaUg")->text(), area(0.1235));
    EXPECT_EQ(text("PLTPerimetrUg")->text(), VbNumber::FormatLocale(512.3, QStringLiteral("0.00")));
    text("PLTPerimetrUg")->setText(QStringLiteral("не число"));
    tree().SaveSem();
    // The area shown as 0.1235 and left untouched keeps the full 0.12346.
    EXPECT_DOUBLE_EQ(landUse->AL_PlosadUg, 0.12346);
    EXPECT_DOUBLE_EQ(landUse->PL_PerimetrUg, 512.3) << "a text that is no number keeps the stored value";
}

// The record's parts are joined by ",": a typed comma must not reach a part.
TEST_F(UgodieEditorTest, ATypedCommaNeverReachesAnIn4Part)
{
    click(lease->Ug_ID);
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"LE1TOrPIBU", "TOV, Orendar", "TOV Orendar"},
        {"LE9TOrSqU", "0,25", "0.25"},
        {"LE10TOrOplGRNU", "1,5", "1.5"},
        {"SL1TSbOrPIBU", "a,b", "ab"},
        {"LM5TRegNomU", "1,2", "12"},
        {"txtMO(4)", "10,5", "10.5"},
        {"txtRestrDuration", "1,2", "1,2"},
        {"LE2TOrINKpipleU", "123456789012", "1234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = text(c.box);
        box->clear();
        QTest::keyClicks(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
    }
    // A longer code stored is shown and written back whole.
    click(sublease->Ug_ID);
    lease->LE_Or2_Ink = QStringLiteral("12345678901");
    click(lease->Ug_ID);
    EXPECT_EQ(text("LE2TOrINKpipleU")->text(), QStringLiteral("12345678901"));
}

TEST_F(UgodieEditorTest, AGroupWritesTheChangedCodeIntoItsKindOnly)
{
    auto second = addLandUse(mUgodie::kLandUse);
    auto third = addLandUse(mUgodie::kLandUse);
    tree().Refresh();
    // All four share code 16.00 and area 1.5 but differ in number and bank; the second then gets
    // the first's bank.
    for (const auto& each : {landUse, second, third, restriction}) {
        each->CN_KodUgF6Zem = QStringLiteral("16.00");
        each->LC_NomBudKv = QStringLiteral("n") + each->Ug_ID;
        each->MO_Zastava1_InkBank = QStringLiteral("bank") + each->Ug_ID;
        each->AL_PlosadUg = 1.5;
    }
    second->MO_Zastava1_InkBank = landUse->MO_Zastava1_InkBank;
    click(landUse->Ug_ID);
    // landUse is already shown, and Ctrl-clicking all four, landUse included, gives a group of
    // four.
    for (const auto& each : {landUse, second, third, restriction}) ctrlClick(each->Ug_ID);
    ASSERT_EQ(tree().colSelNodes().Count(), 4);
    EXPECT_EQ(editor()->frameInFront(), QStringLiteral("fraUg"));
    EXPECT_EQ(combo("CNCUgKodF6Zem")->Code(), QStringLiteral("16.00"));
    combo("CNCUgKodF6Zem")->setCode(QStringLiteral("17.00"));
    // Leaving the group by clicking the sublease writes the group.
    click(sublease->Ug_ID);

    for (const auto& each : {landUse, second, third}) {
        SCOPED_TRACE(each->Ug_ID.toStdString());
        EXPECT_EQ(each->CN_KodUgF6Zem, QStringLiteral("17.00"));
        EXPECT_EQ(each->LC_NomBudKv, QStringLiteral("n") + each->Ug_ID);
        EXPECT_DOUBLE_EQ(each->AL_PlosadUg, 1.5);
    }
    // The bank box showed the first's value, which the third never had; being unchanged, it is not
    // written over the third's.
    EXPECT_EQ(third->MO_Zastava1_InkBank, QStringLiteral("bank") + third->Ug_ID) << "an untouched box writes nothing";
    EXPECT_EQ(restriction->CN_KodUgF6Zem, QStringLiteral("16.00")) << "another kind is left alone";
}

// A code the list shows in its own form ("5" as the row "05") is what the group showed:
// a group write that changes another box leaves the code as each land use holds it.
TEST_F(UgodieEditorTest, AGroupKeepsACodeTheListShowsInAnotherForm)
{
    auto second = addLandUse(mUgodie::kLandUse);
    tree().Refresh();
    for (const auto& each : {landUse, second}) each->CN_KodUgF6Zem = QStringLiteral("5");
    click(landUse->Ug_ID);
    // The stored "5" shows as the row "05. Рілля".
    EXPECT_EQ(combo("CNCUgKodF6Zem")->Text(), QStringLiteral("05. Рілля"));
    for (const auto& each : {landUse, second}) ctrlClick(each->Ug_ID);
    ASSERT_EQ(tree().colSelNodes().Count(), 2);
    text("txtMO(1)")->setText(QStringLiteral("Банк"));
    click(sublease->Ug_ID);
    for (const auto& each : {landUse, second}) {
        EXPECT_EQ(each->MO_Zastava1_InkBank, QStringLiteral("Банк"));
        // The code box was not changed, so each keeps "5" and does not get the list's "05".
        EXPECT_EQ(each->CN_KodUgF6Zem, QStringLiteral("5"));
    }
}

TEST_F(UgodieEditorTest, DownStepsToTheNextLandUseAndStopsAtTheLast)
{
    click(restriction->Ug_ID);
    // formKeyDown returns true when it moved to the next record, and the lease's frame comes
    // forward.
    EXPECT_TRUE(editor()->formKeyDown(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(tree().SelectedItem(), lease->Ug_ID);
    EXPECT_EQ(editor()->frameInFront(), QStringLiteral("fraOrenda"));
    click(sublease->Ug_ID);
    text("SL1TSbOrPIBU")->setText(QStringLiteral("Коваль"));
    // At the last record it returns false and neither writes nor reads, so the typed name stays in
    // the box.
    EXPECT_FALSE(editor()->formKeyDown(Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(tree().SelectedItem(), sublease->Ug_ID);
    EXPECT_EQ(text("SL1TSbOrPIBU")->text(), QStringLiteral("Коваль")) << "nothing was written back and read";
}

TEST_F(UgodieEditorTest, TheListsHoldTheShippedRows)
{
    for (const char* name : {"CNCUgKodF6Zem", "UgCodKVZU"}) {
        jTComboD* list = combo(name);
        ASSERT_GT(list->count(), 0) << name;
        bool indented = false;
        // At least one row of each list starts with a space.
        for (int item = 0; item < list->count(); ++item) indented = indented || list->itemText(item).startsWith(u' ');
        EXPECT_TRUE(indented) << name;
    }
    jTComboD* basis = combo("jTCDLease(19)");
    ASSERT_GT(basis->count(), 0);
    // The last row of the basis list has a code.
    basis->setCurrentIndex(basis->count() - 1);
    EXPECT_FALSE(basis->Code().isEmpty());
}

// A finding of each kind brings its frame and page forward and flashes its control.
TEST_F(UgodieEditorTest, TheJumpToAFieldBringsItsFrameAndPage)
{
    const struct {
        const char* kind;
        int field;
        const char* control;
        const char* frame;
        int page;
    } cases[] = {
        {"Угодье", 4, "UgCodKVZU", "fraUg", 1},
        {"Ограничение", 37, "txtRestrDuration", "fraObmej", 2},
        {"Ограничение", 66, "mskBenef", "fraObmej", 3},
        {"Оренда", 102, "jTCDLease(19)", "fraOrenda", 2},
        {"Суборенда", 110, "SL1TSbOrPIBU", "fraSubOrenda", 1},
    };
    click(landUse->Ug_ID);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        panel->GoToSemField(c.field, QString::fromUtf8(c.kind));
        EXPECT_EQ(editor()->FlashControl.data(), named<QWidget>(c.control));
        EXPECT_EQ(editor()->frameInFront(), QLatin1String(c.frame));
        SemPages* pages = editor()->pagesOf(QLatin1String(c.frame));
        EXPECT_EQ(pages->pageInFront(), c.page);
        EXPECT_EQ(pages->tabs()->currentIndex(), c.page - 1);
        // Eleven ticks end the flash, so the next jump starts with no flash running.
        for (int tick = 0; tick <= 10; ++tick) editor()->flashTick();
        EXPECT_FALSE(app().flagFlashing);
    }
}

}  // namespace
