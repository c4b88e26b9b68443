#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "model/KeyedList.h"
#include "tree/CurSem.h"
#include "tree/NodeKind.h"
#include "tree/ShownInPane.h"
#include "tree/TreeNodes.h"

class AttributePanel;
class mProj;
class MetricsEditor;
class PlanView;
class TreeView;

// The controller of the main object tree: builds the current project's tree in the
// arrangement app().treeMode, keeps the keyboard and mouse state of the tree, selects the
// clicked object in the plan, keeps the multi-selection made with Shift and Ctrl, and
// drives the attribute pane. The pane follows the tree's selection at one place: whatever
// moves the selected node or changes the group (a press of any button, the keyboard, a
// rebuild in another arrangement or after a deletion, another window's choice, the pane
// shown again), the edit on show first goes back into the object or group it was made
// for, and the pane then shows what the tree selects. The nodes live here (nodes()); a
// TreeView shows them.
//
// Node keys are the objects' keys ("D_00001", "P_00003", ...), "Root" for the quarter
// and, in the arrangement by types, the group keys "Doc", "Own", "Plg".
class mTreManipulate {
public:
    // Button of the last mouse press on the tree: 0 none yet, 1 left, 2 right, 4 middle.
    // Only a left click (and a move by the keyboard after one) takes nodes into a group or
    // out of it; every click moves the selection, and the pane follows it.
    qint16 myButton = 0;

    // Shift masks of the key and mouse events.
    static constexpr qint16 kShift = 1;
    static constexpr qint16 kCtrl = 2;
    static constexpr qint16 kAlt = 4;

    mTreManipulate();
    ~mTreManipulate();
    mTreManipulate(const mTreManipulate&) = delete;
    mTreManipulate& operator=(const mTreManipulate&) = delete;

    // Rebuilds the whole tree from app().curProj in the arrangement app().treeMode:
    // 0 documents, 1 errors (not built: says so and keeps the tree), 2 owners, 3 parcels,
    // 4 types. The selection stays where the new tree still shows it: the selected node
    // and the group's members; the quarter is selected when the node is gone, or the tree
    // now shows another project (whose group starts empty). The pane then follows, reading
    // again what stays selected.
    void Refresh();
    // Binds the tree widget (null unbinds).
    void setTreeViewCtl(TreeView* view);

    // Writes the attribute pane back into what it shows and shows the tree's selection
    // again: before every command and every change of the current project. Nothing while
    // the pane is hidden (it was written back when it was hidden), nor while the tree shows
    // another project than the current one.
    void SaveSem();
    // Shows the tree's selection in a pane shown again after it was hidden, without
    // writing anything back (the pane was written back when it was hidden, and the model
    // may have changed since).
    void ShowSelected();
    // A click on the selected node (noteSelectedItem): plan selection, multi-selection,
    // metrics; then the pane follows the selection, reading it again where it showed it.
    void tre_NodeClick();
    // Another window opens the node's object (a plan pick, a check finding): the node
    // becomes the tree's only selection (a group is released) and the pane follows.
    void NodeClickSem(const QString& nodeKey);
    // Shows the node's contour in the metrics editor.
    void PolyClickSem(const QString& nodeKey, const QString& kindLetter);

    // Events of the tree widget. shift is a sum of kShift, kCtrl, kAlt; the keys held at a
    // mouse press decide what its click does.
    void KeyDown(int keyCode, qint16 shift);
    void KeyUp(int keyCode, qint16 shift);
    void MouseDown(qint16 button, qint16 shift);

    // The nodes as built by the last Refresh, with their selection colours.
    const TreeNodes& nodes() const { return m_nodes; }
    QString heading() const { return m_heading; }
    // The tree's selected node.
    QString SelectedItem() const { return m_selected; }
    // Another window selects a node (empty: none); the group stays, and the pane follows.
    void setSelectedItem(const QString& key);
    // Sets the selected node as the widget reports it, without echoing it back; the
    // widget then calls tre_NodeClick.
    void noteSelectedItem(const QString& key) { m_selected = key; }

    // The nodes taken with Shift or Ctrl, keyed by node key, in the order taken.
    const KeyedList<QString>& colSelNodes() const { return m_selNodes; }
    // Renames a node in place (an editor shows the name being typed); nothing for a key
    // that names no node.
    void setNodeText(const QString& key, const QString& text);
    // Releases the multi-selection (its objects were deleted); the pane follows.
    void clearSelNodes();
    const CurSem& curSem() const { return m_pane.curSem(); }

    // The parts the tree drives; each may be null (not there yet) and is then skipped.
    void setAttributePanel(AttributePanel* panel) { m_pane.setPanel(panel); }
    AttributePanel* attributePanel() const { return m_pane.panel(); }
    void setPlanView(PlanView* plan) { m_plan = plan; }
    void setMetricsEditor(MetricsEditor* metrics) { m_metrics = metrics; }
    // Enables or disables the commands that act on the parcel on show (card, state act).
    void setParcelCommandsEnabled(std::function<void(bool)> enable)
    {
        m_pane.setParcelCommandsEnabled(std::move(enable));
    }

private:
    static bool IsNodeAfter(const TreeNodes& nodes, const QString& first, const QString& second);
    void build();
    // After a rebuild: the selection the new tree still shows (Refresh).
    void keepSelection(bool sameProject);
    // The one place the pane follows the tree: the edit on show goes back into what it was
    // made for, and the pane then shows the group while there is one, else the selected
    // node's object; unless readAgain, nothing while it shows the selection already.
    // Nothing while the pane is hidden.
    void followSelection(bool readAgain);
    void showSelection();
    void deselectObjects();
    void selectInPlan(NodeKind kind, const QString& key);
    void clickWithLeft(const QString& key, NodeKind kind);
    void plainClick(const QString& key, NodeKind kind);
    void shiftRange(const QString& key);
    void ctrlToggle(const QString& key);
    void appendClickedObject(const QString& key, NodeKind kind);
    void showMetrics(const QString& nodeKey, NodeKind kind);
    void setHeading(const QString& text);
    void paint(const QString& key, quint32 back, quint32 fore);
    // The members get their usual colours and the group is emptied.
    void releaseGroup();

    TreeNodes m_nodes;
    QString m_heading;
    QString m_selected;
    // The project the nodes were built from.
    std::weak_ptr<mProj> m_builtFor;
    TreeView* m_view = nullptr;
    PlanView* m_plan = nullptr;
    MetricsEditor* m_metrics = nullptr;

    qint16 m_shiftState = 0;
    QString m_anchorNode;
    KeyedList<QString> m_selNodes;
    ShownInPane m_pane;
};

// The controller of the main object tree, made on first use; kept while the application state lives.
mTreManipulate& treMan();
