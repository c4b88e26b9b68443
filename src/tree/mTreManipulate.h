#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "model/KeyedList.h"
#include "tree/CurSem.h"
#include "tree/NodeKind.h"
#include "tree/TreeNodes.h"

class AttributePanel;
class ModelObject;
class mProj;
class MetricsEditor;
class PlanView;
class TreeView;

// The controller of the main object tree: builds the current project's tree in the
// arrangement app().treeMode, keeps the keyboard and mouse state of the tree, selects the
// clicked object in the plan, keeps the multi-selection made with Shift and Ctrl, and
// drives the attribute pane: the object on show is written back before the clicked one
// is read. The nodes live here (nodes()); a TreeView shows them.
//
// Node keys are the objects' keys ("D_00001", "P_00003", ...), "Root" for the quarter
// and, in the arrangement by types, the group keys "Doc", "Own", "Plg".
class mTreManipulate {
public:
    // Button of the last mouse press on the tree: 0 none yet, 1 left, 2 right, 4 middle.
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
    // 4 types.
    void Refresh();
    // Binds the tree widget (null unbinds).
    void setTreeViewCtl(TreeView* view);

    // Writes the attribute pane back into what it shows and reads it again: the group as a
    // group while the pane shows one, else the selected node's object (only after a left
    // mouse press on the tree).
    void SaveSem();
    // Shows the tree's selection in the pane without writing anything back: the group as a
    // group while there is one, else the selected node's object (the quarter when no node
    // is selected). For a pane shown again after it was hidden.
    void ShowSelected();
    // A click on the selected node: plan selection, multi-selection, pane switching. The
    // pane is written back before the selection changes, whatever the keys held.
    void tre_NodeClick();
    // Shows the node's object in the attribute pane; kindLetter is "R", "D", "O", "P",
    // "U" or "S"; saveKey first writes back the object on show.
    void NodeClickSem(const QString& nodeKey, const QString& kindLetter, bool saveKey);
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
    // The tree's selected node; other windows select a node and then call tre_NodeClick.
    QString SelectedItem() const { return m_selected; }
    void setSelectedItem(const QString& key);
    // Sets the selected node as the widget reports it, without echoing it back.
    void noteSelectedItem(const QString& key) { m_selected = key; }

    // The nodes taken with Shift or Ctrl, keyed by node key, in the order taken.
    const KeyedList<QString>& colSelNodes() const { return m_selNodes; }
    // Renames a node in place (an editor shows the name being typed); nothing for a key
    // that names no node.
    void setNodeText(const QString& key, const QString& text);
    // Forgets the multi-selection (its objects were deleted).
    void clearSelNodes() { m_selNodes.Clear(); }
    const CurSem& curSem() const { return m_curSem; }

    // The parts the tree drives; each may be null (not there yet) and is then skipped.
    void setAttributePanel(AttributePanel* panel) { m_panel = panel; }
    AttributePanel* attributePanel() const { return m_panel; }
    void setPlanView(PlanView* plan) { m_plan = plan; }
    void setMetricsEditor(MetricsEditor* metrics) { m_metrics = metrics; }
    // Enables or disables the commands that act on the parcel on show (card, state act).
    void setParcelCommandsEnabled(std::function<void(bool)> enable) { m_parcelCommands = std::move(enable); }

private:
    static bool IsNodeAfter(const TreeNodes& nodes, const QString& first, const QString& second);
    void build();
    void selectInPlan(NodeKind kind, const QString& key);
    void clickWithLeft(const QString& key, NodeKind kind);
    void plainClick(const QString& key, NodeKind kind);
    // The pane after a click with Shift or Ctrl: the group, or the clicked object when none.
    void showAfterClick(const QString& key, NodeKind kind);
    void shiftRange(const QString& key);
    void ctrlToggle(const QString& key);
    void appendClickedObject(const QString& key, NodeKind kind);
    // NodeClickSem and PolyClickSem on a kind of the table (tree/NodeKind.h).
    void showInPane(const QString& nodeKey, NodeKind kind, bool saveKey);
    void showMetrics(const QString& nodeKey, NodeKind kind);
    void openInPane(const QString& key, NodeKind kind);
    void setHeading(const QString& text);
    // Writes the pane back into what it shows, then clears it (writeBack, clearShown).
    void WriteAndClearSem();
    void writeBack();
    // Clears the editor of what the pane shows; the pane then shows nothing to write.
    void clearShown();
    // Writes the editor of curSem's kind into curSem's object.
    void writeShown();
    // Clears the editor of a kind.
    void clearEditor(NodeKind kind);
    void ShowGroupSem();
    // Reads the values the members share into the editor of their kind; null when a member
    // is not of that kind or the kind has no group values.
    std::shared_ptr<ModelObject> readGroupValues(const mProj& project, NodeKind kind);
    // Writes the pane (group values) into every member of the group shown; stops at a
    // member that is not of that kind.
    void WriteGroupSem();
    void paint(const QString& key, quint32 back, quint32 fore);
    // The members get their usual colours and the group is emptied.
    void releaseGroup();

    TreeNodes m_nodes;
    QString m_heading;
    QString m_selected;
    TreeView* m_view = nullptr;
    AttributePanel* m_panel = nullptr;
    PlanView* m_plan = nullptr;
    MetricsEditor* m_metrics = nullptr;
    std::function<void(bool)> m_parcelCommands;

    qint16 m_shiftState = 0;
    QString m_anchorNode;
    CurSem m_curSem;
    KeyedList<QString> m_selNodes;
    // The pane shows the group, whose first member is of this kind (curSem then names no
    // kind); the merged object its editor was given, null when the members cannot be
    // edited together and the editor is left empty.
    NodeKind m_groupShown = NodeKind::None;
    std::shared_ptr<ModelObject> m_groupValues;
};

// The controller of the main object tree, made on first use; kept while the application state lives.
mTreManipulate& treMan();
