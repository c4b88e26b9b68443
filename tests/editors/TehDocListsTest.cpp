/*
 * Tests of the technical-documentation editor's lists and navigation. They cover the document
 * list, which is filled through a chooser hook. They also cover the grounds rows edited through
 * their boxes, the region and district combos, the Enter focus loop and a flash on a hidden frame.
 * SetUp installs a hook that hands the document list to a ScriptedChooser, then reads the fixture
 * document, so every test starts with the rows 001, 002 and zz9. The chooser stands in for the
 * window: open records what was checked, and ok rewrites the rows. Tests reach the editor through
 * toolbar actions picked by their data key, and through typing, reading and writing.
 */
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "TehDocFixture.h"
#include "editors/gui/SemPages.h"
#include "support/EventWait.h"

namespace {

// The chooser as the document-list window behaves: it checks the entries whose codes the
// list holds; "OK" puts its checked entries in place of the rows, "Отмена" leaves them.
struct ScriptedChooser {
    // The list the chooser was last opened over; it stays null until the hook runs, so comparing
    // it with the document list proves the hook fired.
    QTreeWidget* list = nullptr;
    QStringList checked;

    void open(QTreeWidget& documentList)
    {
        list = &documentList;
        checked.clear();
        // The checked codes are the column-0 texts of the top-level rows, in row order; the
        // fixture rows give {"001", "002", "zz9"}.
        for (int row = 0; row < documentList.topLevelItemCount(); ++row) checked << documentList.topLevelItem(row)->text(0);
    }
    void ok(const QStringList& entries)
    {
        // Clearing first makes OK replace the rows instead of appending to them; an empty entries
        // list leaves the list empty.
        list->clear();
        for (const QString& code : entries) {
            // The item is made with the list as parent, so it is appended to that list and owned
            // by it.
            auto* row = new QTreeWidgetItem(list, {code, QStringLiteral("Назва ") + code});
            row->setData(0, frmTehDoc::TagRole, code);
            // The key is "b" plus the code, so "005" gets "b005"; rows from a read carry no key,
            // and this is how the two kinds of row differ.
            row->setData(0, frmTehDoc::KeyRole, QStringLiteral("b") + code);
        }
    }
};

class TehDocListsTest : public TehDocFixture {
protected:
    void SetUp() override
    {
        TehDocFixture::SetUp();
        // The hook only records; it never answers. Unless a test calls chooser.ok, the rows stay
        // as read, which is how a cancelled chooser is played.
        app().hooks.chooseDocuments = [this](QTreeWidget& list, QWidget*) { chooser.open(list); };
        // The read comes after the hook is set, so the hook is already in place for every test
        // body.
        read();
    }
    void TearDown() override
    {
        // The hook captures this, so it is reset before the fixture goes away.
        app().hooks.chooseDocuments = nullptr;
        TehDocFixture::TearDown();
    }

    void press(const char* toolbar, const char* key)
    {
        // Every action whose data equals the key is triggered; with no match, nothing happens.
        for (QAction* action : at<QToolBar>(QString::fromUtf8(toolbar))->actions())
            if (action->data().toString() == QLatin1String(key)) action->trigger();
    }
    QTreeWidget* grounds() { return at<QTreeWidget>(QStringLiteral("lstVDocPid")); }

    ScriptedChooser chooser;
};

TEST_F(TehDocListsTest, AddOpensTheChooserOverTheListWithItsCodes)
{
    press("Toolbar1", "add");
    ASSERT_EQ(chooser.list, documentList());
    EXPECT_EQ(chooser.checked, QStringList({"001", "002", "zz9"}));

    // The chosen order is kept. 005 then 001 become the rows, and the write puts [005],[001]
    // between RegistrationData and Expertise.
    chooser.ok({"005", "001"});
    EXPECT_EQ(listCodes(), QStringList({"005", "001"}));
    EXPECT_EQ(documentList()->topLevelItem(0)->data(0, frmTehDoc::KeyRole).toString(), QStringLiteral("b005"));
    write();
    EXPECT_TRUE(documentationChildren(*parcel).contains(QStringLiteral("RegistrationData,[005],[001],Expertise")));
}

TEST_F(TehDocListsTest, ACancelledChooserLeavesTheRowsAndDelEmptiesThem)
{
    // The chooser is opened but never answered, which is the cancel case.
    press("Toolbar1", "add");
    EXPECT_EQ(listCodes(), QStringList({"001", "002", "zz9"}));
    // Row 1 is made current, yet del empties the whole list, not only that row.
    documentList()->setCurrentItem(documentList()->topLevelItem(1));
    press("Toolbar1", "del");
    EXPECT_EQ(documentList()->topLevelItemCount(), 0);
}

TEST_F(TehDocListsTest, AddWithoutAChooserChangesNothing)
{
    // With no hook, add has nothing to open and the rows stay as read.
    app().hooks.chooseDocuments = nullptr;
    press("Toolbar1", "add");
    EXPECT_EQ(listCodes(), QStringList({"001", "002", "zz9"}));
}

TEST_F(TehDocListsTest, GroundsRowsAreAddedEditedAndRemovedThroughTheirBoxes)
{
    // The first add makes one grounds row, selects it and shows empty boxes.
    press("tlbDoc", "add");
    ASSERT_EQ(grounds()->topLevelItemCount(), 1);
    EXPECT_EQ(grounds()->currentItem(), grounds()->topLevelItem(0));
    EXPECT_EQ(shown("PZ3TNomDoc"), QString());
    press("tlbDoc", "del");
    // Deleting the only grounds row keeps it.
    EXPECT_EQ(grounds()->topLevelItemCount(), 1) << "the last row stays";

    type("PZ3TNomDoc", QStringLiteral("N1"));
    type("PZ2DPrin", QStringLiteral("01.02.2003"));
    // Typing updates the current row at once: column 2 takes the number and column 1 the date; an
    // emptied date empties its cell.
    EXPECT_EQ(grounds()->topLevelItem(0)->text(2), QStringLiteral("N1"));
    EXPECT_EQ(grounds()->topLevelItem(0)->text(1), QStringLiteral("01.02.2003"));
    type("PZ2DPrin", QString());
    EXPECT_EQ(grounds()->topLevelItem(0)->text(1), QString());

    // Two adds give three rows, and "B3" is typed into the current last row. Deleting row 1 leaves
    // two rows, and the boxes show the last one.
    press("tlbDoc", "add");
    press("tlbDoc", "add");
    type("PZ4TNomSerBl", QStringLiteral("B3"));
    grounds()->setCurrentItem(grounds()->topLevelItem(1));
    press("tlbDoc", "del");
    ASSERT_EQ(grounds()->topLevelItemCount(), 2);
    EXPECT_EQ(grounds()->topLevelItem(0)->text(2), QStringLiteral("N1"));
    EXPECT_EQ(grounds()->topLevelItem(1)->text(3), QStringLiteral("B3"));
    EXPECT_EQ(shown("PZ4TNomSerBl"), QStringLiteral("B3")) << "the last row is shown";
}

TEST_F(TehDocListsTest, ShowingAnotherDocumentLeavesTheGroundsAlone)
{
    press("tlbDoc", "add");
    type("PZ3TNomDoc", QStringLiteral("N1"));
    write();
    // After a clear and a read, the written grounds come back as rows and in the boxes.
    editor->ClearSemDoc();
    read();
    ASSERT_EQ(grounds()->topLevelItemCount(), 1);
    EXPECT_EQ(grounds()->topLevelItem(0)->text(2), QStringLiteral("N1"));
    EXPECT_EQ(shown("PZ3TNomDoc"), QStringLiteral("N1"));
}

TEST_F(TehDocListsTest, ChoosingARegionLeavesOnlyItsDistricts)
{
    auto* region = at<jTComboD>(QStringLiteral("jTxtDeliveryPerson(1)"));
    auto* districts = at<jTComboD>(QStringLiteral("jTxtDeliveryPerson(2)"));
    const int all = districts->count();
    ASSERT_GT(region->count(), 1);
    region->setCurrentIndex(1);
    // A programmatic setCurrentIndex does not emit activated in Qt, so the signal is emitted by
    // hand to play a user's choice.
    emit region->activated(1);
    EXPECT_GT(districts->count(), 0);
    EXPECT_LT(districts->count(), all);
    auto* country = at<jTComboD>(QStringLiteral("jTxtDeliveryPerson(0)"));
    const int left = districts->count();
    // Activating the country afterwards must not refill the districts that the region left.
    emit country->activated(1);
    EXPECT_EQ(districts->count(), left);
}

// The Enter loop runs through fields of the hidden frame without changing the page.
TEST_F(TehDocListsTest, EnterStepsThroughTheLoopAndLeavesThePageInFront)
{
    // Focus can only move inside an active window, so the test waits until the pane is active
    // before pressing keys.
    pane->show();
    editor->show();
    pane->activateWindow();
    ASSERT_TRUE(EventWait::untilActive(pane.get()));
    // The loop ends on its first field, so the last Enter proves that the focus wraps around.
    const char* loop[] = {"TD1CTehDocKod", "TD3TDocNameOrgVikon", "TD4TDocPIBvikon", "GA1CDocKod", "PZ1CVidDoc",
                          "PZ3TNomDoc", "PZ4TNomSerBl", "PZ2DPrin", "TD1CTehDocKod"};
    at<QWidget>(QString::fromUtf8(loop[0]))->setFocus();
    for (std::size_t step = 1; step < std::size(loop); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The message names the field where Enter was pressed.
        EXPECT_TRUE(at<QWidget>(QString::fromUtf8(loop[step]))->hasFocus()) << loop[step - 1];
    }
    EXPECT_EQ(editor->pages()->pageInFront(), 1);
}

TEST_F(TehDocListsTest, AFlashOnTheHiddenFrameRunsItsTicksAndKeepsThePage)
{
    editor->show();
    // Page 2 is put in front, and then a field on a hidden frame is jumped to.
    editor->pages()->showPage(2);
    panel->GoToSemField(4, QStringLiteral("Документ"));
    EXPECT_EQ(editor->FlashControl, at<QWidget>(QStringLiteral("PZ3TNomDoc")));
    // Eleven ticks run the flash to its end: the flag is off, the timer is stopped and page 2 is
    // still in front.
    for (int tick = 0; tick < 11; ++tick) editor->flashTick();
    EXPECT_FALSE(app().flagFlashing);
    EXPECT_FALSE(editor->tmrFlash().isActive());
    EXPECT_EQ(editor->pages()->pageInFront(), 2);
}

}  // namespace
