#include "tree/mTreManipulate.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "model/mProj.h"
#include "platform/ui/Prompts.h"
#include "tree/AttributePanel.h"
#include "tree/MetricsEditor.h"
#include "tree/NodeKind.h"
#include "tree/PlanView.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeView.h"
#include "tree/mdlDublObj.h"

namespace {

constexpr qint16 kLeftButton = 1;

// Said by the editor of a group whose members cannot be edited together.
const QString kGroupNotEditable =
    QStringLiteral("Выбранные объекты нельзя править вместе: выберите участки, владельцев, угодья или документы.");

// Copies the first member into a new object of its kind and reduces it against every
// further member; null when a member is not in the collection.
template <class T, class Collection>
std::shared_ptr<T> mergeMembers(const Collection& collection, const KeyedList<QString>& members,
                                void (*copy)(const T&, T&, bool), void (*common)(T&, const T&))
{
    const auto first = collection.Item(members.keyAt(1));
    if (!first) return nullptr;
    auto merged = std::make_shared<T>();
    copy(*first, *merged, true);
    for (int position = 2; position <= members.Count(); ++position) {
        const auto other = collection.Item(members.keyAt(position));
        if (!other) return nullptr;
        common(*merged, *other);
    }
    return merged;
}

// Writes the editor into every member in order; stops at a member not in the collection.
template <class Collection, class Write>
void writeMembers(const Collection& collection, const KeyedList<QString>& members, Write write)
{
    for (const QString& key : members.keys()) {
        const auto member = collection.Item(key);
        if (!member) return;
        write(*member);
    }
}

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
    build();
    if (m_view) m_view->showNodes(m_nodes);
}

void mTreManipulate::build()
{
    m_nodes.Clear();
    m_selected.clear();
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
    const auto project = app().curProj;
    if (project) {
        for (const auto& parcel : project->colPolygons) parcel->setMSelected(false);
        for (const auto& landUse : project->colUgodies) landUse->setMSelected(false);
        for (const auto& adjacent : project->colSmejnik) adjacent->setMSelected(false);
    }
    app().colSelected.clear();

    const QString key = m_selected;
    if (m_nodes.Exists(key)) {
        if (project) project->old_State = key;
        const NodeKind kind = NodeKinds::ofKey(key);
        if (app().flagPlanVisible) selectInPlan(kind, key);
        if (myButton == 0) {
            m_selNodes.Clear();
            m_selNodes.Add(key, key);
            if (app().flagSemVisible) showInPane(key, kind, false);
            if (app().flagMetrVisible) showMetrics(key, kind);
        } else if (myButton == kLeftButton) {
            clickWithLeft(key, kind);
        }
    }
    if (m_view) m_view->repaintAndFocus();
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

// Whatever a click makes of the selection, the edit on show first goes back into the object
// or the group it was made for, and the pane then shows what the tree selects: the group
// as a group while there is one, else the clicked object. A combination of keys that
// takes no node (Shift+Ctrl, Alt) still moves the tree's selection. The editor is emptied
// only once the group has its new members: an editor that renames the selected node as its
// name box changes does so only outside a group, and would give the clicked node no name.
void mTreManipulate::clickWithLeft(const QString& key, NodeKind kind)
{
    if (m_shiftState == 0) {
        plainClick(key, kind);
        return;
    }
    const bool paneShown = app().flagSemVisible;
    if (paneShown) writeBack();
    if (m_shiftState == kShift)
        shiftRange(key);
    else if (m_shiftState == kCtrl)
        ctrlToggle(key);
    if (!paneShown) return;
    clearShown();
    showAfterClick(key, kind);
}

void mTreManipulate::plainClick(const QString& key, NodeKind kind)
{
    const bool groupReleased = !m_selNodes.isEmpty();
    if (app().flagSemVisible) WriteAndClearSem();
    releaseGroup();
    if (app().flagSemVisible) showInPane(key, kind, false);
    // After a group too the clicked contour is the one to edit; a node selected before
    // without the mouse (at start, from the keyboard) is such a group of one.
    if (app().flagMetrVisible) showMetrics(key, kind);
    if (!groupReleased) appendClickedObject(key, kind);
}

void mTreManipulate::showAfterClick(const QString& key, NodeKind kind)
{
    if (m_selNodes.isEmpty())
        showInPane(key, kind, false);
    else
        ShowGroupSem();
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
    // Released while the pane was hidden, the group's values it still holds go nowhere.
    m_groupShown = NodeKind::None;
    m_groupValues.reset();
}

// --- The attribute pane --------------------------------------------------------------

// A group on show is written into its members and shown again, not swapped for the
// selected node alone: what is typed next still goes to the group the tree shows.
void mTreManipulate::SaveSem()
{
    if (m_groupShown == NodeKind::None) {
        showInPane(m_selected, NodeKinds::ofKey(m_selected), true);
        return;
    }
    if (myButton != kLeftButton) return;
    WriteAndClearSem();
    ShowGroupSem();
}

// With no node selected (the tree was rebuilt) the pane shows the quarter, whose editor
// it brings forward when it is shown again.
void mTreManipulate::ShowSelected()
{
    const QString key = m_selected.isEmpty() ? QStringLiteral("Root") : m_selected;
    if (myButton == kLeftButton && !m_selNodes.isEmpty())
        ShowGroupSem();
    else
        showInPane(key, NodeKinds::ofKey(key), false);
}

void mTreManipulate::NodeClickSem(const QString& nodeKey, const QString& kindLetter, bool saveKey)
{
    showInPane(nodeKey, NodeKinds::ofLetter(kindLetter), saveKey);
}

void mTreManipulate::showInPane(const QString& nodeKey, NodeKind kind, bool saveKey)
{
    if (m_parcelCommands) m_parcelCommands(false);
    if (myButton != kLeftButton || kind == NodeKind::None) return;
    if (saveKey) WriteAndClearSem();
    m_groupShown = NodeKind::None;
    m_groupValues.reset();
    if (m_panel) m_panel->ShowSemForm(NodeKinds::row(kind).editor);
    m_curSem.semKind = NodeKinds::word(kind);
    openInPane(nodeKey, kind);
}

// Reads the node's object into the editor brought to the front.
void mTreManipulate::openInPane(const QString& key, NodeKind kind)
{
    const auto project = app().curProj;
    AttributePanel* panel = m_panel;
    switch (kind) {
    case NodeKind::Root:
        if (panel) {
            panel->ReadKoordKv();
            panel->ReadSemKv(false);
        }
        break;
    case NodeKind::Document:
        m_curSem.semDocument = project ? project->colDocuments.Item(key) : nullptr;
        if (m_curSem.semDocument && panel) panel->ReadSemDoc(*m_curSem.semDocument, false);
        break;
    case NodeKind::Owner:
        m_curSem.semOwner = project ? project->colOwners.Item(key) : nullptr;
        if (m_curSem.semOwner && panel) panel->ReadSemVlasnik(*m_curSem.semOwner, false);
        break;
    case NodeKind::Parcel:
        m_curSem.semPolygon = project ? project->colPolygons.Item(key) : nullptr;
        if (m_curSem.semPolygon && panel) panel->ReadSemDilanka(*m_curSem.semPolygon, false);
        if (app().flagNumberUnlocked && panel) panel->FocusParcelNumber();
        if (m_parcelCommands) m_parcelCommands(true);
        break;
    case NodeKind::LandUse:
        m_curSem.semUgodie = project ? project->colUgodies.Item(key) : nullptr;
        if (m_curSem.semUgodie && panel) panel->ReadSemUgodie(*m_curSem.semUgodie, false);
        if (m_curSem.semUgodie && panel) panel->ShowUgodieFrame(m_curSem.semUgodie->StrOpis);
        break;
    case NodeKind::Adjacent:
        m_curSem.semSmejnik = project ? project->colSmejnik.Item(key) : nullptr;
        if (m_curSem.semSmejnik && panel) panel->ReadSemSmej(*m_curSem.semSmejnik, false);
        if (panel) panel->ReadKoordKvSm();
        break;
    case NodeKind::None: break;
    }
}

void mTreManipulate::WriteAndClearSem()
{
    writeBack();
    clearShown();
}

// The pane goes back into what it shows: the group's members while it shows a group (never
// the object read before the group), else the object read last.
void mTreManipulate::writeBack()
{
    if (m_groupShown != NodeKind::None)
        WriteGroupSem();
    else
        writeShown();
}

void mTreManipulate::clearShown()
{
    if (m_groupShown != NodeKind::None) {
        clearEditor(m_groupShown);
        m_groupShown = NodeKind::None;
        m_groupValues.reset();
        return;
    }
    clearEditor(NodeKinds::ofWord(m_curSem.semKind));
}

void mTreManipulate::writeShown()
{
    AttributePanel* panel = m_panel;
    if (!panel) return;
    const CurSem& sem = m_curSem;
    switch (NodeKinds::ofWord(sem.semKind)) {
    case NodeKind::Root: panel->WriteSemKv(false); break;
    case NodeKind::Document:
        if (sem.semDocument) panel->WriteSemDoc(*sem.semDocument, false);
        break;
    case NodeKind::Owner:
        if (sem.semOwner) panel->WriteSemVlasnik(*sem.semOwner, false);
        break;
    case NodeKind::Parcel:
        if (sem.semPolygon) panel->WriteSemDilanka(*sem.semPolygon, false);
        break;
    case NodeKind::LandUse:
        if (sem.semUgodie) panel->WriteSemUgodie(*sem.semUgodie, false);
        break;
    case NodeKind::Adjacent:
        if (sem.semSmejnik) panel->WriteSemSmej(*sem.semSmejnik, false);
        break;
    case NodeKind::None: break;
    }
}

void mTreManipulate::clearEditor(NodeKind kind)
{
    AttributePanel* panel = m_panel;
    if (!panel) return;
    switch (kind) {
    case NodeKind::Root: panel->ClearSemKvartal(); break;
    case NodeKind::Document: panel->ClearSemDoc(); break;
    case NodeKind::Owner: panel->ClearSemVlasnik(); break;
    case NodeKind::Parcel: panel->ClearSemDilanka(); break;
    case NodeKind::LandUse: panel->ClearSemUgodie(); break;
    case NodeKind::Adjacent: panel->ClearSemSmej(); break;
    case NodeKind::None: break;
    }
}

// The group's kind brings its editor to the front, which shows the values every member
// shares. Members that cannot be edited together (the quarter, adjacent parcels, a group of
// mixed kinds) leave that editor empty and locked: nothing can be typed where it would
// reach no object.
void mTreManipulate::ShowGroupSem()
{
    const auto project = app().curProj;
    if (!project || m_selNodes.isEmpty() || !m_panel) return;
    const NodeKind kind = NodeKinds::ofKey(m_selNodes.keyAt(1));
    if (kind == NodeKind::None) return;
    AttributePanel& panel = *m_panel;
    m_curSem.semKind.clear();
    m_groupShown = kind;
    panel.ShowSemForm(NodeKinds::row(kind).editor);
    m_groupValues = readGroupValues(*project, kind);
    if (m_groupValues) return;
    clearEditor(kind);
    panel.LockShownForm(kGroupNotEditable);
}

std::shared_ptr<ModelObject> mTreManipulate::readGroupValues(const mProj& project, NodeKind kind)
{
    AttributePanel& panel = *m_panel;
    switch (kind) {
    case NodeKind::Parcel:
        if (auto parcel = mergeMembers(project.colPolygons, m_selNodes, mdlDublObj::CopyPolygonAttr, mdlDublObj::CommonPolygonAttr)) {
            panel.ReadSemDilanka(*parcel, true);
            return parcel;
        }
        break;
    case NodeKind::Owner:
        if (auto owner = mergeMembers(project.colOwners, m_selNodes, mdlDublObj::CopyOwnerAttr, mdlDublObj::CommonOwnerAttr)) {
            panel.ReadSemVlasnik(*owner, true);
            return owner;
        }
        break;
    case NodeKind::LandUse:
        if (auto landUse = mergeMembers(project.colUgodies, m_selNodes, mdlDublObj::CopyUgodieAttr, mdlDublObj::CommonUgodieAttr)) {
            panel.ReadSemUgodie(*landUse, true);
            return landUse;
        }
        break;
    case NodeKind::Document:
        if (auto document = mergeMembers(project.colDocuments, m_selNodes, mdlDublObj::CopyDocAttr, mdlDublObj::CommonDocAttr)) {
            panel.ReadSemDoc(*document, true);
            return document;
        }
        break;
    default: break;
    }
    return nullptr;
}

void mTreManipulate::WriteGroupSem()
{
    const auto project = app().curProj;
    if (!project || !m_panel || !m_groupValues) return;
    AttributePanel& panel = *m_panel;
    switch (m_groupShown) {
    case NodeKind::Parcel:
        writeMembers(project->colPolygons, m_selNodes, [&panel](mPolygon& parcel) { panel.WriteSemDilanka(parcel, true); });
        break;
    case NodeKind::Owner:
        writeMembers(project->colOwners, m_selNodes, [&panel](mOwner& owner) { panel.WriteSemVlasnik(owner, true); });
        break;
    case NodeKind::LandUse:
        writeMembers(project->colUgodies, m_selNodes, [&panel](mUgodie& landUse) { panel.WriteSemUgodie(landUse, true); });
        break;
    case NodeKind::Document:
        writeMembers(project->colDocuments, m_selNodes, [&panel](mDocument& document) { panel.WriteSemDoc(document, true); });
        break;
    default: break;
    }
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
