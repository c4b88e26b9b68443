/*
 * Shows the current project's parcels under one root node, each with its land-use nodes, beside
 * three vertical toolbars; the kind of the clicked node decides which toolbar is visible. Each
 * tree item stores only its object's key under a data role, and every lookup walks the tree for
 * that key and then reaches the model object through the current project. Toolbar buttons come
 * from static tables that pair an action key with a member operation and a plan-refresh flag set;
 * a click finds the entry, runs the operation, then asks EditRefresh to refresh. An event filter
 * records the modifier keys and the mouse button, and NodeClick later uses them to build a Shift
 * range or toggle Ctrl members of a group painted blue. m_building marks changes the code makes
 * itself, so itemChanged reaches AfterLabelEdit only for the user's own edits.
 */
#include "tree/gui/frmPolygons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/ThemeIcons.h"
#include "app/gui/Twips.h"
#include "model/ContourMeasure.h"
#include "model/ParcelLandUses.h"
#include "model/mProj.h"
#include "tree/EditRefresh.h"
#include "tree/Linking.h"
#include "tree/NodeKind.h"
#include "tree/ObjectDeletion.h"
#include "tree/ParcelCatalogue.h"
#include "tree/TreeNodeText.h"
#include "tree/gui/KeyDragSource.h"
#include "tree/mTreManipulate.h"

namespace {

// Key of the single top node. DelPol and AddUg compare against it so the root is never deleted or
// given a land use.
const QString kRoot = QStringLiteral("Root");
// The object key sits under this role in column 0; keyOf reads it back.
constexpr int kParcelKeyRole = Qt::UserRole;
// Minimum width of the widget, turned into pixels by Twips::toPixels in the constructor.
constexpr int kNarrowest = 3500;  // twips

using Operation = void (frmPolygons::*)();

// A toolbar button: no key for a separator; a button without an operation stays off.
struct ParcelButton {
    // Object name of the action and the key findButton matches; null marks a separator.
    const char* key;
    const char* tooltip;
    // Member function run on click; a null pointer leaves the action disabled and buttonClick
    // ignores it.
    Operation operation;
    // Flags handed to EditRefresh::refresh after the operation; the save buttons and the move to a
    // document pass 0.
    unsigned plan;  // what the plan does afterwards
};

constexpr unsigned kRedraw = EditRefresh::Plan;
constexpr unsigned kZoomAll = EditRefresh::PlanZoomAll;

// Buttons of the root node's toolbar, which showToolbarOf shows for NodeKind::Root; entries with a
// null key become separators.
const ParcelButton kEmptyButtons[] = {
    {"openColl", "Открыть набор участков", &frmPolygons::LoadCollZvk, kRedraw},
    {"openUch", "Открыть участок", &frmPolygons::LoadSingleZvk, kRedraw},
    {"pol_add", "Добавить участок", &frmPolygons::AddPol, kRedraw},
    {nullptr, nullptr, nullptr, 0},
    {"saveColl", "Сохранить набор участков", &frmPolygons::WriteCollZvk, 0},
    {nullptr, nullptr, nullptr, 0},
    {"pol_del", "Удалить", &frmPolygons::DelPol, kRedraw},
};
// Parcel toolbar: adding and opening a parcel ask for kZoomAll, the other plan-changing buttons
// for a plain redraw.
const ParcelButton kParcelButtons[] = {
    {"add_uch", "Добавить участок", &frmPolygons::AddPol, kZoomAll},
    {"del_uch", "Удалить участок", &frmPolygons::DelPol, kRedraw},
    {"open_uch", "Открыть участок", &frmPolygons::LoadSingleZvk, kZoomAll},
    {nullptr, nullptr, nullptr, 0},
    {"add_ug", "Добавить угодие", &frmPolygons::AddUg, kRedraw},
    {"open_ug", "Открыть угодие", &frmPolygons::LoadUg, kRedraw},
    {nullptr, nullptr, nullptr, 0},
    {"save_metr", "Сохранить координаты", &frmPolygons::WriteMetrPol, 0},
    {"new_metr", "Новые координаты участка", &frmPolygons::ReloadMetrPol, kRedraw},
    {nullptr, nullptr, nullptr, 0},
    {"move_to_doc", "Добавить участок в документ", &frmPolygons::MoveToDoc, 0},
};
// Land-use toolbar; "add_ug" and "open_ug" also appear in the parcel table, which works because
// lookups always pair the key with a toolbar name.
const ParcelButton kLandUseButtons[] = {
    {"add_ug", "Добавить угодье", &frmPolygons::AddUg, kRedraw},
    {"del_ug", "Удалить угодье", &frmPolygons::DelUg, kRedraw},
    {nullptr, nullptr, nullptr, 0},
    {"open_ug", "Открыть угодье", &frmPolygons::LoadUg, kRedraw},
    {nullptr, nullptr, nullptr, 0},
    {"save_metr", "Сохранить координаты угодья", &frmPolygons::WriteMetrUg, 0},
    {"new_metr", "Считать новые координаты угодья", &frmPolygons::ReloadMetrUg, kRedraw},
    {nullptr, nullptr, nullptr, 0},
    {"cha_tip", "Изменить тип угодья", &frmPolygons::Change_TipUg, kRedraw},
};

// Binds a toolbar's object name to its button table; makeToolbar and findButton both search
// kToolbars by that name.
struct ToolbarSpec {
    const char* name;
    const ParcelButton* buttons;
    std::size_t count;
};
const ToolbarSpec kToolbars[] = {
    {"ToolbarUg", kLandUseButtons, std::size(kLandUseButtons)},
    {"ToolbarPoly", kParcelButtons, std::size(kParcelButtons)},
    {"ToolbarEmpt", kEmptyButtons, std::size(kEmptyButtons)},
};

// Linear search of the named toolbar's table for the button key, skipping separators. Returns
// nullptr when either the toolbar or the key is unknown.
const ParcelButton* findButton(const QString& toolbar, const QString& key)
{
    for (const ToolbarSpec& spec : kToolbars) {
        if (toolbar != QLatin1String(spec.name)) continue;
        for (std::size_t i = 0; i < spec.count; ++i)
            if (spec.buttons[i].key && key == QLatin1String(spec.buttons[i].key)) return &spec.buttons[i];
    }
    return nullptr;
}

QString keyOf(const QTreeWidgetItem* item)
{
    // A null item gives an empty key, so parentKeyOf returns empty for a node with no parent and
    // selectedKey returns empty when nothing is current.
    return item ? item->data(0, kParcelKeyRole).toString() : QString();
}

// The next kind of a land use, in the order the cycle goes; empty for a kind outside it.
QString nextKind(const QString& kind)
{
    // Order of the cycle: land use, lease, sublease, restriction, then back; for the last entry
    // the index 3 + 1 wraps to 0 through the modulo.
    const QString cycle[] = {mUgodie::kLandUse, mUgodie::kLease, mUgodie::kSublease, mUgodie::kRestriction};
    for (std::size_t i = 0; i < std::size(cycle); ++i)
        if (kind == cycle[i]) return cycle[(i + 1) % std::size(cycle)];
    return {};
}

// A new label counts as a number when it reads as one whole, with "." or "," as separator.
bool isNumeric(QString text)
{
    bool ok = false;
    // The parameter is a copy, so it can be edited freely. For example, " 12,5 " becomes "12.5"
    // and parses; "12a" fails and the label is not taken.
    text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

// Kind, number and form 6-zem code: what the navigator's own operations show for a land use.
QString codeText(const mUgodie& landUse)
{
    // Builds "kind number (code)" from the land use's fields.
    return landUse.StrOpis + QLatin1Char(' ') + landUse.LC_NomBudKv + QStringLiteral(" (") + landUse.CN_KodUgF6Zem + QLatin1Char(')');
}

mProj* currentProject()
{
    // Null when no project is current; every caller checks this, except the helpers that run only
    // after such a check.
    return app().curProj.get();
}

}  // namespace

frmPolygons::frmPolygons(QWidget* parent)
    : QWidget(parent)
    , m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmPolygons"));
    setWindowTitle(QStringLiteral("Участки"));
    setMinimumWidth(Twips::toPixels(kNarrowest));
    m_tree->setObjectName(QStringLiteral("trePolygons"));
    m_tree->setHeaderHidden(true);
    // Labels open for editing only through the edit key or a click on an already selected item,
    // and addNode makes only non-land-use nodes editable.
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tree, 1);
    m_toolbarUg = makeToolbar(QStringLiteral("ToolbarUg"));
    m_toolbarPoly = makeToolbar(QStringLiteral("ToolbarPoly"));
    m_toolbarEmpt = makeToolbar(QStringLiteral("ToolbarEmpt"));
    for (QToolBar* bar : {m_toolbarUg, m_toolbarPoly, m_toolbarEmpt}) layout->addWidget(bar);

    // Key events arrive at the tree itself, and mouse presses arrive at its viewport, so both need
    // the filter.
    m_tree->installEventFilter(this);
    m_tree->viewport()->installEventFilter(this);
    // itemClicked fires after the press, so the button and modifiers MouseDown recorded are
    // already in place when NodeClick runs.
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { NodeClick(keyOf(item)); });
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        // Building, adding and painting nodes all set m_building, so only the user's label edits
        // get through.
        if (!m_building) AfterLabelEdit(keyOf(item), item->text(0));
    });
    // The drag payload is made only when a drag starts, by dragData, which may return null to
    // refuse the drag.
    new KeyDragSource(*m_tree, [this] { return dragData(); });

    treRefresh();
    // Set after the tree is first filled; the destructor clears it again.
    app().flagPolyVisible = true;
}

frmPolygons::~frmPolygons()
{
    app().flagPolyVisible = false;
}

QToolBar* frmPolygons::makeToolbar(const QString& name)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(name);
    bar->setOrientation(Qt::Vertical);
    // 360 twips for the icons plus 8 pixels of margin.
    bar->setFixedWidth(Twips::toPixels(360) + 8);
    bar->setIconSize(QSize(16, 16));
    for (const ToolbarSpec& spec : kToolbars) {
        if (name != QLatin1String(spec.name)) continue;
        for (std::size_t i = 0; i < spec.count; ++i) {
            const ParcelButton& button = spec.buttons[i];
            if (!button.key) {
                bar->addSeparator();
                continue;
            }
            const QString key = QString::fromLatin1(button.key);
            QAction* action = bar->addAction(QString::fromUtf8(button.tooltip));
            action->setObjectName(key);
            action->setEnabled(button.operation != nullptr);
            // The toolbar name and key are captured by value; the click looks the button up again
            // through buttonClick.
            CommandSeam::bind(action, this, [this, name, key] { buttonClick(name, key); });
        }
    }
    // Applied only after every action of the toolbar exists.
    ThemeIcons::showPictures(*bar);
    return bar;
}

QToolBar* frmPolygons::toolbar(const QString& name) const
{
    for (QToolBar* bar : {m_toolbarUg, m_toolbarPoly, m_toolbarEmpt})
        if (bar->objectName() == name) return bar;
    return nullptr;
}

QTreeWidgetItem* frmPolygons::node(const QString& key) const
{
    // An empty key returns at once; otherwise every item is visited until the first one whose
    // stored key matches.
    if (key.isEmpty()) return nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (keyOf(*it) == key) return *it;
    return nullptr;
}

QString frmPolygons::selectedKey() const
{
    return keyOf(m_tree->currentItem());
}

QString frmPolygons::parentKeyOf(const QString& key) const
{
    const QTreeWidgetItem* item = node(key);
    // For a land use this gives its parcel's key, for a parcel "Root", and for the root or an
    // unknown key an empty string.
    return item ? keyOf(item->parent()) : QString();
}

QTreeWidgetItem* frmPolygons::addNode(QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    // The previous value is restored rather than cleared, so calls made inside treRefresh leave
    // its guard set.
    const bool wasBuilding = m_building;
    m_building = true;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setData(0, kParcelKeyRole, key);
    item->setText(0, text);
    // Land-use labels cannot be edited; the root's and the parcels' can.
    if (NodeKinds::ofKey(key) != NodeKind::LandUse) item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_building = wasBuilding;
    return item;
}

void frmPolygons::removeNode(const QString& key)
{
    // The key leaves the group first so the group never names a deleted node; deleting a null
    // pointer when nothing matches does nothing.
    m_group.removeAll(key);
    delete node(key);
}

void frmPolygons::treRefresh()
{
    m_building = true;
    m_tree->clear();
    m_group.clear();
    // The count stays at 0 when no project is current and the tree stays empty.
    setWindowTitle(QStringLiteral("Участки (0)"));
    const mProj* current = currentProject();
    if (current) {
        // Painting is suspended while every node is inserted, then turned back on below.
        m_tree->setUpdatesEnabled(false);
        QTreeWidgetItem* root = addNode(nullptr, kRoot, QStringLiteral("Полигоны"));
        setWindowTitle(QStringLiteral("Участки (%1)").arg(current->colPolygons.Count()));
        for (const auto& parcel : current->colPolygons) {
            QTreeWidgetItem* parcelNode = addNode(root, parcel->Pol_ID, TreeNodeText::parcel(*parcel));
            // A key in the parcel's list with no land use in the project gets no node.
            for (const QString& key : parcel->ColUgodie.keys())
                if (const auto landUse = current->colUgodies.Item(key)) addNode(parcelNode, key, TreeNodeText::landUse(*landUse));
        }
        root->setExpanded(true);
        // Parcels stand in text order (1, 10, 2); land uses keep their parcel's order.
        root->sortChildren(0, Qt::AscendingOrder);
        m_tree->setUpdatesEnabled(true);
    }
    m_building = false;
}

// --- Operations ------------------------------------------------------------------------

void frmPolygons::AddPol()
{
    mProj* current = currentProject();
    if (!current) return;
    // The new node goes last under the root, with a label built here; it takes its sorted place
    // only at the next treRefresh.
    const auto parcel = current->colPolygons.Add();
    parcel->mVisible = true;
    parcel->mFilling = app().flagFilling;
    if (QTreeWidgetItem* root = node(kRoot)) addNode(root, parcel->Pol_ID, QStringLiteral("Уч.№ ") + parcel->Pol_ID);
    EditRefresh::changed(EditRefresh::Tree);
}

void frmPolygons::DelPol()
{
    mProj* current = currentProject();
    if (!current) return;
    QStringList parcels;
    // A group wins over the selected node. Keys that are the root or name no parcel are dropped,
    // so a group {Root, P1, U5} deletes only P1.
    const QStringList candidates = m_group.isEmpty() ? QStringList{selectedKey()} : m_group;
    for (const QString& key : candidates)
        if (key != kRoot && current->colPolygons.Item(key)) parcels.append(key);
    // Collected before the deletion, while the parcels still list their land uses, so their nodes
    // can be removed afterwards.
    const QStringList landUses = ParcelLandUses::of(*current, parcels);
    // When ObjectDeletion::run returns false, the tree and the group stay as they were.
    if (!ObjectDeletion::run(*current, ObjectDeletion::asThemselves(parcels))) return;
    // Removing a parcel node also deletes its children, so the later land-use lookups find nothing
    // and delete nothing.
    for (const QString& key : parcels + landUses) removeNode(key);
    releaseGroup();
    // The documents the parcels left without a parcel went, with the owners only they listed.
    EditRefresh::changed(EditRefresh::Tree | EditRefresh::Owners);
}

void frmPolygons::AddUg()
{
    mProj* current = currentProject();
    const QString key = selectedKey();
    if (!current || key.isEmpty() || key == kRoot) return;
    // With a land use selected, the new land use goes to that land use's parcel.
    const QString parcelKey = NodeKinds::ofKey(key) == NodeKind::Parcel ? key : parentKeyOf(key);
    const auto parcel = current->colPolygons.Item(parcelKey);
    // A node that outlived its parcel gets no land use.
    if (!parcel) return;
    const auto landUse = current->colUgodies.Add();
    landUse->StrOpis = mUgodie::kLandUse;
    landUse->mVisible = true;
    landUse->mFilling = app().flagFilling;
    landUse->Linked = true;
    // Numbered one past the parcel's current count, taken before the land use is added: a parcel
    // with 2 land uses gives 3.
    landUse->CI_IdUg = qint16(parcel->ColUgodie.Count() + 1);
    parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
    landUse->LinkPol = parcel->Pol_ID;
    // The new land use starts with the parcel's contour, and its area is computed from that copy.
    landUse->ColMetric.append(parcel->ColMetric);
    ContourMeasure::ComputeSq(app().curProj.get(), nullptr, landUse.get());
    addNode(node(parcelKey), landUse->Ug_ID, codeText(*landUse));
    EditRefresh::changed(EditRefresh::Tree);
}

void frmPolygons::DelUg()
{
    mProj* current = currentProject();
    const QString key = selectedKey();
    // With the root selected this is empty; with a parcel selected it is "Root", which names no
    // parcel, so both cases return before deleting.
    const QString parcelKey = parentKeyOf(key);
    if (!current || parcelKey.isEmpty()) return;
    const auto parcel = current->colPolygons.Item(parcelKey);
    // Deletes only when the land use exists and ObjectDeletion::run agrees; the pair names the
    // land use and its parcel.
    if (!parcel || !current->colUgodies.Item(key) || !ObjectDeletion::run(*current, {{key, parcelKey}})) return;
    removeNode(key);
    showLandUseCodes(parcelKey);
    EditRefresh::changed(EditRefresh::Tree);
}

void frmPolygons::showLandUseCodes(const QString& parcelKey)
{
    const mProj* current = currentProject();
    // Precondition: a current project and a parcel under that key, which DelUg has checked before
    // calling.
    const auto parcel = current->colPolygons.Item(parcelKey);
    for (const QString& key : parcel->ColUgodie.keys())
        if (const auto landUse = current->colUgodies.Item(key))
            if (QTreeWidgetItem* item = node(key)) item->setText(0, codeText(*landUse));
}

void frmPolygons::Change_TipUg()
{
    mProj* current = currentProject();
    if (!current) return;
    const auto landUse = current->colUgodies.Item(selectedKey());
    if (!landUse) return;
    // A kind outside the cycle leaves the land use unchanged and marks nothing changed.
    const QString kind = nextKind(landUse->StrOpis);
    if (kind.isEmpty()) return;
    landUse->StrOpis = kind;
    if (QTreeWidgetItem* item = node(landUse->Ug_ID))
        item->setText(0, kind == mUgodie::kLandUse ? codeText(*landUse) : kind);
    EditRefresh::changed(EditRefresh::Tree);
}

void frmPolygons::MoveToDoc()
{
    if (!currentProject()) return;
    // Passes EditRefresh's selection together with this tree's selected key.
    Linking::MoveToDoc(EditRefresh::selection(), selectedKey());
}

// --- Coordinate catalogues ---------------------------------------------------------------

void frmPolygons::LoadCollZvk()
{
    // true loads a whole collection, false a single file; the tree is rebuilt only when the load
    // succeeds.
    if (ParcelCatalogue::LoadZvk(true)) treRefresh();
}

void frmPolygons::LoadSingleZvk()
{
    if (ParcelCatalogue::LoadZvk(false)) treRefresh();
}

void frmPolygons::WriteCollZvk()
{
    ParcelCatalogue::WriteCollZvk();
}

void frmPolygons::ReloadMetrPol()
{
    ParcelCatalogue::ReloadMetrPol(selectedKey());
}

void frmPolygons::WriteMetrPol()
{
    ParcelCatalogue::WriteMetrPol(selectedKey());
}

void frmPolygons::ReloadMetrUg()
{
    ParcelCatalogue::ReloadMetrUg(selectedKey());
}

void frmPolygons::WriteMetrUg()
{
    ParcelCatalogue::WriteMetrUg(selectedKey());
}

void frmPolygons::LoadUg()
{
    const QString key = selectedKey();
    // ParcelCatalogue::LoadUg returns the key of the parcel it changed, or empty when nothing was
    // loaded.
    const QString parcelKey = ParcelCatalogue::LoadUg(key, parentKeyOf(key));
    if (!parcelKey.isEmpty()) rebuildLandUseNodes(parcelKey);
}

// The parcel's land-use nodes anew, in the order of its list, with kind, number and code.
void frmPolygons::rebuildLandUseNodes(const QString& parcelKey)
{
    QTreeWidgetItem* parcelNode = node(parcelKey);
    const mProj* current = currentProject();
    const auto parcel = current->colPolygons.Item(parcelKey);
    if (!parcelNode || !parcel) return;
    // The children are detached first, and their keys leave the group before each one is deleted.
    for (QTreeWidgetItem* child : parcelNode->takeChildren()) {
        m_group.removeAll(keyOf(child));
        delete child;
    }
    for (const QString& key : parcel->ColUgodie.keys())
        if (const auto landUse = current->colUgodies.Item(key)) addNode(parcelNode, key, codeText(*landUse));
}

void frmPolygons::buttonClick(const QString& toolbar, const QString& key)
{
    const ParcelButton* button = findButton(toolbar, key);
    // Unknown keys and buttons without an operation do nothing and trigger no refresh.
    if (!button || !button->operation) return;
    (this->*button->operation)();
    // Runs after the operation even when the operation returned early without changing anything.
    EditRefresh::refresh(button->plan);
}

// --- Events of the tree ----------------------------------------------------------------

void frmPolygons::KeyDown(qint16 shift)
{
    m_shiftState = shift;
    // Any key press makes the selected node the anchor of a later Shift range; a release clears
    // it.
    m_anchor = selectedKey();
}

void frmPolygons::KeyUp(qint16 shift)
{
    m_shiftState = shift;
    m_anchor.clear();
}

// The keys the tree saw last may be stale: a shortcut's dialog takes the release of Ctrl.
// Shift pressed while another window had the focus never reached the tree: the range then
// starts at the node selected at this press. A press without Shift starts no range.
void frmPolygons::MouseDown(qint16 button, qint16 shift)
{
    m_mouseButton = button;
    m_shiftState = shift;
    // For example, Shift pressed in another window and then a Shift-click here: the anchor is
    // empty, so the current selection becomes it.
    if (!(shift & kShift))
        m_anchor.clear();
    else if (m_anchor.isEmpty())
        m_anchor = selectedKey();
}

void frmPolygons::NodeClick(const QString& key)
{
    QTreeWidgetItem* clicked = node(key);
    if (!clicked) return;
    // The clicked item becomes current before the next calls, because they and the operations read
    // the selection through selectedKey.
    m_tree->setCurrentItem(clicked);
    selectObjectOf(key);
    showToolbarOf(key);
    EditRefresh::refresh(EditRefresh::Plan);
    // Only the left button, coded 1 by eventFilter, changes the group.
    if (m_mouseButton == 1) groupClick(clicked);
}

void frmPolygons::selectObjectOf(const QString& key)
{
    mProj* current = currentProject();
    if (!current) return;
    // Every parcel and land use is cleared, together with colSelected, before at most one object
    // is marked; a root click marks none.
    for (const auto& parcel : current->colPolygons) parcel->setMSelected(false);
    for (const auto& landUse : current->colUgodies) landUse->setMSelected(false);
    app().colSelected.clear();
    const NodeKind kind = NodeKinds::ofKey(key);
    if (kind == NodeKind::Parcel) {
        if (const auto parcel = current->colPolygons.Item(key)) parcel->setMSelected(true);
    } else if (kind == NodeKind::LandUse) {
        if (const auto landUse = current->colUgodies.Item(key)) landUse->setMSelected(true);
    }
}

void frmPolygons::showToolbarOf(const QString& key)
{
    const NodeKind kind = NodeKinds::ofKey(key);
    // Other kinds leave the toolbars as they are; for these three kinds exactly one toolbar is
    // visible.
    if (kind != NodeKind::Parcel && kind != NodeKind::Root && kind != NodeKind::LandUse) return;
    m_toolbarPoly->setVisible(kind == NodeKind::Parcel);
    m_toolbarEmpt->setVisible(kind == NodeKind::Root);
    m_toolbarUg->setVisible(kind == NodeKind::LandUse);
}

void frmPolygons::groupClick(QTreeWidgetItem* clicked)
{
    // Exact comparisons: Shift+Ctrl (3) or any state with Alt changes nothing.
    if (m_shiftState == 0) {
        releaseGroup();
    } else if (m_shiftState == kShift) {
        takeRange(clicked);
    } else if (m_shiftState == kCtrl) {
        const QString key = keyOf(clicked);
        if (m_group.contains(key)) {
            m_group.removeAll(key);
            // A node that leaves through Ctrl is painted black on white, not in the released
            // colours.
            paint(clicked, false, false);
        } else {
            take(clicked);
        }
    }
}

void frmPolygons::takeRange(QTreeWidgetItem* clicked)
{
    // Without an anchor in this tree, the Shift-click takes nothing.
    QTreeWidgetItem* anchor = node(m_anchor);
    if (!anchor) return;
    QTreeWidgetItem* parent = anchor->parent();
    const auto siblingAt = [this, parent](int index) {
        return parent ? parent->child(index) : m_tree->topLevelItem(index);
    };
    const int count = parent ? parent->childCount() : m_tree->topLevelItemCount();
    int index = parent ? parent->indexOfChild(anchor) : m_tree->indexOfTopLevelItem(anchor);
    // A clicked node under another parent gets -1, so the walk below goes backwards.
    const int clickedIndex = clicked->parent() == parent ? (parent ? parent->indexOfChild(clicked) : m_tree->indexOfTopLevelItem(clicked)) : -1;
    // Towards the clicked node when it follows the anchor, otherwise back to the first sibling.
    const int step = clickedIndex > index ? 1 : -1;
    // Anchor at 2 and click at 5 takes 2, 3, 4 and 5; a click at 1 takes 2 and 1; a click
    // elsewhere takes 2, 1 and 0.
    for (; index >= 0 && index < count; index += step) {
        QTreeWidgetItem* item = siblingAt(index);
        take(item);
        if (item == clicked) break;
    }
}

void frmPolygons::take(QTreeWidgetItem* item)
{
    const QString key = keyOf(item);
    // No key is added twice, and the group keeps the order in which keys were first taken.
    if (!m_group.contains(key)) m_group.append(key);
    paint(item, true, false);
}

void frmPolygons::releaseGroup()
{
    // std::as_const keeps the range loop from detaching the list.
    for (const QString& key : std::as_const(m_group))
        if (QTreeWidgetItem* item = node(key)) paint(item, false, true);
    m_group.clear();
}

void frmPolygons::paint(QTreeWidgetItem* item, bool member, bool released)
{
    const bool wasBuilding = m_building;
    // Setting brushes raises itemChanged; the guard keeps that from counting as a label edit.
    m_building = true;
    item->setBackground(0, member ? QBrush(Qt::blue) : QBrush(Qt::white));
    // Members are white on blue, a Ctrl-removed node is black on white, and released nodes take
    // the palette's button-text colour.
    item->setForeground(0, member ? QBrush(Qt::white) : released ? palette().buttonText() : QBrush(Qt::black));
    m_building = wasBuilding;
}

void frmPolygons::AfterLabelEdit(const QString& key, const QString& text)
{
    mProj* current = currentProject();
    // Only parcel labels reach the model; an edited root label changes nothing but the item's
    // text.
    if (!current || NodeKinds::ofKey(key) != NodeKind::Parcel) return;
    const auto parcel = current->colPolygons.Item(key);
    // Rejected text stays on the item until the next rebuild, while SC_NomUch keeps its old value.
    if (!parcel || !isNumeric(text)) return;
    parcel->SC_NomUch = text;
    EditRefresh::changed(EditRefresh::Tree | EditRefresh::Plan);
    // Makes the object tree select the renamed parcel.
    treMan().setSelectedItem(key);
}

QMimeData* frmPolygons::dragData() const
{
    const QString key = selectedKey();
    // Any modifier held, or no node selected, means no drag data.
    if (m_shiftState != 0 || key.isEmpty()) return nullptr;
    return Linking::dragData(key);
}

bool frmPolygons::eventFilter(QObject* watched, QEvent* event)
{
    const auto shiftOf = [](Qt::KeyboardModifiers modifiers) {
        // Bits: Shift 1, Ctrl 2, Alt 4; Shift+Ctrl gives 3, which groupClick ignores.
        return qint16((modifiers & Qt::ShiftModifier ? kShift : 0) | (modifiers & Qt::ControlModifier ? kCtrl : 0) |
                      (modifiers & Qt::AltModifier ? 4 : 0));
    };
    switch (event->type()) {
    case QEvent::KeyPress:
        KeyDown(shiftOf(static_cast<QKeyEvent*>(event)->modifiers()));
        break;
    case QEvent::KeyRelease:
        KeyUp(shiftOf(static_cast<QKeyEvent*>(event)->modifiers()));
        break;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        const Qt::MouseButton button = press->button();
        // Left button is 1, right is 2, and any other button is 4.
        MouseDown(button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4, shiftOf(press->modifiers()));
        break;
    }
    default:
        break;
    }
    // The base filter returns false, so every event still reaches the tree after it has been
    // recorded here.
    return QWidget::eventFilter(watched, event);
}
