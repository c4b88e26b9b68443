#pragma once

#include <QString>

class TreeNodes;
struct TreeNode;

// What the tree controller asks of the tree widget it drives. The widget reports its
// own events to the controller (mTreManipulate::KeyDown, MouseDown, tre_NodeClick).
class TreeView {
public:
    virtual ~TreeView() = default;

    // Replaces every node with the given ones: pending events run first, the widget is
    // filled with its redrawing off, and pending events run again afterwards.
    virtual void showNodes(const TreeNodes& nodes) = 0;
    // A node's selection colours changed.
    virtual void showColours(const TreeNode& node) = 0;
    // A node's text changed.
    virtual void showText(const TreeNode& node) = 0;
    // The controller selected a node (empty key: none) on behalf of another window.
    virtual void showSelection(const QString& key) = 0;
    // Caption of the tree pane's heading.
    virtual void setHeading(const QString& text) = 0;
    // Repaints the tree and gives it the focus.
    virtual void repaintAndFocus() = 0;
};
