#pragma once

#include <QObject>
#include <vector>

#include "tree/TreeView.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class mTreManipulate;

// Shows the tree controller's nodes in the main window's object tree and reports the
// tree's key, mouse and click events to the controller. Lives as a child of the tree and
// unbinds itself from the controller when it goes.
class TreUniView : public QObject, public TreeView {
public:
    TreUniView(QTreeWidget& tree, QLabel* heading, mTreManipulate& controller);
    ~TreUniView() override;

    void showNodes(const TreeNodes& nodes) override;
    void showColours(const TreeNode& node) override;
    void showText(const TreeNode& node) override;
    void showSelection(const QString& key) override;
    void setHeading(const QString& text) override;
    void repaintAndFocus() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clicked(QTreeWidgetItem* item);
    QTreeWidgetItem* itemOf(const QString& key) const;

    QTreeWidget& m_tree;
    QLabel* m_heading;
    mTreManipulate& m_controller;
    // The widget's items in the order of the controller's nodes.
    std::vector<QTreeWidgetItem*> m_items;
};
