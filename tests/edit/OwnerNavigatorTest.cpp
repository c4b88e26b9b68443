/*
 * Drives the owner navigator, frmLandOwner, over the fixture project. The window is created after
 * the fixture builds the project and destroyed before the fixture tears down. The tests check that
 * the list and caption follow the project's owners. Adding, deleting, renaming and linking through
 * the window are checked for their effect on documents and on the object tree. The window also
 * sets the application's flagOwnVisible while it exists.
 */
#include <QListWidget>
#include <QMimeData>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

#include "EditFixture.h"
#include "tree/Linking.h"
#include "tree/gui/frmLandOwner.h"
#include "tree/mTreManipulate.h"

namespace {

class OwnerNavigatorTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // Built only after the project exists, so its first fill lists the fixture's four owners.
        navigator = std::make_unique<frmLandOwner>();
    }
    void TearDown() override
    {
        // Reset before the fixture's teardown, so the window never outlives the project it lists.
        navigator.reset();
        EditFixture::TearDown();
    }

    QStringList itemTexts() const
    {
        QStringList texts;
        // Rows are read top to bottom, so the order of the list is compared as well.
        for (int row = 0; row < navigator->list()->count(); ++row) texts << navigator->list()->item(row)->text();
        return texts;
    }
    // Selecting means making the row for that key the list's current item.
    void select(const QString& key) { navigator->list()->setCurrentItem(navigator->item(key)); }

    std::unique_ptr<frmLandOwner> navigator;
};

TEST_F(OwnerNavigatorTest, ListsEveryOwnerInCollectionOrder)
{
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Землевладельцы (4)"));
    EXPECT_EQ(itemTexts(), QStringList({"Іванов", "Петров", "Петрова", "Сам"}));
    // The flag is set while the window exists; destroying the window at the end clears it.
    EXPECT_TRUE(app().flagOwnVisible);

    app().curProj.reset();
    navigator->lvwRefresh();
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Землевладельцы (0)"));
    EXPECT_EQ(navigator->list()->count(), 0);
    navigator.reset();
    EXPECT_FALSE(app().flagOwnVisible);
}

TEST_F(OwnerNavigatorTest, AddedOwnersWaitForTheNextRefreshToBeCounted)
{
    // Both the application and the fixture get the same empty project, so ownerKeys reads what the
    // window edits.
    app().curProj = project = std::make_shared<mProj>(&app());
    navigator->lvwRefresh();
    navigator->buttonClick("add_own");
    navigator->buttonClick("add_own");
    EXPECT_EQ(ownerKeys(), QStringList({"O_00001", "O_00002"}));
    // New owners get keys in sequence and the default name "Владелец", but the caption still
    // counts the zero owners seen at the last refresh.
    EXPECT_EQ(itemTexts(), QStringList({"Владелец", "Владелец"}));
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Землевладельцы (0)"));
    EXPECT_TRUE(project->iPrModify());
    EXPECT_TRUE(navigator->toolbar()->findChild<QAction*>("from_excel")->isEnabled());
}

TEST_F(OwnerNavigatorTest, DeletedOwnerLeavesEveryDocument)
{
    // A document that lists the owner without being its LinkDoc.
    document("D_00002").LinkOwner.Add("O_00001", "O_00001");
    select("O_00001");
    navigator->DelOwn();
    EXPECT_EQ(ownerKeys(), QStringList({"O_00002", "O_00003", "O_00004"}));
    EXPECT_EQ(keys(document("D_00001").LinkOwner), QStringList());
    EXPECT_EQ(keys(document("D_00002").LinkOwner), QStringList({"O_00002", "O_00003"}));
    // The window's list drops the row without a refresh call.
    EXPECT_EQ(itemTexts(), QStringList({"Петров", "Петрова", "Сам"}));
    EXPECT_FALSE(treeDump().contains(QStringLiteral("O_00001")));
    // No link anywhere still names the deleted owner.
    EXPECT_EQ(ProjectConsistency::danglingKeys(*project), QStringList());

    // With no current row, DelOwn does nothing.
    navigator->list()->setCurrentItem(nullptr);
    navigator->DelOwn();
    EXPECT_EQ(ownerKeys().size(), 3);
}

TEST_F(OwnerNavigatorTest, RenameReachesTheObjectTree)
{
    // Builds the object tree, so the owner's tree node exists before the rename.
    treeDump();
    // Even an empty name is written through to the owner, to its tree node, and to the tree's
    // selection.
    navigator->item("O_00002")->setText(QString());
    EXPECT_EQ(owner("O_00002").NM_PibVlasn, QString());
    EXPECT_EQ(treMan().nodes().find("O_00002")->text, QString());
    EXPECT_EQ(treMan().SelectedItem(), QStringLiteral("O_00002"));
}

TEST_F(OwnerNavigatorTest, MoveToDocAndDrag)
{
    // Builds the tree so that setSelectedItem can find its nodes.
    treeDump();
    select("O_00004");
    treMan().setSelectedItem("Root");
    // Root is not a document and not under one, so the button only asks for a document.
    navigator->buttonClick("move_to_doc");
    EXPECT_EQ(prompts.texts(), QStringList({"Для этого действия необходимо выбрать документ"}));

    treMan().setSelectedItem("P_00002");
    // P_00002's parent is D_00002, so the current owner O_00004 is linked there and its tree node
    // appears.
    navigator->MoveToDoc();
    EXPECT_EQ(keys(document("D_00002").LinkOwner), QStringList({"O_00002", "O_00003", "O_00004"}));
    EXPECT_TRUE(treMan().nodes().find("O_00004"));

    // Another document: the owner moves there and leaves D_00002.
    treMan().setSelectedItem("D_00001");
    navigator->MoveToDoc();
    EXPECT_EQ(keys(document("D_00002").LinkOwner), QStringList({"O_00002", "O_00003"}));
    treMan().setSelectedItem("D_00001");
    // D_00001 already holds O_00004 after the move, so the same command now reports a duplicate.
    navigator->MoveToDoc();
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Владелец уже существует в наборе"));
    EXPECT_CONSISTENT(*project);

    // The drag carries the current row's key, in the same form Linking::dragData produces.
    std::unique_ptr<QMimeData> drag(navigator->dragData());
    EXPECT_EQ(Linking::draggedKey(drag.get()), QStringLiteral("O_00004"));
    EXPECT_EQ(drag->text(), QStringLiteral("O_00004"));
}

}  // namespace
