/*
 * Checks that dropping drag data on a node of the object tree links a parcel to a document, or is
 * refused. SetUp builds a tree widget named "TreUni" and attaches the tree manager's view and the
 * drop target to it. It then fills the widget from the project and expands every node. dropOn
 * sends the enter, move and drop events to the viewport at a node's centre and reports whether the
 * drop event was accepted.
 */
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "EditFixture.h"
#include "support/TreeNodeClick.h"
#include "tree/Linking.h"
#include "tree/gui/TreUniView.h"
#include "tree/gui/TreeDropTarget.h"
#include "tree/mTreManipulate.h"

namespace {

// The main window's object tree with its controller's view and the drop target.
class TreeDropTargetTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        tree = std::make_unique<QTreeWidget>();
        tree->setObjectName("TreUni");
        tree->resize(400, 600);
        new TreUniView(*tree, nullptr, treMan());
        new TreeDropTarget(*tree);
        tree->show();
        treMan().Refresh();
        // Qt gives an item inside a collapsed branch an empty visual rectangle, so without this,
        // centreOf could not aim at nested nodes.
        tree->expandAll();
    }
    void TearDown() override
    {
        // The widget goes first, so it is destroyed before the base fixture tears down the project
        // and tree manager it shows.
        tree.reset();
        EditFixture::TearDown();
    }

    QPoint centreOf(const QString& key) const
    {
        const QTreeWidgetItem* item = TreeNodeClick::itemOf(*tree, key);
        // A key with no item gives the null point, so the drag lands at the viewport's top-left
        // corner.
        return item ? tree->visualItemRect(item).center() : QPoint();
    }
    // Sends the drag's events over the node with the key; true when the drop was accepted.
    bool dropOn(const QString& key, const QMimeData& data)
    {
        const QPoint at = centreOf(key);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        // Qt sends the drop to a widget only if it accepted the earlier enter and move, so a
        // refusal at any of the three events leaves this false.
        return drop.isAccepted();
    }

    std::unique_ptr<QTreeWidget> tree;
};

TEST_F(TreeDropTargetTest, OwnDataDroppedOnAnOwnerNodeLinksToItsDocument)
{
    std::unique_ptr<QMimeData> data(Linking::dragData("P_00003"));
    EXPECT_TRUE(dropOn("O_00002", *data));
    EXPECT_EQ(keys(document("D_00002").LinkPolygon), QStringList({"P_00002", "P_00003"}));
    EXPECT_EQ(treMan().SelectedItem(), QStringLiteral("O_00002"));
    // The parcel's node is still in the tree after the drop, and the selection stays on the owner
    // it was dropped on.
    EXPECT_TRUE(treMan().nodes().find("P_00003"));
    EXPECT_CONSISTENT(*project);
}

TEST_F(TreeDropTargetTest, ForeignTextAndOtherArrangementsAreRefused)
{
    QMimeData text;
    text.setText("P_00003");
    EXPECT_FALSE(dropOn("D_00001", text));
    EXPECT_EQ(document("D_00001").LinkPolygon.Count(), 1);

    // With this tree mode, even the program's own drag data is refused, and the parcel gets no
    // document.
    app().treeMode = 3;
    std::unique_ptr<QMimeData> data(Linking::dragData("P_00003"));
    EXPECT_FALSE(dropOn("D_00001", *data));
    EXPECT_EQ(parcel("P_00003").LinkDoc, QString());
}

}  // namespace
