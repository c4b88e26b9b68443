/*
 * This is the base manager window. It lists the records of the shared IN4 and XML sets as one
 * checkable list and runs open, remove, clear and text search over them. A listing runs inside a
 * ListingScope and lets events run between records. Commands from the toolbar, the header and the
 * search box go through whenIdle, so one that arrives during a listing waits in m_waiting and runs
 * only after the scope ends. Esc, caught by the event filter or by the key handler, sets
 * stopListing and ends a listing early. Geometry is worked out by hand in twips and converted to
 * pixels.
 */
#include "base/gui/frmBase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/ProjectViews.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/SplitterBar.h"
#include "app/gui/StatusProgress.h"
#include "app/gui/Twips.h"
#include "base/BaseListRow.h"
#include "base/BaseShared.h"
#include "base/StoredName.h"
#include "base/clsIn4Set.h"
#include "base/clsMenBase.h"
#include "base/clsXmlSet.h"
#include "base/mdlBaseRefr.h"
#include "model/mProj.h"
#include "platform/EventLoopYield.h"
#include "platform/ui/gui/WheelNeedsFocus.h"
#include "shell/FileCommands.h"

namespace {

// Twips, converted with Twips::toPixels when the window is made.
constexpr int kDesignWidth = 9945;  // twips
constexpr int kDesignHeight = 8625;
constexpr int kSplitterHeight = 105;
// The upper pane's least height and the least room to leave below it when the splitter is dragged,
// both in twips.
constexpr int kUpperPaneMinimum = 4300;
constexpr int kLeftBelow = 2000;
// The bar copies listPos on this timer rather than on every record.
constexpr int kListTimerMs = 3000;
// The check column first, then the four text columns. placeUpperPane later spreads the spare width
// over columns 4, 3 and 2.
constexpr int kColumnWidths[] = {400, 2200, 2300, 2000, 2700};  // twips

// Commands tell rows apart by the ending of the file name in column 1. endsWith is case sensitive
// here, so a name ending in "IN4" matches neither ending and is skipped.
const QString kIn4Ending = QStringLiteral("in4");
const QString kXmlEnding = QStringLiteral("xml");

// Draws the style's own check box into a transparent 16×16 pixmap, so the header can show checked,
// unchecked or partly checked.
QIcon checkIcon(QStyle::State state)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOptionButton option;
    option.rect = pixmap.rect();
    option.state = QStyle::State_Enabled | state;
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    return QIcon(pixmap);
}

// "up" and "dw" are the sort arrows; "ch1", "ch0" and "ch2" are the check box states. An empty key
// or any other key gives a null icon, which clears the header icon.
QIcon headerIcon(const QString& key)
{
    QStyle* style = QApplication::style();
    if (key == QLatin1String("up")) return style->standardIcon(QStyle::SP_ArrowUp);
    if (key == QLatin1String("dw")) return style->standardIcon(QStyle::SP_ArrowDown);
    if (key == QLatin1String("ch1")) return checkIcon(QStyle::State_On);
    if (key == QLatin1String("ch0")) return checkIcon(QStyle::State_Off);
    if (key == QLatin1String("ch2")) return checkIcon(QStyle::State_NoChange);
    return {};
}

QIcon toolIcon(const char* theme, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(theme), QApplication::style()->standardIcon(fallback));
}

// Copies the shared pointers, so a listing walks a fixed list and keeps each record alive even if
// events during the listing change the set.
std::vector<std::shared_ptr<BaseRecord>> snapshotOf(const BaseRecordSet& set)
{
    return {set.Records.begin(), set.Records.end()};
}

// A stored file is opened only as its record's copy inside the base folder.
bool insideBase(const BaseRecord& record)
{
    // With no base folder set, nothing counts as inside. Otherwise StoredName::resolve is given
    // the path relative to the folder and the record's id, and an empty result means the file is
    // not the record's copy.
    const QString folder = app().baseFolder;
    return !folder.isEmpty()
           && !StoredName::resolve(folder, QDir(folder).relativeFilePath(record.FilePath), record.lidendBase.toLongLong())
                   .isEmpty();
}

}  // namespace

// Holds the list still and the window's commands back for the length of a listing, and
// gives everything back at every exit, a failed record included.
class frmBase::ListingScope {
public:
    // The rows go, so the checked keys go with them. Updates stay off until the destructor.
    explicit ListingScope(frmBase& form) : m_form(form)
    {
        m_form.m_listing = true;
        m_form.stopListing = false;  // an Esc pressed while nothing was listed is dropped
        m_form.lstV->setUpdatesEnabled(false);
        m_form.lstV->clear();
        m_form.m_checked.clear();
    }
    ~ListingScope()
    {
        m_form.ProgressBarLok->hide();
        // Rows are added unsorted, so the last sort chosen is applied again. m_sortColumn stays
        // negative until a column has been clicked.
        if (m_form.m_sortColumn >= 0) m_form.lstV->sortItems(m_form.m_sortColumn, m_form.m_sortOrder);
        m_form.tmrRefLok.stop();
        m_form.lstV->setUpdatesEnabled(true);
        m_form.stopListing = false;
        m_form.m_listing = false;
        m_form.showCounts();
        // Taken out first so that a command which starts a new listing queues into an empty list.
        // Each command is posted to the event loop and runs after m_listing is already false.
        auto waiting = std::move(m_form.m_waiting);
        m_form.m_waiting.clear();
        for (auto& command : waiting) QTimer::singleShot(0, &m_form, std::move(command));
    }
    ListingScope(const ListingScope&) = delete;
    ListingScope& operator=(const ListingScope&) = delete;

private:
    frmBase& m_form;
};

// The panes are built in order from top to bottom. The splitter is made between the upper and
// lower panes.
frmBase::frmBase(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmBase"));
    setWindowTitle(QStringLiteral("Менеджер Базы данных"));
    resize(Twips::toPixels(kDesignWidth), Twips::toPixels(kDesignHeight));
    buildToolbar();
    buildSearchStrip();
    buildUpperPane();
    imgSplitterV = new SplitterBar(Qt::Vertical, this);
    imgSplitterV->setObjectName(QStringLiteral("imgSplitterV"));
    connect(imgSplitterV, &SplitterBar::dragged, this, &frmBase::splitterStep);
    buildLowerPane();
    buildStatusBar();
    tmrRefLok.setInterval(kListTimerMs);
    // The timer only copies listPos onto the bar.
    connect(&tmrRefLok, &QTimer::timeout, this, [this] { ProgressBarLok->setValue(listPos); });
    // The shared base reports search progress here, so the bar also shows for searches that run
    // outside a listing. The maximum is set again on every report.
    connect(&menBase(), &clsMenBase::ProgresSearch, this, [this](qint32 progress, qint32 maximum) {
        ProgressBarLok->setMaximum(maximum);
        ProgressBarLok->show();
        ProgressBarLok->setValue(progress);
    });
    connect(&menBase(), &clsMenBase::ProgresSearchCompl, this, [this](qint32, qint32) {
        ProgressBarLok->hide();
        ProgressBarLok->setValue(0);
    });
}

frmBase::~frmBase() = default;

frmBase* frmBase::ShowBaseManager(QWidget* owner)
{
    // One window for the whole program. It is made again only after the old one has been
    // destroyed. Every call lists the sets afresh.
    static QPointer<frmBase> form;
    if (!form) form = new frmBase(owner);
    form->show();
    form->raise();
    form->refreshSp();
    return form;
}

void frmBase::buildToolbar()
{
    ToolbarLok = new QToolBar(this);
    ToolbarLok->setObjectName(QStringLiteral("ToolbarLok"));
    // Every toolbar command goes through whenIdle, so a click during a listing waits until the
    // listing ends.
    const auto add = [this](const char* key, const char* theme, QStyle::StandardPixmap fallback, const QString& hint,
                            std::function<void()> command) {
        QAction* action = ToolbarLok->addAction(toolIcon(theme, fallback), hint);
        action->setObjectName(QString::fromLatin1(key));
        action->setToolTip(hint);
        CommandSeam::bind(action, this, [this, command] { whenIdle(command); });
        return action;
    };
    editAction = add("Edit", "document-edit", QStyle::SP_DialogOpenButton, QStringLiteral("Редактировать в Сартоле"),
                     [this] { toSartol(); });
    deleteAction = add("Delite", "edit-delete", QStyle::SP_TrashIcon, QStringLiteral("Очистить отмеченные записи"),
                       [this] { delitSelOtobr(); });
    clearAction = add("Clear", "edit-clear-all", QStyle::SP_DialogResetButton, QStringLiteral("Очистить все"),
                      [this] { ClearAllOtobr(); });
}

QLabel* frmBase::captionBar(QWidget* parent, const QString& text, bool active)
{
    auto* bar = new QLabel(text, parent);
    QFont font = bar->font();
    font.setBold(true);
    font.setPointSizeF(8.25);
    bar->setFont(font);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    // The caption takes the highlight colour of the active or the inactive palette. Only the
    // hidden lower pane's caption uses the inactive one.
    palette.setColor(QPalette::Window, palette.color(active ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    return bar;
}

void frmBase::buildSearchStrip()
{
    PicS = new QWidget(this);
    PicS->setObjectName(QStringLiteral("PicS"));
    mainL[0] = captionBar(PicS, QStringLiteral("Поиск (Общий)"), true);
    cmbS = new QComboBox(PicS);
    cmbS->setObjectName(QStringLiteral("cmbS"));
    // The item order matches clsMenBase::Kind, General to CadastralNumber, because kindChosen
    // stores the index as the search kind.
    cmbS->addItems({QStringLiteral("Общий"), QStringLiteral("Владелец"), QStringLiteral("Исполнитель"),
                    QStringLiteral("Фирма-исполнитель"), QStringLiteral("Адрес участка"), QStringLiteral("Кадастровый номер")});
    WheelNeedsFocus::install(cmbS);
    connect(cmbS, &QComboBox::activated, this, &frmBase::kindChosen);
    // layOut places this box over the combo, leaving the combo's right end free.
    mainT = new QLineEdit(PicS);
    mainT->setObjectName(QStringLiteral("mainT"));
    mainT->setFrame(false);
    // Enter starts the search, held back while a listing runs.
    connect(mainT, &QLineEdit::returnPressed, this, [this] { whenIdle([this] { searchFromBox(); }); });
}

void frmBase::buildUpperPane()
{
    PicLok = new QWidget(this);
    PicLok->setObjectName(QStringLiteral("PicLok"));
    mainL[1] = captionBar(PicLok, QStringLiteral("Найдено в локальной базе"), true);
    lstV = new QTreeWidget(PicLok);
    lstV->setObjectName(QStringLiteral("lstV"));
    lstV->setRootIsDecorated(false);
    lstV->setHeaderLabels({QString(), QStringLiteral("Имя файла"), QStringLiteral("Владелец участка"),
                           QStringLiteral("Адрес участка"), QStringLiteral("Фирма, Исполнитель")});
    for (int column = 0; column < 5; ++column) lstV->setColumnWidth(column, Twips::toPixels(kColumnWidths[column]));
    lstV->header()->setSectionsClickable(true);
    lstV->header()->setStretchLastSection(false);
    connect(lstV, &QTreeWidget::itemChanged, this, &frmBase::itemChanged);
    connect(lstV->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { whenIdle([this, column] { headerClicked(column); }); });
    // Partly checked is the starting state, so the first click on the check column checks every
    // row.
    setHeaderImage(0, QStringLiteral("ch2"));
    lblLok = new QLabel(PicLok);
    lblLok->setObjectName(QStringLiteral("lblLok"));
    // The filter lets Esc stop a listing even when one of these controls has the focus.
    for (QWidget* control : {static_cast<QWidget*>(lstV), static_cast<QWidget*>(mainT), static_cast<QWidget*>(cmbS)})
        control->installEventFilter(this);
}

// Laid out only: nothing fills the lower pane, so it stays hidden.
void frmBase::buildLowerPane()
{
    PicInt = new QWidget(this);
    PicInt->setObjectName(QStringLiteral("PicInt"));
    mainL[2] = captionBar(PicInt, QStringLiteral("Найдено в общей базе"), false);
    lstVIn = new QTreeWidget(PicInt);
    lstVIn->setObjectName(QStringLiteral("lstVIn"));
    lstVIn->setHeaderLabels({QString(), QStringLiteral("Имя файла"), QStringLiteral("Владелец"),
                             QStringLiteral("Адрес Участка"), QStringLiteral("Фирма,Исполнитель")});
    auto* tools = new QToolBar(PicInt);
    tools->setObjectName(QStringLiteral("ToolbarInt"));
    // These actions get no handlers.
    for (const auto& [key, hint] : {std::pair{"Edit", "Редактировать"}, {"Delite", "Удалить"}, {"Clear", "Очистить"}})
        tools->addAction(QString::fromUtf8(hint))->setObjectName(QString::fromLatin1(key));
    PicInt->hide();
}

void frmBase::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Panels 0 and 1 hold the counts. Panel index 2 receives the progress bar.
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QLabel(StatusBar1);
        panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panels[i]->setFrameShape(QFrame::Panel);
        panels[i]->setFrameShadow(QFrame::Sunken);
        StatusBar1->addPermanentWidget(panels[i], 1);
    }
    ProgressBarLok = new QProgressBar(this);
    ProgressBarLok->setObjectName(QStringLiteral("ProgressBarLok"));
    ProgressBarLok->setTextVisible(false);
    Init::PutProgressInStatus(ProgressBarLok, StatusBar1, 2);
    ProgressBarLok->hide();
    showCounts();
}

// --- Listing ------------------------------------------------------------------------------

qint16 frmBase::refreshSp()
{
    // The scope covers both sets. When it ends it sorts, shows the counts and releases the
    // commands that waited.
    const ListingScope scope(*this);
    // Keys are a letter plus the position in the snapshot, 'k' for IN4 and 'x' for XML; the third
    // XML record gets "x2". A null entry skipped still uses up its number. The keys are unique
    // within one listing.
    listSet(snapshotOf(in4Set()), u'k');
    listSet(snapshotOf(xmlSet()), u'x');
    // The result is always 0.
    return 0;
}

void frmBase::listSet(const Snapshot& records, QChar keyLetter)
{
    // An empty set leaves the bar and the timer as they are.
    if (records.empty()) return;
    ProgressBarLok->setRange(0, static_cast<int>(records.size()));
    ProgressBarLok->show();
    tmrRefLok.start();
    EventLoopYield letEventsRun(EventLoopYield::Input::Handled);
    // stopListing is checked again after the yield, because Esc can only arrive while events run.
    for (std::size_t i = 0; i < records.size() && !stopListing; ++i) {
        // Set before the null check, so the bar counts every entry.
        listPos = static_cast<qint32>(i + 1);
        if (!records[i]) continue;
        letEventsRun();
        if (stopListing) break;
        try {
            addItem(*records[i], keyLetter + QString::number(i));
        } catch (const std::exception&) {
            // A record that cannot be shown is left out; the others are listed.
        }
    }
}

void frmBase::addItem(const BaseRecord& record, const QString& key)
{
    const QStringList texts = BaseListRow::texts(record);
    // Column 0 stays empty for the check box and holds the key in its user data. The record's
    // texts fill the columns after it.
    auto* item = new QTreeWidgetItem(QStringList{QString()} + texts);
    item->setData(0, Qt::UserRole, key);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The itemChanged this raises is ignored, since m_listing is true.
    item->setCheckState(0, Qt::Unchecked);
    lstV->addTopLevelItem(item);
}

void frmBase::showCounts()
{
    panels[0]->setText(QStringLiteral("Всего: ") + QString::number(lstV->topLevelItemCount()));
    panels[1]->setText(QStringLiteral("Выбрано: ") + QString::number(m_checked.size()));
}

void frmBase::whenIdle(std::function<void()> command)
{
    if (m_listing)
        m_waiting.push_back(std::move(command));
    else
        command();
}

// --- Commands -----------------------------------------------------------------------------

std::vector<QTreeWidgetItem*> frmBase::checkedItems() const
{
    // Only checked rows, in their order in the list.
    std::vector<QTreeWidgetItem*> items;
    for (int i = 0; i < lstV->topLevelItemCount(); ++i)
        if (lstV->topLevelItem(i)->checkState(0) == Qt::Checked) items.push_back(lstV->topLevelItem(i));
    return items;
}

void frmBase::openRecord(BaseRecordSet& set, const QString& name)
{
    const std::shared_ptr<BaseRecord> record = set.Records.Item(name);
    if (!record) return;
    // The record leaves the set before the open is tried, so it is gone from the set even when it
    // is outside the base or fails to open.
    set.Records.Remove(set.Records.indexOf(name));
    if (!insideBase(*record) || !FileCommands().OpenIn4(record->FilePath)) return;
    bool isNumber = false;
    // The project takes the id only when the text is an integer. It is marked as coming from the
    // base either way.
    const qint32 id = record->lidendBase.toInt(&isNumber);
    if (isNumber) app().curProj->Id_iBase = id;
    app().curProj->setIFromBase(true);
    app().curProj->refrState();
}

void frmBase::toSartol()
{
    // Both sets' Filling flags stay true for the whole batch and are reset before the views
    // refresh.
    in4Set().Filling = xmlSet().Filling = true;
    QStringList names;
    // The names are copied before any record is opened, and the list is rebuilt from the sets at
    // the end.
    for (const QTreeWidgetItem* item : checkedItems()) names << item->text(1);
    for (const QString& name : names) {
        if (name.endsWith(kIn4Ending))
            openRecord(in4Set(), name);
        else if (name.endsWith(kXmlEnding))
            openRecord(xmlSet(), name);
    }
    in4Set().Filling = xmlSet().Filling = false;
    ProjectViews::refresh();
    refreshSp();
}

qint16 frmBase::delitSelOtobr()
{
    in4Set().Filling = xmlSet().Filling = true;
    for (const QTreeWidgetItem* item : checkedItems()) {
        const QString name = item->text(1);
        // A name with neither ending is left alone.
        BaseRecordSet* set = name.endsWith(kIn4Ending)   ? static_cast<BaseRecordSet*>(&in4Set())
                             : name.endsWith(kXmlEnding) ? static_cast<BaseRecordSet*>(&xmlSet())
                                                         : nullptr;
        if (set) set->Records.Remove(set->Records.indexOf(name));
    }
    in4Set().Filling = xmlSet().Filling = false;
    return refreshSp();
}

void frmBase::ClearAllOtobr()
{
    // Empties both sets, rebuilds the now empty list, and redraws the plan only when a redraw hook
    // is set.
    for (BaseRecordSet* set : {static_cast<BaseRecordSet*>(&in4Set()), static_cast<BaseRecordSet*>(&xmlSet())}) {
        set->Filling = true;
        set->Clear();
        set->Filling = false;
    }
    refreshSp();
    if (app().hooks.redrawPlan) app().hooks.redrawPlan();
}

void frmBase::searchFromBox()
{
    // The sets are emptied first, so empty search text leaves an empty list and no search is run.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressBarLok->setRange(0, 100);
    ProgressBarLok->setValue(0);
    ProgressBarLok->show();
    ClearAllOtobr();
    if (!mainT->text().isEmpty())
        mdlBaseRefr::SearchBase(mainT->text(), searchKind,
                                [this](float percent) { ProgressBarLok->setValue(static_cast<int>(percent)); });
    ProgressBarLok->hide();
    QApplication::restoreOverrideCursor();
}

void frmBase::kindChosen(int index)
{
    mainL[0]->setText(QStringLiteral("Поиск (") + cmbS->itemText(index) + u')');
    // The index is the search kind, since the combo items follow clsMenBase::Kind.
    searchKind = static_cast<qint16>(index);
    mainT->setFocus();
}

// --- Check marks and sorting ----------------------------------------------------------------

void frmBase::SeleListLok(bool check)
{
    // While this flag is set, itemChanged keeps the header icon that checkColumnClicked chose.
    m_settingMarks = true;
    for (int i = 0; i < lstV->topLevelItemCount(); ++i)
        lstV->topLevelItem(i)->setCheckState(0, check ? Qt::Checked : Qt::Unchecked);
    m_settingMarks = false;
}

// The list reports every change of a mark, so the count of checked items always follows
// the marks; only a mark set by hand turns the header back to "ch2".
void frmBase::itemChanged(QTreeWidgetItem* item, int column)
{
    // Marks set during a listing are skipped, because the listing rebuilds m_checked from an empty
    // start.
    if (column != 0 || m_listing) return;
    const QString key = item->data(0, Qt::UserRole).toString();
    // Removing the key first keeps each key at most once. An unchecked row ends up absent.
    m_checked.removeAll(key);
    if (item->checkState(0) == Qt::Checked) m_checked << key;
    if (!m_settingMarks) setHeaderImage(0, QStringLiteral("ch2"));
    showCounts();
}

void frmBase::headerClicked(int column)
{
    if (column == 0)
        checkColumnClicked();
    else
        sortColumnClicked(column);
}

void frmBase::checkColumnClicked()
{
    // Any icon but "ch1" checks every row and shows "ch1"; "ch1" clears every row and shows "ch0".
    // From the starting "ch2", the first click checks all rows.
    const bool checkAll = headerImage(0) != QLatin1String("ch1");
    setHeaderImage(0, checkAll ? QStringLiteral("ch1") : QStringLiteral("ch0"));
    SeleListLok(checkAll);
}

void frmBase::sortColumnClicked(int column)
{
    // The first click on a column sorts ascending and the next descending, then ascending again,
    // since "dw" is not "up". The arrows on the other columns are cleared; the check column is not
    // touched.
    const bool wasAscending = headerImage(column) == QLatin1String("up");
    for (int other = 1; other < lstV->columnCount(); ++other) setHeaderImage(other, QString());
    setHeaderImage(column, wasAscending ? QStringLiteral("dw") : QStringLiteral("up"));
    // Remembered so the end of each listing sorts the same way.
    m_sortColumn = column;
    m_sortOrder = wasAscending ? Qt::DescendingOrder : Qt::AscendingOrder;
    lstV->sortItems(m_sortColumn, m_sortOrder);
}

void frmBase::setHeaderImage(int column, const QString& key)
{
    // The key is kept because headerImage reads the state back from it; the icon alone cannot be
    // compared.
    m_headerImages[column] = key;
    lstV->headerItem()->setIcon(column, headerIcon(key));
}

// --- Window -------------------------------------------------------------------------------

bool frmBase::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees every key first: Esc stops a listing whichever control has the focus.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) stopListing = true;
    // The filter never eats an event: every key still reaches its control.
    return QWidget::eventFilter(watched, event);
}

void frmBase::keyPressEvent(QKeyEvent* event)
{
    // Covers Esc when the window itself has the focus.
    if (event->key() == Qt::Key_Escape) stopListing = true;
    QWidget::keyPressEvent(event);
}

void frmBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show lays the window out.
    if (!m_loaded) load();
}

void frmBase::load()
{
    m_loaded = true;
    refreshSp();
    // With no height kept for the lower pane, the upper pane takes all the room there is.
    m_belowSplitter = 0;
    layOut();
    ProgressBarLok->show();
}

void frmBase::closeEvent(QCloseEvent* event)
{
    // Closing stops a running listing. The clearing of the shared sets, which the plan also draws,
    // waits until that listing has ended.
    stopListing = true;
    whenIdle([this] { ClearAllOtobr(); });
    QWidget::closeEvent(event);
}

void frmBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// The toolbar and the search strip on top, the status bar at the bottom; between them the
// upper pane, the splitter and the (hidden) lower pane, which keeps its height while the
// window is resized.
void frmBase::layOut()
{
    const int width = this->width();
    const int toolbarHeight = ToolbarLok->sizeHint().height();
    ToolbarLok->setGeometry(0, 0, width, toolbarHeight);
    const int captionHeight = mainL[0]->sizeHint().height();
    const int comboHeight = cmbS->sizeHint().height();
    PicS->setGeometry(0, toolbarHeight, width, captionHeight + comboHeight);
    mainL[0]->setGeometry(0, 0, width, captionHeight);
    cmbS->setGeometry(0, captionHeight, width, comboHeight);
    // The box sits 2 pixels inside the combo and stops 20 pixels short of its right edge.
    mainT->setGeometry(2, captionHeight + 2, std::max(0, width - 20), comboHeight - 4);
    const int statusHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - statusHeight, width, statusHeight);
    // The height between the search strip and the status bar, less the splitter.
    const int available = height() - PicS->geometry().bottom() - 1 - statusHeight - Twips::toPixels(kSplitterHeight);
    // The lower pane keeps its height, so a resize changes only the upper pane, which never goes
    // below 4300 twips. Example: 500 pixels available and 0 below gives the upper pane 500 pixels,
    // if that is above the minimum.
    placeUpperPane(std::max(Twips::toPixels(kUpperPaneMinimum), available - m_belowSplitter));
}

void frmBase::placeUpperPane(int heightPixels)
{
    const int width = this->width();
    const int top = PicS->geometry().bottom() + 1;
    PicLok->setGeometry(0, top, width, heightPixels);
    const int captionHeight = mainL[1]->sizeHint().height();
    mainL[1]->setGeometry(0, 0, width, captionHeight);
    lstV->setGeometry(0, captionHeight, width, std::max(0, heightPixels - captionHeight));
    const int spare = lstV->width() - 2 * lstV->frameWidth();
    // Each pass sums the widths again and gives a third of what is left to one column, with
    // integer division. Example: spare 600, sum 540: column 4 gets +20, column 3 +13 and column 2
    // +9, leaving 18 pixels over. A negative difference shrinks the columns, but never below 400
    // twips.
    for (int column : {4, 3, 2}) {
        int sum = 0;
        for (int i = 0; i < lstV->columnCount(); ++i) sum += lstV->columnWidth(i);
        lstV->setColumnWidth(column, std::max(Twips::toPixels(400), lstV->columnWidth(column) + (spare - sum) / 3));
    }
    const int splitterTop = top + heightPixels;
    imgSplitterV->setGeometry(0, splitterTop, width, Twips::toPixels(kSplitterHeight));
    const int lowerTop = imgSplitterV->geometry().bottom() + 1;
    PicInt->setGeometry(0, lowerTop, width, std::max(0, StatusBar1->geometry().top() - lowerTop));
    // Remembered so that the next layOut keeps the lower pane at this height.
    m_belowSplitter = PicInt->height();
}

// Steps of the splitter: the upper pane never under 4300 twips, and a step that would leave
// under 2000 twips of the window below it is refused.
void frmBase::splitterStep(int stepTwips)
{
    // The pane height and the step go in as twips, and the result comes back in twips before it is
    // converted to pixels.
    const int upper = SplitterBar::paneAfterStep(Twips::fromPixels(PicLok->height()), stepTwips, kUpperPaneMinimum,
                                                 Twips::fromPixels(height()), kLeftBelow);
    placeUpperPane(Twips::toPixels(upper));
}
