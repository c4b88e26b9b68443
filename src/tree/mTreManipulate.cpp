#include "tree/mTreManipulate.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "model/mProj.h"
#include "platform/ui/Prompts.h"
#include "tree/MetricsEditor.h"
#include "tree/NodeKind.h"
#include "tree/PlanView.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeView.h"

namespace {

constexpr qint16 kLeftButton = 1;
const QString kRootKey = QStringLiteral("Root");

}  // namespace

mTreManipulate& treMan()
{
    return app().feature<mTreManipulate>([] { return std::make_shared<mTreManipulate>(); });
}

mTreManipulate::mTreManipulate() = default;
mTreManipulate::~mTreManipulate() = default;

// --- Building ------------------------------------------------------------------------

void mTreManipulate::Refresh()
{
    const qint16 mode = app().treeMode;
    if (mode == 1) {
        app().prompts().message(QStringLiteral("Не реализовано"), Init::AppTitle());
        return;
    }
    if (mode != 0 && (mode < 2 || mode > 4)) return;
    const bool sameProject = app().curProj && m_builtFor.lock() == app().curProj;
    build();
    m_builtFor = app().curProj;
    if (m_view) m_view->showNodes(m_nodes);
    keepSelection(sameProject);
    // A rebuild follows a change of the model: what stays selected is read again.
    followSelection(true);
}

void mTreManipulate::build()
{
    m_nodes.Clear();
    const qint16 mode = app().treeMode;
    if (mode == 0) setHeading(QStringLiteral("Навигатор участков (0)"));
    const auto& project = app().curProj;
    if (!project) return;

    TreeBuilder builder(*project, m_nodes);
    switch (mode) {
    case 0:
        builder.byDocuments();
        if (project->colDocuments.Count() > 0)
            setHeading(QStringLiteral("Навигатор участков (%1)").arg(project->colDocuments.Count()));
        break;
    case 2: builder.byOwners(); break;
    case 3: builder.byParcels(); break;
    case 4: builder.byTypes(); break;
    default: break;
    }
}

// The rebuilt nodes have no colours: the members the new tree shows are painted again, and
// the others leave the group. The keys of another project's tree name nothing here, even
// where the same key is found: its group and the anchor of a range go.
void mTreManipulate::keepSelection(bool sameProject)
{
    if (!sameProject) {
        m_selNodes.Clear();
        m_anchorNode.clear();
    }
    for (int position = m_selNodes.Count(); position >= 1; --position) {
        const QString key = m_selNodes.keyAt(position);
        if (m_nodes.Exists(key))
            paint(key, TreeNode::kBlue, TreeNode::kWhite);
        else
            m_selNodes.Remove(position);
    }
    if (!sameProject || !m_nodes.Exists(m_selected)) m_selected = m_nodes.Exists(kRootKey) ? kRootKey : QString();
    if (m_view) m_view->showSelection(m_selected);
}

void mTreManipulate::setHeading(const QString& text)
{
    m_heading = text;
    if (m_view) m_view->setHeading(text);
}

void mTreManipulate::setTreeViewCtl(TreeView* view)
{
    m_view = view;
}

void mTreManipulate::setNodeText(const QString& key, const QString& text)
{
    if (m_nodes.setText(key, text) && m_view) m_view->showText(*m_nodes.find(key));
}

void mTreManipulate::setSelectedItem(const QString& key)
{
    m_selected = key;
    if (m_view) m_view->showSelection(key);
    followSelection(false);
}

void mTreManipulate::clearSelNodes()
{
    releaseGroup();
    followSelection(false);
}

// --- Events of the tree --------------------------------------------------------------

void mTreManipulate::KeyDown(int /*keyCode*/, qint16 shift)
{
    m_shiftState = shift;
    m_anchorNode = m_selected;
}

void mTreManipulate::KeyUp(int /*keyCode*/, qint16 shift)
{
    m_shiftState = shift;
    m_anchorNode.clear();
}

// A click is what the keys held at the press make it. The keys the tree saw last may be
// stale: Ctrl+O pressed over the tree opens a dialog, which takes the release of Ctrl,
// and every later click, the program's own after an open or a close too, would add the
// node to a group instead of showing its object. A range runs from the node selected when
// Shift went down; Shift pressed while an editor had the focus never reached the tree, and
// the node selected at this press is that node. A press without Shift starts no range.
void mTreManipulate::MouseDown(qint16 button, qint16 shift)
{
    myButton = button;
    m_shiftState = shift;
    if (!(shift & kShift))
        m_anchorNode.clear();
    else if (m_anchorNode.isEmpty())
        m_anchorNode = m_selected;
}

bool mTreManipulate::IsNodeAfter(const TreeNodes& nodes, const QString& first, const QString& second)
{
    for (QString at = nodes.nextSibling(first); !at.isEmpty(); at = nodes.nextSibling(at))
        if (at == second) return true;
    return false;
}

// --- Node click ----------------------------------------------------------------------

void mTreManipulate::tre_NodeClick()
{
    deselectObjects();
    const QString key = m_selected;
    if (m_nodes.Exists(key)) {
        if (const auto project = app().curProj) project->old_State = key;
        const NodeKind kind = NodeKinds::ofKey(key);
        if (app().flagPlanVisible) selectInPlan(kind, key);
        if (myButton == kLeftButton) clickWithLeft(key, kind);
    }
    // A click reads the selection again even where the pane shows it already: the user
    // sees what a command changed in it.
    followSelection(true);
    if (m_view) m_view->repaintAndFocus();
}

void mTreManipulate::deselectObjects()
{
    if (const auto project = app().curProj) {
        for (const auto& parcel : project->colPolygons) parcel->setMSelected(false);
        for (const auto& landUse : project->colUgodies) landUse->setMSelected(false);
        for (const auto& adjacent : project->colSmejnik) adjacent->setMSelected(false);
    }
    app().colSelected.clear();
}

void mTreManipulate::selectInPlan(NodeKind kind, const QString& key)
{
    const auto project = app().curProj;
    const bool zoom = app().flagZoomOnSelect && m_plan;
    auto select = [&](const std::shared_ptr<ContourObject>& figure, bool zoomTo, bool append) {
        if (!figure) return;
        figure->setMSelected(true);
        if (zoomTo && zoom) m_plan->cmndViewZoomFigure(*figure);
        if (append) app().colSelected.push_back(figure);
    };
    if (project) {
        switch (kind) {
        case NodeKind::Document:
            if (const auto document = project->colDocuments.Item(key))
                for (const QString& parcelKey : document->LinkPolygon.keys())
                    select(project->colPolygons.Item(parcelKey), true, false);
            break;
        case NodeKind::Parcel: select(project->colPolygons.Item(key), true, true); break;
        case NodeKind::LandUse: select(project->colUgodies.Item(key), true, true); break;
        case NodeKind::Adjacent: select(project->colSmejnik.Item(key), false, true); break;
        default: break;
        }
    }
    if (m_plan) m_plan->Redraw();
}

// The keys held at the press decide what a left click does to the group; a combination
// that takes no node (Shift+Ctrl, Alt) leaves it as it is.
void mTreManipulate::clickWithLeft(const QString& key, NodeKind kind)
{
    if (m_shiftState == 0)
        plainClick(key, kind);
    else if (m_shiftState == kShift)
        shiftRange(key);
    else if (m_shiftState == kCtrl)
        ctrlToggle(key);
}

// After a group too the clicked contour is the one to edit.
void mTreManipulate::plainClick(const QString& key, NodeKind kind)
{
    const bool groupReleased = !m_selNodes.isEmpty();
    releaseGroup();
    if (app().flagMetrVisible) showMetrics(key, kind);
    if (!groupReleased) appendClickedObject(key, kind);
}

void mTreManipulate::appendClickedObject(const QString& key, NodeKind kind)
{
    const auto project = app().curProj;
    if (!project) return;
    std::shared_ptr<ModelObject> clicked;
    switch (kind) {
    case NodeKind::Root: clicked = project; break;
    case NodeKind::Parcel: clicked = project->colPolygons.Item(key); break;
    case NodeKind::LandUse: clicked = project->colUgodies.Item(key); break;
    case NodeKind::Adjacent: clicked = project->colSmejnik.Item(key); break;
    default: break;
    }
    if (clicked) app().colSelected.push_back(clicked);
}

void mTreManipulate::shiftRange(const QString& key)
{
    if (!m_nodes.Exists(m_anchorNode)) return;
    const bool forward = IsNodeAfter(m_nodes, m_anchorNode, key);
    for (QString at = m_anchorNode; !at.isEmpty(); at = forward ? m_nodes.nextSibling(at) : m_nodes.previousSibling(at)) {
        m_selNodes.TryAdd(at, at);
        paint(at, TreeNode::kBlue, TreeNode::kWhite);
        if (at == key) break;
    }
}

void mTreManipulate::ctrlToggle(const QString& key)
{
    if (m_nodes.find(key)->backColor == TreeNode::kBlue) {
        m_selNodes.Remove(key);
        paint(key, TreeNode::kWhite, TreeNode::kBlack);
        return;
    }
    m_selNodes.TryAdd(key, key);
    paint(key, TreeNode::kBlue, TreeNode::kWhite);
}

void mTreManipulate::paint(const QString& key, quint32 back, quint32 fore)
{
    if (m_nodes.setColours(key, back, fore) && m_view) m_view->showColours(*m_nodes.find(key));
}

void mTreManipulate::releaseGroup()
{
    for (const QString& key : m_selNodes.keys()) paint(key, TreeNode::kWhite, TreeNode::kButtonText);
    m_selNodes.Clear();
}

// --- The attribute pane --------------------------------------------------------------

// It runs once the selection is what the click, key or command made it: an editor that
// renames the selected node as its name box empties does so only outside a group, and
// the clicked node would otherwise be left with no name. Writing back stores only what the
// user changed, so reading again never undoes a change a command made.
void mTreManipulate::followSelection(bool readAgain)
{
    if (!app().flagSemVisible || (!readAgain && m_pane.shows(m_selected, m_selNodes))) return;
    m_pane.WriteAndClearSem();
    showSelection();
}

void mTreManipulate::showSelection()
{
    if (m_selNodes.isEmpty())
        m_pane.showObject(m_selected);
    else
        m_pane.ShowGroupSem(m_selNodes);
}

// While a pass over the open projects (a save of all, an export of all) makes another one
// current for a while, the tree still shows the one it was built for: its selection names no
// object of the current one, and the pane's edit was written when that one stopped being current.
void mTreManipulate::SaveSem()
{
    if (const auto shown = m_builtFor.lock(); shown && shown != app().curProj) return;
    followSelection(true);
}

void mTreManipulate::ShowSelected()
{
    m_pane.clearShown();
    showSelection();
}

void mTreManipulate::NodeClickSem(const QString& nodeKey)
{
    releaseGroup();
    setSelectedItem(nodeKey);
}

// --- The metrics editor --------------------------------------------------------------

void mTreManipulate::PolyClickSem(const QString& nodeKey, const QString& kindLetter)
{
    showMetrics(nodeKey, NodeKinds::ofLetter(kindLetter));
}

void mTreManipulate::showMetrics(const QString& nodeKey, NodeKind kind)
{
    const auto project = app().curProj;
    if (myButton != kLeftButton || !m_metrics) return;
    if (kind == NodeKind::Document || kind == NodeKind::Owner) {
        m_metrics->ClearAll();
        return;
    }
    if (!project) return;
    switch (kind) {
    case NodeKind::Root: m_metrics->ReadKoordPolygon(contourKeysOf(project), nullptr); break;
    case NodeKind::Parcel:
        if (const auto parcel = project->colPolygons.Item(nodeKey)) m_metrics->ReadKoordPolygon(contourKeysOf(parcel), parcel);
        break;
    case NodeKind::LandUse:
        if (const auto landUse = project->colUgodies.Item(nodeKey)) m_metrics->ReadKoordPolygon(contourKeysOf(landUse), landUse);
        break;
    case NodeKind::Adjacent:
        if (const auto adjacent = project->colSmejnik.Item(nodeKey)) m_metrics->ReadKoordPolygon(contourKeysOf(adjacent), nullptr);
        break;
    default: break;
    }
}
