#include "tree/mTreManipulate.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "model/mProj.h"
#include "platform/ui/Prompts.h"
#include "tree/AttributePanel.h"
#include "tree/MetricsEditor.h"
#include "tree/PlanView.h"
#include "tree/TreeBuilder.h"
#include "tree/TreeView.h"
#include "tree/mdlDublObj.h"

namespace {

constexpr qint16 kLeftButton = 1;
const QString kRoot = QStringLiteral("Root");
const QString kSemRoot = QStringLiteral("Root");
const QString kSemDocument = QStringLiteral("Document");
const QString kSemOwner = QStringLiteral("Vlasnik");
const QString kSemPolygon = QStringLiteral("Polygon");
const QString kSemUgodie = QStringLiteral("Ugodie");
const QString kSemSmejnik = QStringLiteral("Smejnik");

// The kind letter of a node key: the first character of the part before the first "_".
QString letterOf(const QString& key)
{
    return key.section(QLatin1Char('_'), 0, 0).left(1);
}

// The editor kind word of a group's kind letter.
QString semKindOf(const QString& letter)
{
    if (letter == QLatin1String("D")) return kSemDocument;
    if (letter == QLatin1String("O")) return kSemOwner;
    if (letter == QLatin1String("P")) return kSemPolygon;
    if (letter == QLatin1String("U")) return kSemUgodie;
    return QString();
}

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

mTreManipulate& AppState::treMan()
{
    if (!m_treMan) m_treMan = std::make_shared<mTreManipulate>();
    return *m_treMan;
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

void mTreManipulate::MouseDown(qint16 button, qint16 /*shift*/)
{
    myButton = button;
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
        const QString letter = letterOf(key);
        if (app().flagPlanVisible) selectInPlan(letter, key);
        if (myButton == 0) {
            m_selNodes.Clear();
            m_selNodes.Add(key, key);
            if (app().flagSemVisible) NodeClickSem(key, letter, false);
            if (app().flagMetrVisible) PolyClickSem(key, letter);
        } else if (myButton == kLeftButton) {
            clickWithLeft(key, letter);
        }
    }
    if (m_view) m_view->repaintAndFocus();
}

void mTreManipulate::selectInPlan(const QString& kindLetter, const QString& key)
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
        if (kindLetter == QLatin1String("D")) {
            if (const auto document = project->colDocuments.Item(key))
                for (const QString& parcelKey : document->LinkPolygon.keys())
                    select(project->colPolygons.Item(parcelKey), true, false);
        } else if (kindLetter == QLatin1String("P")) {
            select(project->colPolygons.Item(key), true, true);
        } else if (kindLetter == QLatin1String("U")) {
            select(project->colUgodies.Item(key), true, true);
        } else if (kindLetter == QLatin1String("S")) {
            select(project->colSmejnik.Item(key), false, true);
        }
    }
    if (m_plan) m_plan->Redraw();
}

void mTreManipulate::clickWithLeft(const QString& key, const QString& kindLetter)
{
    if (m_shiftState == 0)
        plainClick(key, kindLetter);
    else if (m_shiftState == kShift)
        shiftRange(key);
    else if (m_shiftState == kCtrl)
        ctrlToggle(key);
}

void mTreManipulate::plainClick(const QString& key, const QString& kindLetter)
{
    if (m_selNodes.Count() > 0) {
        releaseMembers();
        if (app().flagSemVisible) {
            WriteGroupSem();
            NodeClickSem(key, kindLetter, false);
        }
        m_selNodes.Clear();
        return;
    }
    if (app().flagSemVisible) NodeClickSem(key, kindLetter, true);
    if (app().flagMetrVisible) PolyClickSem(key, kindLetter);
    appendClickedObject(key, kindLetter);
}

void mTreManipulate::appendClickedObject(const QString& key, const QString& kindLetter)
{
    const auto project = app().curProj;
    if (!project) return;
    std::shared_ptr<ModelObject> clicked;
    if (kindLetter == QLatin1String("R"))
        clicked = project;
    else if (kindLetter == QLatin1String("P"))
        clicked = project->colPolygons.Item(key);
    else if (kindLetter == QLatin1String("U"))
        clicked = project->colUgodies.Item(key);
    else if (kindLetter == QLatin1String("S"))
        clicked = project->colSmejnik.Item(key);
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
    if (app().flagSemVisible) ShowGroupSem();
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
    if (app().flagSemVisible) ShowGroupSem();
}

void mTreManipulate::paint(const QString& key, quint32 back, quint32 fore)
{
    if (m_nodes.setColours(key, back, fore) && m_view) m_view->showColours(*m_nodes.find(key));
}

void mTreManipulate::releaseMembers()
{
    for (const QString& key : m_selNodes.keys()) paint(key, TreeNode::kWhite, TreeNode::kButtonText);
}

// --- The attribute pane --------------------------------------------------------------

void mTreManipulate::SaveSem()
{
    NodeClickSem(m_selected, letterOf(m_selected), true);
}

void mTreManipulate::NodeClickSem(const QString& nodeKey, const QString& kindLetter, bool saveKey)
{
    if (m_parcelCommands) m_parcelCommands(false);
    if (myButton != kLeftButton) return;
    static const QStringList kinds = {QStringLiteral("R"), QStringLiteral("D"), QStringLiteral("O"),
                                      QStringLiteral("P"), QStringLiteral("U"), QStringLiteral("S")};
    if (!kinds.contains(kindLetter)) return;
    if (saveKey) WriteAndClearSem();
    openInPane(nodeKey, kindLetter);
}

void mTreManipulate::openInPane(const QString& key, const QString& kindLetter)
{
    using Editor = AttributePanel::Editor;
    const auto project = app().curProj;
    AttributePanel* panel = m_panel;
    m_groupShown.clear();
    m_groupValues.reset();
    auto show = [panel](Editor editor) {
        if (panel) panel->ShowSemForm(editor);
    };

    if (kindLetter == QLatin1String("R")) {
        m_curSem.semKind = kSemRoot;
        show(Editor::Kvartal);
        if (panel) {
            panel->ReadKoordKv();
            panel->ReadSemKv(false);
        }
    } else if (kindLetter == QLatin1String("D")) {
        show(Editor::TehDoc);
        m_curSem.semDocument = project ? project->colDocuments.Item(key) : nullptr;
        if (m_curSem.semDocument && panel) panel->ReadSemDoc(*m_curSem.semDocument, false);
        m_curSem.semKind = kSemDocument;
    } else if (kindLetter == QLatin1String("O")) {
        show(Editor::ZemVla);
        m_curSem.semOwner = project ? project->colOwners.Item(key) : nullptr;
        if (m_curSem.semOwner && panel) panel->ReadSemVlasnik(*m_curSem.semOwner, false);
        m_curSem.semKind = kSemOwner;
    } else if (kindLetter == QLatin1String("P")) {
        show(Editor::ZemDil);
        m_curSem.semPolygon = project ? project->colPolygons.Item(key) : nullptr;
        if (m_curSem.semPolygon && panel) panel->ReadSemDilanka(*m_curSem.semPolygon, false);
        if (app().flagCadastrFocus && panel) panel->FocusParcelNumber();
        if (m_parcelCommands) m_parcelCommands(true);
        m_curSem.semKind = kSemPolygon;
    } else if (kindLetter == QLatin1String("U")) {
        show(Editor::Ugodie);
        m_curSem.semUgodie = project ? project->colUgodies.Item(key) : nullptr;
        if (m_curSem.semUgodie && panel) panel->ReadSemUgodie(*m_curSem.semUgodie, false);
        m_curSem.semKind = kSemUgodie;
        if (m_curSem.semUgodie && panel) panel->ShowUgodieFrame(m_curSem.semUgodie->StrOpis);
    } else if (kindLetter == QLatin1String("S")) {
        show(Editor::Smejnik);
        m_curSem.semSmejnik = project ? project->colSmejnik.Item(key) : nullptr;
        if (m_curSem.semSmejnik && panel) panel->ReadSemSmej(*m_curSem.semSmejnik, false);
        if (panel) panel->ReadKoordKvSm();
        m_curSem.semKind = kSemSmejnik;
    }
}

void mTreManipulate::WriteAndClearSem()
{
    // While the pane shows a group's merged values, its editor goes back into the group's
    // members only, never into the object read before the group was shown.
    const QString groupKind = semKindOf(m_groupShown);
    if (!groupKind.isEmpty()) {
        writeGroupMembers();
        clearEditor(groupKind);
        m_groupShown.clear();
        m_groupValues.reset();
        if (groupKind == m_curSem.semKind) return;
    }
    writeShown();
    clearEditor(m_curSem.semKind);
}

void mTreManipulate::writeShown()
{
    AttributePanel* panel = m_panel;
    if (!panel) return;
    const QString& kind = m_curSem.semKind;
    if (kind == kSemRoot)
        panel->WriteSemKv(false);
    else if (kind == kSemDocument && m_curSem.semDocument)
        panel->WriteSemDoc(*m_curSem.semDocument, false);
    else if (kind == kSemOwner && m_curSem.semOwner)
        panel->WriteSemVlasnik(*m_curSem.semOwner, false);
    else if (kind == kSemPolygon && m_curSem.semPolygon)
        panel->WriteSemDilanka(*m_curSem.semPolygon, false);
    else if (kind == kSemUgodie && m_curSem.semUgodie)
        panel->WriteSemUgodie(*m_curSem.semUgodie, false);
    else if (kind == kSemSmejnik && m_curSem.semSmejnik)
        panel->WriteSemSmej(*m_curSem.semSmejnik, false);
}

void mTreManipulate::clearEditor(const QString& semKind)
{
    AttributePanel* panel = m_panel;
    if (!panel) return;
    if (semKind == kSemRoot)
        panel->ClearSemKvartal();
    else if (semKind == kSemDocument)
        panel->ClearSemDoc();
    else if (semKind == kSemOwner)
        panel->ClearSemVlasnik();
    else if (semKind == kSemPolygon)
        panel->ClearSemDilanka();
    else if (semKind == kSemUgodie)
        panel->ClearSemUgodie();
    else if (semKind == kSemSmejnik)
        panel->ClearSemSmej();
}

void mTreManipulate::ShowGroupSem()
{
    const auto project = app().curProj;
    if (!project || m_selNodes.isEmpty() || !m_panel) return;
    const QString letter = letterOf(m_selNodes.keyAt(1));
    AttributePanel& panel = *m_panel;
    std::shared_ptr<ModelObject> merged;
    if (letter == QLatin1String("P")) {
        if (auto parcel = mergeMembers(project->colPolygons, m_selNodes, mdlDublObj::CopyPolygonAttr, mdlDublObj::CommonPolygonAttr)) {
            panel.ReadSemDilanka(*parcel, true);
            merged = parcel;
        }
    } else if (letter == QLatin1String("O")) {
        if (auto owner = mergeMembers(project->colOwners, m_selNodes, mdlDublObj::CopyOwnerAttr, mdlDublObj::CommonOwnerAttr)) {
            panel.ReadSemVlasnik(*owner, true);
            merged = owner;
        }
    } else if (letter == QLatin1String("U")) {
        if (auto landUse = mergeMembers(project->colUgodies, m_selNodes, mdlDublObj::CopyUgodieAttr, mdlDublObj::CommonUgodieAttr)) {
            panel.ReadSemUgodie(*landUse, true);
            merged = landUse;
        }
    } else if (letter == QLatin1String("D")) {
        if (auto document = mergeMembers(project->colDocuments, m_selNodes, mdlDublObj::CopyDocAttr, mdlDublObj::CommonDocAttr)) {
            panel.ReadSemDoc(*document, true);
            merged = document;
        }
    }
    if (!merged) return;
    m_groupShown = letter;
    m_groupValues = merged;
}

void mTreManipulate::WriteGroupSem()
{
    if (!app().curProj || m_selNodes.isEmpty()) return;
    writeGroupMembers();
    m_groupShown.clear();
    m_groupValues.reset();
    for (const QString& key : m_selNodes.keys())
        if (const TreeNode* node = m_nodes.find(key)) paint(key, node->backColor, TreeNode::kButtonText);
    m_selNodes.Clear();
}

void mTreManipulate::writeGroupMembers()
{
    const auto project = app().curProj;
    if (!project || !m_panel || m_groupShown.isEmpty()) return;
    AttributePanel& panel = *m_panel;
    if (m_groupShown == QLatin1String("P"))
        writeMembers(project->colPolygons, m_selNodes, [&panel](mPolygon& parcel) { panel.WriteSemDilanka(parcel, true); });
    else if (m_groupShown == QLatin1String("O"))
        writeMembers(project->colOwners, m_selNodes, [&panel](mOwner& owner) { panel.WriteSemVlasnik(owner, true); });
    else if (m_groupShown == QLatin1String("U"))
        writeMembers(project->colUgodies, m_selNodes, [&panel](mUgodie& landUse) { panel.WriteSemUgodie(landUse, true); });
    else if (m_groupShown == QLatin1String("D"))
        writeMembers(project->colDocuments, m_selNodes, [&panel](mDocument& document) { panel.WriteSemDoc(document, true); });
}

// --- The metrics editor --------------------------------------------------------------

void mTreManipulate::PolyClickSem(const QString& nodeKey, const QString& kindLetter)
{
    const auto project = app().curProj;
    if (myButton != kLeftButton || !m_metrics) return;
    if (kindLetter == QLatin1String("R")) {
        if (project) m_metrics->ReadKoordPolygon(project->ColMetric, nullptr);
    } else if (kindLetter == QLatin1String("D") || kindLetter == QLatin1String("O")) {
        m_metrics->ClearAll();
    } else if (!project) {
        return;
    } else if (kindLetter == QLatin1String("P")) {
        if (const auto parcel = project->colPolygons.Item(nodeKey)) m_metrics->ReadKoordPolygon(parcel->ColMetric, parcel.get());
    } else if (kindLetter == QLatin1String("U")) {
        if (const auto landUse = project->colUgodies.Item(nodeKey)) m_metrics->ReadKoordPolygon(landUse->ColMetric, landUse.get());
    } else if (kindLetter == QLatin1String("S")) {
        if (const auto adjacent = project->colSmejnik.Item(nodeKey)) m_metrics->ReadKoordPolygon(adjacent->ColMetric, nullptr);
    }
}
