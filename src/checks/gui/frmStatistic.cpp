/*
 * The findings window is a single MDI subwindow, tracked through s_window and
 * app().flagStatLoaded. It shows a toolbar of four checkable buttons, a list view over a
 * FindingsModel of the store, and a status bar of counts. showIn creates or raises the window;
 * listAll and refill clear the model and refill it through Fill_lstRep using the buttons' state.
 * Clicking a row opens its finding by key. The first three columns shrink when the designed widths
 * do not fit the viewport and return to their designed sizes when room comes back.
 */
#include "checks/gui/frmStatistic.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <numeric>
#include <vector>

#include "app/AppState.h"
#include "app/gui/CommandSeam.h"
#include "app/gui/FormPlace.h"
#include "app/gui/Twips.h"
#include "checks/CheckStore.h"
#include "checks/FindingOpening.h"
#include "checks/gui/FindingsModel.h"
#include "checks/gui/StatusPictures.h"
#include "platform/ui/gui/FittedColumns.h"

namespace {

const QString kFormName = QStringLiteral("frmStatistic");
const char* const kTips[] = {"Критические ошибки", "Возможные ошибки", "Рекомендации", "Сортировать"};
// Width and height used when FormPlace has no stored place for the window.
constexpr int kWindowTwips[] = {9000, 4000};
constexpr int kColumnTwips[] = {700, 1400, 2400};
// The description's share of the designed window: what the first three columns leave of
// it, less the frames and a scroll bar.
constexpr int kDescriptionTwips = 4000;
enum Column { kNumber, kObject, kName, kDescription };

QPointer<frmStatistic> s_window;

// A status-bar panel: a picture (panels 2 to 4) before its text.
QLabel* addPanel(QStatusBar& bar, int picture, int stretch)
{
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 0, 4, 0);
    // Panel 0 is given picture 0, which is falsy, so the totals panel has text only.
    if (picture) {
        auto* icon = new QLabel;
        icon->setPixmap(StatusPictures::picture(picture).pixmap(16, 16));
        row->addWidget(icon);
    }
    auto* text = new QLabel;
    row->addWidget(text, 1);
    bar.addWidget(panel, stretch);
    return text;
}

}  // namespace

frmStatistic* frmStatistic::instance()
{
    return s_window;
}

frmStatistic* frmStatistic::showIn(QMdiArea& clientArea)
{
    // The window is built once; later calls only show, activate and raise the existing subwindow.
    if (!s_window) {
        s_window = new frmStatistic;
        QMdiSubWindow* sub = clientArea.addSubWindow(s_window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // Deleted on close, so a later showIn finds s_window null and builds a new window.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(StatusPictures::picture(1));
        s_window->m_sub = sub;
        if (!FormPlace::restore(kFormName, *sub)) sub->resize(Twips::toPixels(kWindowTwips[0]), Twips::toPixels(kWindowTwips[1]));
    }
    s_window->m_sub->show();
    clientArea.setActiveSubWindow(s_window->m_sub);
    s_window->m_sub->raise();
    return s_window;
}

frmStatistic::frmStatistic()
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Результат проверки ошибок"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    buildList();
    buildStatusBar();
    layout->addWidget(m_toolbar);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_statusBar);
    app().flagStatLoaded = true;
}

// A window destroyed without being closed (with the main window) unloads too.
frmStatistic::~frmStatistic()
{
    // Only the current window clears the flag; an older window destroyed after a newer one has
    // loaded leaves the flag set.
    if (s_window == this) app().flagStatLoaded = false;
}

// Unloads at once: the window is deleted later, and a run may load a new one before.
void frmStatistic::closeEvent(QCloseEvent* event)
{
    if (m_sub) FormPlace::store(kFormName, *m_sub);
    app().flagStatLoaded = false;
    s_window = nullptr;
    QWidget::closeEvent(event);
}

void frmStatistic::buildToolbar()
{
    m_toolbar = new QToolBar;
    m_toolbar->setObjectName(QStringLiteral("Toolrep"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setIconSize(QSize(16, 16));
    // Button i shows picture i+1, so the buttons are red, yellow, green and sort, matching
    // isPressed(1) to isPressed(4).
    for (int i = 0; i < 4; ++i) {
        QAction* button = m_toolbar->addAction(StatusPictures::picture(i + 1), QString());
        button->setCheckable(true);
        button->setToolTip(QString::fromUtf8(kTips[i]));
        CommandSeam::bind(button, this, [this] { refill(); });
        m_buttons[size_t(i)] = button;
    }
}

void frmStatistic::buildList()
{
    m_list = new QTreeView;
    m_list->setObjectName(QStringLiteral("lstRep"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new FindingsModel(checkStore(), this);
    m_list->setModel(m_model);
    QHeaderView* header = m_list->header();
    header->setStretchLastSection(true);
    for (int column = 0; column < 3; ++column) header->resizeSection(column, Twips::toPixels(kColumnTwips[column]));
    connect(m_list, &QTreeView::clicked, this, &frmStatistic::openRow);
    // Resizes of the viewport reach eventFilter, which refits the columns.
    m_list->viewport()->installEventFilter(this);
}

bool frmStatistic::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize) fitColumns();
    // The base call returns false, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void frmStatistic::fitColumns()
{
    const std::vector<int> designed = {Twips::toPixels(kColumnTwips[kNumber]), Twips::toPixels(kColumnTwips[kObject]),
                                       Twips::toPixels(kColumnTwips[kName]), Twips::toPixels(kDescriptionTwips)};
    const int room = m_list->viewport()->width();
    // Example: designed widths summing to 600 pixels in a 500-pixel viewport count as narrow and
    // are fitted.
    const bool narrow = std::accumulate(designed.begin(), designed.end(), 0) > room;
    // Nothing changes while the columns fit and have never been shrunk; once they have been
    // shrunk, a wider viewport restores the designed widths.
    if (!narrow && !m_columnsFitted) return;
    const std::vector<int> widths = narrow ? fittedWidths(designed, room) : designed;
    // The description column is never resized here; it stretches as the last section.
    for (int column : {kNumber, kObject, kName}) m_list->header()->resizeSection(column, widths[std::size_t(column)]);
    m_columnsFitted = narrow;
}

// Names and descriptions can be long: they are elided rather than scrolled to, so they need
// only their headers; the number and the object word need their values too.
std::vector<int> frmStatistic::fittedWidths(const std::vector<int>& designed, int room) const
{
    const QHeaderView& header = *m_list->header();
    std::vector<int> least = FittedColumns::leastWidths(header, kName);
    for (int column : {kName, kDescription}) least.push_back(header.sectionSizeHint(column));
    // Capping each least width at its designed width keeps a wide header hint from asking for more
    // than the design.
    for (std::size_t column = 0; column < least.size(); ++column) least[column] = std::min(least[column], designed[column]);
    return FittedColumns::widths(designed, least, room);
}

void frmStatistic::buildStatusBar()
{
    m_statusBar = new QStatusBar;
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    for (int panel = 0; panel < 4; ++panel) {
        // Panel 0, the total, gets stretch 3 against 1 for each count panel; panels 1 to 3 start
        // at 0.
        m_panels[size_t(panel)] = addPanel(*m_statusBar, panel, panel == 0 ? 3 : 1);
        if (panel > 0) m_panels[size_t(panel)]->setText(QStringLiteral("0"));
    }
}

void frmStatistic::clearList()
{
    m_model->clear();
}

void frmStatistic::Fill_lstRep(bool flagRed, bool flagYellow, bool flagGreen, bool flagSort)
{
    const CheckStore& store = checkStore();
    // The three counts come from the whole store, whatever the filter; panel 0 shows only the rows
    // now listed.
    m_panels[1]->setText(QString::number(store.msgCountRed()));
    m_panels[2]->setText(QString::number(store.msgCountYellow()));
    m_panels[3]->setText(QString::number(store.msgCountGreen()));
    m_model->Fill_lstRep(flagRed, flagYellow, flagGreen, flagSort);
    m_panels[0]->setText(CheckStore::totalText(m_model->rowCount()));
    fitColumns();
}

void frmStatistic::listAll()
{
    // Buttons 1 to 3 end up checked and the sort button unchecked, matching the unfiltered,
    // unsorted fill below.
    for (int i = 0; i < 4; ++i) m_buttons[size_t(i)]->setChecked(i < 3);
    clearList();
    Fill_lstRep(true, true, true, false);
}

// Any button refills the list from the state of all four.
void frmStatistic::refill()
{
    clearList();
    Fill_lstRep(isPressed(1), isPressed(2), isPressed(3), isPressed(4));
}

void frmStatistic::openRow(const QModelIndex& index)
{
    FindingOpening::open(index.data(Qt::UserRole).toString());
}

QString frmStatistic::panelText(int panel) const
{
    // Panels and buttons are numbered from 1 here, so panel 1 is the totals text at m_panels[0];
    // numbers outside 1 to 4 give empty text or false.
    return panel >= 1 && panel <= 4 ? m_panels[size_t(panel - 1)]->text() : QString();
}

bool frmStatistic::isPressed(int button) const
{
    return button >= 1 && button <= 4 && m_buttons[size_t(button - 1)]->isChecked();
}
