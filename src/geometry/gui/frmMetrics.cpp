/*
 * Runs the metrics editor window inside an MDI subwindow made by ToolChild. The window holds a
 * toolbar, the point grid on a MetricsGridModel, the inner contours' list and a three-panel status
 * bar. ReadKoordPolygon takes a contour's keys and its owner and remembers the current project.
 * refreshKoor refills the grid only while that project is still the current one. An edit comes
 * back through cellEdited; once the editor has closed, afterEdit refills the grid and moves the
 * cursor. A click in the contour list switches the grid to that inner contour and marks it
 * selected for the plan's redraw.
 */
#include "geometry/gui/frmMetrics.h"

#include <QFrame>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/FormPlace.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/ThemeIcons.h"
#include "app/gui/ToolChild.h"
#include "app/gui/Twips.h"
#include "geometry/gui/MetricsGrid.h"
#include "geometry/gui/MetricsGridModel.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "model/mVnutrKontur.h"
#include "platform/text/VbNumber.h"

namespace {

// The same name keys the stored window place and prefixes the toolbar icons' keys.
const QString kFormName = QStringLiteral("frmMetrics");
// One width per MetricsGridModel column, in order: Number, Name, InnerAngle, Direction, Length,
// North, East.
constexpr int kMetricsColumnWidths[] = {700, 1000, 1300, 1300, 1300, 1500, 1500};  // twips
constexpr int kGridWidth = 8655;
// The inner contours' list beside the grid needs this much; a narrower window puts the
// list below the grid, which then takes the window's width.
constexpr int kContourPaneWidth = 2200;
constexpr int kContourPaneHeight = 1500;
// 11400 is at least 8655 + 2200 = 10855, so a window at its default size shows the list beside the
// grid.
constexpr int kDefaultWidth = 11400;
constexpr int kDefaultHeight = 7005;
constexpr int kMinimumHeight = 4000;
constexpr int kStatusHeight = 390;

// The toolbar in its order: key and tooltip; "" separates groups.
const std::pair<const char*, const char*> kButtons[] = {
    {"comput", "Рассчитать каталог координат"},
    {"", ""},
    {"newpoint", "Новая точка"},
    {"addpoint", "Вставить точку из каталога проекта"},
    {"delpoint", "Удалить точку"},
    {"chClock", "Изменить направление обхода"},
    {"makeF", "Сделать точку первой"},
    {"", ""},
    {"excell", "Каталог координат в Excel"},
    {"excellall", "Каталоги координат в Excel"},
    {"Writer", "Каталог координат в Writer"},
    {"", ""},
    {"Control_Add", "Отметить контрольную точку"},
    {"Control_Del", "Снять отметку контрольной точки"},
    {"", ""},
    {"Kont_Add", "Добавить внутренний контур из файла"},
    {"Kont_Open", "Загрузить внутренний контур из файла"},
    {"Kont_AddDir", "Добавить внутренние контура из папки"},
    {"Kont_Del", "Удалить внутренний контур"},
    {"Kont_Sav", "Сохранить внутренний контур в файл"},
};

}  // namespace

frmMetrics::frmMetrics(MDIfrmMain& main, std::function<void()> closeByFrame)
    : m_main(main)
    , m_closeByFrame(std::move(closeByFrame))
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Редактор метрики"));
    buildControls();
    // The frame asks m_open whether the window counts as open. Closing by the frame calls
    // closeByFrame when one was given. Otherwise it goes through setShown(false), which also
    // forgets the contour and stores the place.
    auto* frame = new ToolChild(*main.clientArea(), *this, kFormName,
                                Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint, [this] { return m_open; },
                                [this] {
                                    if (m_closeByFrame)
                                        m_closeByFrame();
                                    else
                                        setShown(false);
                                });
    m_sub = frame->subWindow();
    // The minimum goes on the subwindow, since that is what the user resizes.
    m_sub->setMinimumHeight(Twips::toPixels(kMinimumHeight));
}

frmMetrics::~frmMetrics() = default;

// --- Controls ----------------------------------------------------------------------------

void frmMetrics::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(m_toolbar);
    m_middle = new QBoxLayout(QBoxLayout::LeftToRight);
    m_middle->setSpacing(0);
    m_model = new MetricsGridModel(this);
    m_grid = new MetricsGrid(this);
    m_grid->setModel(m_model);
    std::vector<int> designed;
    for (int twips : kMetricsColumnWidths) designed.push_back(Twips::toPixels(twips));
    m_grid->setDesignedWidths(std::move(designed));
    // Every reset of the model refits the grid's columns from the designed widths.
    connect(m_model, &QAbstractItemModel::modelReset, m_grid, &MetricsGrid::fitColumns);
    m_middle->addWidget(m_grid);
    m_separator = new QFrame(this);
    m_separator->setFrameShadow(QFrame::Sunken);
    m_middle->addWidget(m_separator);
    m_contourPane = buildContourPane();
    m_middle->addWidget(m_contourPane);
    layout->addLayout(m_middle, 1);
    // m_beside starts empty, so this first call always sets a direction, before any resize event
    // arrives.
    arrangeForWidth(Twips::toPixels(kDefaultWidth));
    buildStatusBar();
    layout->addWidget(m_statusBar);
    // The model reports which cell was edited; the grid reports when its editor is gone. afterEdit
    // needs both.
    connect(m_model, &MetricsGridModel::cellEdited, this, &frmMetrics::cellEdited);
    connect(m_grid, &MetricsGrid::editorClosed, this, &frmMetrics::afterEdit);
}

void frmMetrics::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(20, 20));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const auto& [key, tip] : kButtons) {
        // An empty key stands for a separator.
        if (!*key) {
            m_toolbar->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(key);
        // The icon key is the form name, a dot and the button key, for example
        // "frmMetrics.comput".
        QAction* action = m_toolbar->addAction(ThemeIcons::icon(kFormName + u'.' + name), QString::fromUtf8(tip));
        action->setObjectName(name);
        // Every action goes to buttonClick with its key, the single dispatcher for the commands.
        CommandSeam::bind(action, this, [this, name] { buttonClick(name); });
        m_buttons.insert(name, action);
    }
    // The outlets are still empty here, so the buttons that need them start disabled until
    // setOutlets.
    enableOutletButtons();
}

// Wide enough: the grid keeps its designed width and the list beside it takes what the
// window gains. Narrower: the grid takes the window's width with the list below it.
void frmMetrics::arrangeForWidth(int width)
{
    // The threshold is kGridWidth plus kContourPaneWidth, 8655 + 2200 = 10855 twips, converted to
    // pixels.
    const bool beside = width >= Twips::toPixels(kGridWidth + kContourPaneWidth);
    // A width on the same side of the threshold changes nothing, so repeated resize events do not
    // rebuild the layout.
    if (m_beside == beside) return;
    m_beside = beside;
    m_middle->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_separator->setFrameShape(beside ? QFrame::VLine : QFrame::HLine);
    if (beside) {
        m_grid->setFixedWidth(Twips::toPixels(kGridWidth));
        m_contourPane->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        // These undo the fixed width set for the side-by-side layout.
        m_grid->setMinimumWidth(0);
        m_grid->setMaximumWidth(QWIDGETSIZE_MAX);
        // Below the grid, the list is capped in height so the grid keeps most of the window.
        m_contourPane->setMaximumHeight(Twips::toPixels(kContourPaneHeight));
    }
    // The stretch goes to whichever widget should take what the window gains: the grid when the
    // list is below it, the list when it is beside the grid.
    m_middle->setStretchFactor(m_grid, beside ? 0 : 1);
    m_middle->setStretchFactor(m_contourPane, beside ? 1 : 0);
}

void frmMetrics::resizeEvent(QResizeEvent* event)
{
    arrangeForWidth(event->size().width());
    QWidget::resizeEvent(event);
}

QWidget* frmMetrics::buildContourPane()
{
    auto* pane = new QWidget(this);
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(2, 0, 0, 0);
    column->setSpacing(2);
    auto* label = new QLabel(QStringLiteral(" Внутренние контура"), pane);
    label->setObjectName(QStringLiteral("Label1"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    column->addWidget(label);
    auto* line = new QFrame(pane);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    m_list = new QTreeWidget(pane);
    m_list->setObjectName(QStringLiteral("lstKont"));
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({QStringLiteral("Внутрение контура"), QString(), QString()});
    // The first column starts at its header's size hint.
    m_list->header()->resizeSection(0, m_list->header()->sectionSizeHint(0));
    column->addWidget(m_list, 1);
    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { listItemClicked(item); });
    return pane;
}

void frmMetrics::buildStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("sbKoord"));
    m_statusBar->setFixedHeight(Twips::toPixels(kStatusHeight));
    m_statusBar->setSizeGripEnabled(false);
    // Three panels: area, perimeter, and the orientation, which refreshKoor writes into the third.
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto* panel = new QLabel(m_statusBar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        m_statusBar->addWidget(panel, 1);
        m_panels[i] = panel;
    }
    toStatusbar0();
}

void frmMetrics::setOutlets(MetricsOutlets outlets)
{
    m_outlets = std::move(outlets);
    enableOutletButtons();
}

void frmMetrics::enableOutletButtons()
{
    const auto enable = [this](const char* key, bool on) {
        if (QAction* action = m_buttons.value(QString::fromLatin1(key))) action->setEnabled(on);
    };
    // Kont_Add and Kont_Open ask for a file, so they need loadContour. Kont_AddDir loads files
    // without asking, so it needs loadContourFrom.
    enable("Kont_Add", bool(m_outlets.loadContour));
    enable("Kont_Open", bool(m_outlets.loadContour));
    enable("Kont_AddDir", bool(m_outlets.loadContourFrom));
    enable("Kont_Sav", bool(m_outlets.saveContour));
    enable("excell", bool(m_outlets.showExcelKatalog));
    enable("excellall", bool(m_outlets.showExcelKatalog));
    enable("Writer", bool(m_outlets.writerKatalog));
}

// --- Filling -----------------------------------------------------------------------------

void frmMetrics::ReadKoordPolygon(ContourKeys contour, std::shared_ptr<ContourObject> owner)
{
    // With a null owner the editor keeps no owner, and the list is not rebuilt. Only a non-null
    // owner refreshes it.
    m_objOwner.reset();
    if (owner) {
        m_objOwner = std::move(owner);
        RefreshKontList();
    }
    m_colKoord = std::move(contour);
    // The project is held weakly, so contourProject can later tell whether it is gone or no longer
    // the current one.
    m_contourProject = app().curProj;
    refreshKoor();
}

std::shared_ptr<mProj> frmMetrics::contourProject() const
{
    const std::shared_ptr<mProj> project = m_contourProject.lock();
    // A project that was replaced or destroyed gives null.
    return project == app().curProj ? project : nullptr;
}

void frmMetrics::ClearAll()
{
    m_model->clear();
    m_list->clear();
}

void frmMetrics::refreshKoor()
{
    // The previous inner contour's selection mark is cleared. listItemClicked sets a new one after
    // the refill.
    if (m_selVnKontur) m_selVnKontur->setMSelected(false);
    m_selVnKontur.reset();
    const std::shared_ptr<mProj> project = contourProject();
    // Without the contour's project, the model gets no keys, so no point of another project is
    // read.
    const std::optional<bool> clockwise = m_model->refill(project ? m_colKoord : nullptr, project);
    m_grid->setCursor(m_model->rowCount(), MetricsGridModel::East);
    // Without an orientation, the third panel keeps its old text and the area and perimeter titles
    // are left as they were.
    if (!clockwise) return;
    m_panels[2]->setText(*clockwise ? QStringLiteral("По часовой стрел.") : QStringLiteral("Против часовой стрел."));
    toStatusbar0();
}

KeyedList<std::shared_ptr<mVnutrKontur>>* frmMetrics::innerContours() const
{
    return m_objOwner ? ContourMeasure::innerContoursOf(*m_objOwner) : nullptr;
}

void frmMetrics::RefreshKontList()
{
    m_list->clear();
    const auto* inner = innerContours();
    if (!inner) return;
    QList<QTreeWidgetItem*> rows;
    // The inner contours are numbered from 1 to Count. Each item stores its contour's key, so a
    // click finds the contour by key, not by position.
    for (int i = 1; i <= inner->Count(); ++i) {
        auto* row = new QTreeWidgetItem({QStringLiteral("Контур %1").arg(i)});
        row->setData(0, Qt::UserRole, inner->keyAt(i));
        rows << row;
    }
    m_list->addTopLevelItems(rows);
}

void frmMetrics::toStatusbar()
{
    const Katalog& katalog = app().katalog;
    // The area uses the rounding set in the settings, in hectares. The perimeter always shows two
    // decimals.
    m_panels[0]->setText(QStringLiteral("Площадь: ") + VbNumber::Format(katalog.katPlosad, app().settings.okrSquare) +
                         QStringLiteral(" га"));
    m_panels[1]->setText(QStringLiteral("Периметр: ") + VbNumber::Format(katalog.katPerimetr, QStringLiteral("0.00")) +
                         QStringLiteral(" м"));
}

void frmMetrics::toStatusbar0()
{
    m_panels[0]->setText(QStringLiteral("Площадь: "));
    m_panels[1]->setText(QStringLiteral("Периметр: "));
}

// --- Grid and list -----------------------------------------------------------------------

void frmMetrics::cellEdited(int row, int column)
{
    m_editedRow = row;
    m_editedColumn = column;
    // Typed into the grid, the move waits for the editor to close; set otherwise, it runs now.
    if (!m_grid->editing()) afterEdit();
}

// The refill and the cursor's move once the cell's editor is gone: from "X" to "Y" on the
// same row, from "Y" to "X" of the next row (not from the last one).
void frmMetrics::afterEdit()
{
    // The cell is taken and cleared first, so a second editorClosed without a new edit does
    // nothing. A row below 1 is not handled either.
    const int row = m_editedRow;
    const int column = m_editedColumn;
    m_editedRow = 0;
    m_editedColumn = -1;
    if (row < 1) return;
    // The cursor goes to the edited cell first, so refillKeepingCursor restores it there.
    m_grid->setCursor(row, column);
    refillKeepingCursor();
    // With rowCount 5: after "X" of row 3 the cursor goes to "Y" of row 3; after "Y" of row 4 it
    // goes to "X" of row 5; after "Y" of row 5 it stays put.
    if (column == MetricsGridModel::North)
        m_grid->setCursor(row, MetricsGridModel::East);
    else if (column == MetricsGridModel::East && row < m_model->rowCount())
        m_grid->setCursor(row + 1, MetricsGridModel::North);
}

void frmMetrics::refillKeepingCursor()
{
    // refreshKoor moves the cursor, so its cell is saved and put back afterwards.
    const int row = m_grid->cursorRow();
    const int column = m_grid->cursorColumn();
    refreshKoor();
    m_grid->setCursor(row, column);
}

void frmMetrics::listItemClicked(QTreeWidgetItem* item)
{
    // A null item, or a key not among the inner contours, keeps the current keys. The grid is
    // still refilled and the plan redrawn.
    const auto contour = item ? innerContour(item->data(0, Qt::UserRole).toString()) : nullptr;
    if (contour) m_colKoord = contourKeysOf(contour);
    refreshKoor();
    if (contour) {
        // The mark is set after refreshKoor, because refreshKoor clears the previous selection's
        // mark.
        contour->setMSelected(true);
        m_selVnKontur = contour;
    }
    redraw();
}

std::shared_ptr<mVnutrKontur> frmMetrics::innerContour(const QString& key) const
{
    const auto* inner = innerContours();
    return inner ? inner->Item(key) : nullptr;
}

void frmMetrics::redraw()
{
    // The redraw hook may be unset, in which case nothing is redrawn.
    if (app().hooks.redrawPlan) app().hooks.redrawPlan();
}

// --- Opening and closing -----------------------------------------------------------------

void frmMetrics::setShown(bool shown)
{
    // Asking for the state already in force does nothing, so the place is neither stored nor
    // restored twice.
    if (shown == m_open) return;
    if (shown) {
        // Placed before it counts as open, so the default size is not stored over the kept one.
        placeWindow();
        m_open = true;
        m_sub->show();
        return;
    }
    m_open = false;
    // Closing forgets the contour's keys, but the owner and the project link stay.
    m_colKoord.reset();
    storePlace();
    m_sub->hide();
}

// The default size first; the kept place over it when forms are kept and the layout has
// one (777 stands for a missing entry and keeps the default).
void frmMetrics::placeWindow()
{
    // The normal state is set first, so the default size and the restored place apply to the
    // normal window rather than a maximized or minimized one.
    m_sub->setWindowState(Qt::WindowNoState);
    m_sub->resize(Twips::toPixels(kDefaultWidth), Twips::toPixels(kDefaultHeight));
    FormPlace::restore(kFormName, *m_sub);
}

void frmMetrics::storePlace()
{
    FormPlace::store(kFormName, *m_sub);
}
