#include "tree/ShownInPane.h"

#include "app/AppState.h"
#include "model/mProj.h"
#include "tree/AttributePanel.h"
#include "tree/mdlDublObj.h"

namespace {

// Said by the editor of a group whose members cannot be edited together.
const QString kGroupNotEditable =
    QStringLiteral("Выбранные объекты нельзя править вместе: выберите участки, владельцев, угодья или документы.");

// Copies the first member into a new object of its kind and reduces it against every
// further member; null when a member is not in the collection (a group of mixed kinds).
template <class T, class Collection>
std::shared_ptr<ModelObject> mergeMembers(const Collection& collection, const KeyedList<QString>& members,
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

// The object a collection of the project holds under the key.
template <auto collection>
std::shared_ptr<ModelObject> itemOf(const std::shared_ptr<mProj>& project, const QString& key)
{
    return ((*project).*collection).Item(key);
}

// The quarter's object: the project itself.
std::shared_ptr<ModelObject> projectItself(const std::shared_ptr<mProj>& project, const QString&)
{
    return project;
}

template <class T>
T& as(ModelObject& object)
{
    return static_cast<T&>(object);
}

// One row per kind the pane edits: how its object is found by key in the current project
// (the quarter is the project itself), how its editor reads, writes and clears it, and the
// values a group of its kind shares (none where a group cannot be edited together).
struct EditorRow {
    NodeKind kind;
    std::shared_ptr<ModelObject> (*find)(const std::shared_ptr<mProj>& project, const QString& key);
    void (*read)(AttributePanel& panel, ModelObject& object, bool selMode);
    void (*write)(AttributePanel& panel, ModelObject& object, bool selMode);
    void (*clear)(AttributePanel& panel);
    std::shared_ptr<ModelObject> (*merge)(const mProj& project, const KeyedList<QString>& members);
};

const EditorRow kEditors[] = {
    {NodeKind::Root, projectItself,
     [](AttributePanel& panel, ModelObject&, bool) {
         panel.ReadKoordKv();
         panel.ReadSemKv(false);
     },
     [](AttributePanel& panel, ModelObject&, bool) { panel.WriteSemKv(false); },
     [](AttributePanel& panel) { panel.ClearSemKvartal(); }, nullptr},
    {NodeKind::Document, itemOf<&mProj::colDocuments>,
     [](AttributePanel& panel, ModelObject& o, bool group) { panel.ReadSemDoc(as<mDocument>(o), group); },
     [](AttributePanel& panel, ModelObject& o, bool group) { panel.WriteSemDoc(as<mDocument>(o), group); },
     [](AttributePanel& panel) { panel.ClearSemDoc(); },
     [](const mProj& p, const KeyedList<QString>& m) {
         return mergeMembers(p.colDocuments, m, mdlDublObj::CopyDocAttr, mdlDublObj::CommonDocAttr);
     }},
    {NodeKind::Owner, itemOf<&mProj::colOwners>,
     [](AttributePanel& panel, ModelObject& o, bool group) { panel.ReadSemVlasnik(as<mOwner>(o), group); },
     [](AttributePanel& panel, ModelObject& o, bool group) { panel.WriteSemVlasnik(as<mOwner>(o), group); },
     [](AttributePanel& panel) { panel.ClearSemVlasnik(); },
     [](const mProj& p, const KeyedList<QString>& m) {
         return mergeMembers(p.colOwners, m, mdlDublObj::CopyOwnerAttr, mdlDublObj::CommonOwnerAttr);
     }},
    {NodeKind::Parcel, itemOf<&mProj::colPolygons>,
     [](AttributePanel& panel, ModelObject& o, bool group) { panel.ReadSemDilanka(as<mPolygon>(o), group); },
     [](AttributePanel& panel, ModelObject& o, bool group) { panel.WriteSemDilanka(as<mPolygon>(o), group); },
     [](AttributePanel& panel) { panel.ClearSemDilanka(); },
     [](const mProj& p, const KeyedList<QString>& m) {
         return mergeMembers(p.colPolygons, m, mdlDublObj::CopyPolygonAttr, mdlDublObj::CommonPolygonAttr);
     }},
    {NodeKind::LandUse, itemOf<&mProj::colUgodies>,
     [](AttributePanel& panel, ModelObject& o, bool group) {
         panel.ReadSemUgodie(as<mUgodie>(o), group);
         if (!group) panel.ShowUgodieFrame(as<mUgodie>(o).StrOpis);
     },
     [](AttributePanel& panel, ModelObject& o, bool group) { panel.WriteSemUgodie(as<mUgodie>(o), group); },
     [](AttributePanel& panel) { panel.ClearSemUgodie(); },
     [](const mProj& p, const KeyedList<QString>& m) {
         return mergeMembers(p.colUgodies, m, mdlDublObj::CopyUgodieAttr, mdlDublObj::CommonUgodieAttr);
     }},
    {NodeKind::Adjacent, itemOf<&mProj::colSmejnik>,
     [](AttributePanel& panel, ModelObject& o, bool) { panel.ReadSemSmej(as<mSmejnik>(o), false); },
     [](AttributePanel& panel, ModelObject& o, bool) { panel.WriteSemSmej(as<mSmejnik>(o), false); },
     [](AttributePanel& panel) { panel.ClearSemSmej(); }, nullptr},
};

// The row of a kind; null for None.
const EditorRow* editorOf(NodeKind kind)
{
    for (const EditorRow& row : kEditors)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace

ShownInPane::ShownInPane() = default;
ShownInPane::~ShownInPane() = default;

bool ShownInPane::shows(const QString& key, const KeyedList<QString>& group) const
{
    const auto project = app().curProj;
    if (!app().flagSemLoaded || !project || m_project.lock() != project) return false;
    if (m_groupKind != NodeKind::None) return group.keys() == m_members;
    return group.isEmpty() && m_curSem.key == key && objectStillThere(project);
}

bool ShownInPane::objectStillThere(const std::shared_ptr<mProj>& project) const
{
    const EditorRow* row = editorOf(NodeKinds::ofWord(m_curSem.semKind));
    return row && m_curSem.object && row->find(project, m_curSem.key) == m_curSem.object;
}

// An object or a group of a project no longer current was written when it stopped being
// current; one removed since goes nowhere.
void ShownInPane::WriteAndClearSem()
{
    const auto project = app().curProj;
    if (m_panel && project && m_project.lock() == project) {
        const EditorRow* row = editorOf(NodeKinds::ofWord(m_curSem.semKind));
        if (m_groupKind != NodeKind::None)
            WriteGroupSem(project);
        else if (row && objectStillThere(project))
            row->write(*m_panel, *m_curSem.object, false);
    }
    clearShown();
}

void ShownInPane::WriteGroupSem(const std::shared_ptr<mProj>& project)
{
    const EditorRow* row = editorOf(m_groupKind);
    if (!m_groupValues || !row) return;
    for (const QString& key : m_members)
        if (const auto member = row->find(project, key)) row->write(*m_panel, *member, true);
}

void ShownInPane::clearShown()
{
    clearEditor(m_groupKind != NodeKind::None ? m_groupKind : NodeKinds::ofWord(m_curSem.semKind));
    m_groupKind = NodeKind::None;
    m_members.clear();
    m_groupValues.reset();
}

void ShownInPane::clearEditor(NodeKind kind)
{
    const EditorRow* row = editorOf(kind);
    if (m_panel && row) row->clear(*m_panel);
}

void ShownInPane::showObject(const QString& key)
{
    enableParcelCommands(false);
    const NodeKind kind = key.isEmpty() ? NodeKind::Root : NodeKinds::ofKey(key);
    m_groupKind = NodeKind::None;
    m_curSem = {};
    if (kind == NodeKind::None) return;
    m_project = app().curProj;
    if (m_panel) m_panel->ShowSemForm(NodeKinds::row(kind).editor);
    if (key.isEmpty() || !app().curProj) return;
    m_curSem = {NodeKinds::word(kind), key, nullptr};
    openInPane(kind);
}

// Reads the object into the editor brought forward, then what the kind's editor shows
// beside it: the parcel's number box takes the focus while quick entry is on and the
// parcel commands come on; the adjacent parcel's quarter outline, found or not.
void ShownInPane::openInPane(NodeKind kind)
{
    const EditorRow* row = editorOf(kind);
    m_curSem.object = row->find(app().curProj, m_curSem.key);
    if (m_panel && m_curSem.object) row->read(*m_panel, *m_curSem.object, false);
    if (kind == NodeKind::Parcel) {
        if (app().flagNumberUnlocked && m_panel) m_panel->FocusParcelNumber();
        enableParcelCommands(true);
    }
    if (kind == NodeKind::Adjacent && m_panel) m_panel->ReadKoordKvSm();
}

void ShownInPane::ShowGroupSem(const KeyedList<QString>& members)
{
    const auto project = app().curProj;
    const NodeKind kind = NodeKinds::ofKey(members.keyAt(1));
    const EditorRow* row = editorOf(kind);
    if (!project || !row || !m_panel) return;
    m_project = project;
    m_curSem.semKind.clear();
    m_groupKind = kind;
    m_members = members.keys();
    m_panel->ShowSemForm(NodeKinds::row(kind).editor);
    m_groupValues = row->merge ? row->merge(*project, members) : nullptr;
    if (m_groupValues) {
        row->read(*m_panel, *m_groupValues, true);
        return;
    }
    row->clear(*m_panel);
    m_panel->LockShownForm(kGroupNotEditable);
}

void ShownInPane::enableParcelCommands(bool enabled)
{
    if (m_parcelCommands) m_parcelCommands(enabled);
}
