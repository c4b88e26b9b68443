/*
 * Builds the owner navigator: a list of the current project's owners beside a vertical toolbar,
 * with a status bar beneath. Toolbar actions are dispatched by their object name through kButtons.
 * Every list item stores its owner's key, and every edit goes to the project by that key and then
 * reports through EditRefresh. m_filling marks changes made by the code itself, so itemChanged
 * reaches AfterLabelEdit only for the user's edits. app().flagOwnVisible is true while the widget
 * exists.
 */
#include "tree/gui/frmLandOwner.h"

#include <QAction>
#include <QGridLayout>
#include <QListWidget>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/ThemeIcons.h"
#include "app/gui/Twips.h"
#include "model/mProj.h"
#include "tree/EditRefresh.h"
#include "tree/Linking.h"
#include "tree/ObjectDeletion.h"
#include "tree/gui/KeyDragSource.h"
#include "tree/mTreManipulate.h"

namespace {

constexpr int kOwnerKeyRole = Qt::UserRole;

struct OwnerButton {
    const char* key;
    const char* tooltip;
    // A member function called on the form when the action with this key is triggered.
    void (frmLandOwner::*operation)();
};
const OwnerButton kButtons[] = {
    {"add_own", "Добавить землевладельца", &frmLandOwner::AddOwn},
    {"del_own", "Удалить землевладельца", &frmLandOwner::DelOwn},
    {"from_excel", "Загрузить из Excel", &frmLandOwner::ReadExcel},
    {"to_excel", "Выгрузить в Excel", &frmLandOwner::WriteExcel},
    {"move_to_doc", "Добавить владельца в документ", &frmLandOwner::MoveToDoc},
};

mProj* project()
{
    return app().curProj.get();
}

}  // namespace

frmLandOwner::frmLandOwner(QWidget* parent)
    : QWidget(parent)
    , m_list(new QListWidget(this))
    , m_toolbar(new QToolBar(this))
    , m_status(new QStatusBar(this))
{
    setObjectName(QStringLiteral("frmLandOwner"));
    m_list->setObjectName(QStringLiteral("lvwOwners"));
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_toolbar->setObjectName(QStringLiteral("ToolbarOwners"));
    m_toolbar->setOrientation(Qt::Vertical);
    m_toolbar->setFixedWidth(Twips::toPixels(360) + 8);
    m_toolbar->setIconSize(QSize(16, 16));
    m_status->setObjectName(QStringLiteral("StatusOw"));
    m_status->setSizeGripEnabled(false);
    for (const OwnerButton& button : kButtons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = m_toolbar->addAction(QString::fromUtf8(button.tooltip));
        action->setObjectName(key);
        // The action's key, not its text, chooses the operation in buttonClick.
        CommandSeam::bind(action, this, [this, key] { buttonClick(key); });
    }
    ThemeIcons::showPictures(*m_toolbar);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_list, 0, 0);
    layout->addWidget(m_toolbar, 0, 1);
    layout->addWidget(m_status, 1, 0, 1, 2);

    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* changed) {
        // Changes made while filling come from addItem or lvwRefresh, not from the user, and are
        // ignored.
        if (!m_filling) AfterLabelEdit(changed->data(kOwnerKeyRole).toString(), changed->text());
    });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* clicked) { m_list->setToolTip(clicked->text()); });
    new KeyDragSource(*m_list, [this] { return dragData(); });

    lvwRefresh();
    // Set only after the first fill, and cleared again in the destructor.
    app().flagOwnVisible = true;
}

frmLandOwner::~frmLandOwner()
{
    app().flagOwnVisible = false;
}

QListWidgetItem* frmLandOwner::addItem(const QString& key, const QString& text)
{
    // The flag is saved and restored, so a call made inside lvwRefresh leaves it set for the rest
    // of the refill.
    const bool wasFilling = m_filling;
    m_filling = true;
    auto* entry = new QListWidgetItem(text, m_list);
    entry->setData(kOwnerKeyRole, key);
    // Editable, so a label can be renamed by the edit key or by a click on an already selected
    // item, as the constructor's edit triggers allow.
    entry->setFlags(entry->flags() | Qt::ItemIsEditable);
    m_filling = wasFilling;
    return entry;
}

QListWidgetItem* frmLandOwner::item(const QString& key) const
{
    // A linear search by key; gives null when no item carries it.
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(kOwnerKeyRole).toString() == key) return m_list->item(row);
    return nullptr;
}

QString frmLandOwner::selectedKey() const
{
    const QListWidgetItem* current = m_list->currentItem();
    return current ? current->data(kOwnerKeyRole).toString() : QString();
}

void frmLandOwner::lvwRefresh()
{
    m_filling = true;
    m_list->clear();
    // With no project, the list stays empty and the caption shows 0.
    setWindowTitle(QStringLiteral("Землевладельцы (0)"));
    if (const mProj* current = project()) {
        m_list->setUpdatesEnabled(false);
        // With three owners, the caption reads Землевладельцы (3), and the items follow collection
        // order.
        setWindowTitle(QStringLiteral("Землевладельцы (%1)").arg(current->colOwners.Count()));
        for (const auto& owner : current->colOwners) addItem(owner->Vl_ID, owner->NM_PibVlasn);
        m_list->setUpdatesEnabled(true);
    }
    m_filling = false;
}

void frmLandOwner::AddOwn()
{
    mProj* current = project();
    if (!current) return;
    const auto owner = current->colOwners.Add();
    owner->NM_PibVlasn = QStringLiteral("Владелец");
    // The new owner is appended to the list directly rather than refilling it, so the existing
    // items and the selection stay.
    addItem(owner->Vl_ID, owner->NM_PibVlasn);
    EditRefresh::changed(0);
}

void frmLandOwner::DelOwn()
{
    mProj* current = project();
    const QString key = selectedKey();
    // Nothing changes when there is no project or selection, or when ObjectDeletion::run returns
    // false; only after a successful run is the item removed.
    if (!current || key.isEmpty() || !ObjectDeletion::run(*current, ObjectDeletion::asThemselves({key}))) return;
    // Deleting a null pointer does nothing, so a key with no item removes nothing from the list.
    delete item(key);
    EditRefresh::changed(EditRefresh::Tree);
}

void frmLandOwner::MoveToDoc()
{
    if (!project()) return;
    // The document comes from the object tree's selection and the owner from this list; an empty
    // owner key is passed on as it is.
    Linking::MoveToDoc(EditRefresh::selection(), selectedKey());
}

void frmLandOwner::ReadExcel()
{
    if (app().hooks.readOwnersFromExcel) app().hooks.readOwnersFromExcel();
}

void frmLandOwner::WriteExcel()
{
    if (app().hooks.writeOwnersToExcel) app().hooks.writeOwnersToExcel();
}

void frmLandOwner::buttonClick(const QString& key)
{
    // Every entry with a matching key runs; the keys in kButtons differ, so one operation runs per
    // click.
    for (const OwnerButton& button : kButtons)
        if (key == QLatin1String(button.key)) (this->*button.operation)();
}

void frmLandOwner::AfterLabelEdit(const QString& key, const QString& text)
{
    mProj* current = project();
    if (!current) return;
    // A key the collection no longer knows leaves the model untouched and triggers no refresh.
    const auto owner = current->colOwners.Item(key);
    if (!owner) return;
    owner->NM_PibVlasn = text;
    EditRefresh::changed(EditRefresh::Tree);
    treMan().setSelectedItem(key);
}

QMimeData* frmLandOwner::dragData() const
{
    const QString key = selectedKey();
    // Gives null without a selection, which KeyDragSource treats as no drag.
    return key.isEmpty() ? nullptr : Linking::dragData(key);
}
