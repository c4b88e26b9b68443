/*
 * Tests that clicking an adjacent-parcel node in the tree writes the object shown back from the
 * adjacent-parcel editor, empties that editor and reads the clicked object into it. The fixture
 * adds two adjacent objects and only then calls start(), so the tree refresh lists both and
 * nothing has been read yet. Each test drives the panel through click() or its own methods. It
 * then checks the objects' fields and the app() flags flagSemLoaded, flagSemVisible and
 * flagModify, which the panel and tree share.
 */
#include <functional>

#include <gtest/gtest.h>

#include "PanelFixture.h"

namespace {

class PanelContractTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        first = addAdjacent(QStringLiteral("Перший"));
        second = addAdjacent(QStringLiteral("Другий"));
        start();
    }

    // The two adjacent objects; click() selects them by their Smj_ID keys.
    std::shared_ptr<mSmejnik> first;
    std::shared_ptr<mSmejnik> second;
};

// The object shown is written before its editor is cleared, and the clicked one is read
// into the emptied editor, which stays where it is.
TEST_F(PanelContractTest, AClickWritesThePreviousObjectClearsShowsAndReadsTheNext)
{
    click(first->Smj_ID);
    ASSERT_EQ(description()->Text(), QStringLiteral("Перший"));
    SemForm* shown = smejnik();
    EXPECT_EQ(app().curSemForm.data(), shown);
    EXPECT_TRUE(shown->isVisibleTo(pane.get()));
    // The first object has this text and the second does not, so an empty box after the next click
    // shows the editor was emptied before the second read.
    box(2)->setText(QStringLiteral("3222486201:01:012:0002"));
    description()->setText(QStringLiteral("Перший змінений"));

    click(second->Smj_ID);

    EXPECT_EQ(first->NM_PibVlasn, QStringLiteral("Перший змінений"));
    EXPECT_EQ(description()->Text(), QStringLiteral("Другий"));
    EXPECT_EQ(box(2)->text(), QString()) << "read into an emptied editor";
    EXPECT_EQ(app().curSemSmejnik.lock(), second);
    // The same form instance is reused from one object to the next.
    EXPECT_EQ(smejnik(), shown);
    EXPECT_TRUE(app().flagSemVisible);
}

TEST_F(PanelContractTest, MerelyShowingAnObjectLeavesItsProjectUnmodified)
{
    // Both flags are cleared first, so a read or write that sets either one fails the test.
    project->setIPrModify(false);
    app().flagModify = false;
    click(first->Smj_ID);
    click(second->Smj_ID);
    EXPECT_FALSE(project->iPrModify());
    EXPECT_FALSE(app().flagModify);
}

// The controls' values reach an object only between a read and the next clear.
TEST_F(PanelContractTest, AWriteWithoutAReadSinceTheLastClearChangesNothing)
{
    const struct {
        const char* when;
        std::function<void()> before;
    } cases[] = {
        {"while no project was open", [this] {
             app().curProj.reset();
             tree().Refresh();
             app().curProj = project;
         }},
        {"after a clear", [this] {
             click(first->Smj_ID);
             panel->ClearSemSmej();
         }},
        {"after a file was opened", [this] {
             click(first->Smj_ID);
             app().flagSemLoaded = false;
         }},
        {"after all editors were cleared", [this] {
             click(first->Smj_ID);
             panel->ClearAllSem();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // Reset on each pass so one failing case does not carry its value into the next.
        first->NM_PibVlasn = QStringLiteral("Перший");
        c.before();
        description()->setText(QStringLiteral("чуже"));
        box(0)->setText(QStringLiteral("Чужий"));
        panel->WriteSemSmej(*first, false);
        EXPECT_EQ(first->NM_PibVlasn, QStringLiteral("Перший"));
        // The text in box(0) must not reach the object either.
        EXPECT_EQ(first->SMjNamePib, QString());
    }
}

// After the editors were cleared (another project became current), the next click writes
// nothing into the object read before.
TEST_F(PanelContractTest, ClearAllSemEmptiesTheEditorsSoTheNextClickWritesNothingBack)
{
    click(first->Smj_ID);
    panel->ClearAllSem();
    // Dropping flagSemLoaded is what makes the next click skip the write-back.
    EXPECT_FALSE(app().flagSemLoaded);
    EXPECT_EQ(description()->Text(), QString());
    click(second->Smj_ID);
    EXPECT_EQ(first->NM_PibVlasn, QStringLiteral("Перший"));
    EXPECT_EQ(description()->Text(), QStringLiteral("Другий"));
}

// Hiding and showing the panel keep app().flagSemVisible with it; "Ввод Данных" brings the
// quarter editor to the front.
TEST_F(PanelContractTest, ShowingAndHidingThePanelFollowTheVisibleFlag)
{
    click(first->Smj_ID);
    panel->HideSemForms();
    EXPECT_FALSE(app().flagSemVisible);
    EXPECT_TRUE(pane->isHidden());
    EXPECT_TRUE(smejnik()->isHidden());
    panel->ShowSemForm(AttributePanel::Editor::Kvartal);
    EXPECT_TRUE(app().flagSemVisible);
    SemForm* quarter = panel->form(AttributePanel::Editor::Kvartal);
    EXPECT_EQ(app().curSemForm.data(), quarter);
    EXPECT_EQ(quarter->caption(), QStringLiteral("Квартал"));
    EXPECT_TRUE(quarter->findChild<QWidget*>(QStringLiteral("DSTCadastrKOATUU(0)")));
    // Bringing the quarter editor forward hides the adjacent-parcel editor inside the same pane.
    EXPECT_FALSE(smejnik()->isVisibleTo(pane.get()));
}

TEST_F(PanelContractTest, UnloadingTheShownEditorWritesItsObjectBackFirst)
{
    click(first->Smj_ID);
    description()->setText(QStringLiteral("перед виходом"));
    // The object is written back before the flags are cleared, which is why the edited text
    // survives.
    panel->UnloadSemForms();
    EXPECT_EQ(first->NM_PibVlasn, QStringLiteral("перед виходом"));
    EXPECT_FALSE(app().flagSemVisible);
    EXPECT_FALSE(app().flagSemLoaded);
}

}  // namespace
