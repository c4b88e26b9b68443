/*
 * Builds and lays out the main window: a toolbar, a left tool pane with the file navigator above
 * the object tree and two hand-placed splitter bars, a splitter between the attribute panel and
 * the MDI client area, and a nine-panel status bar with a clock and status icons. Pane sizes are
 * kept in twips in m_toolPaneWidth and m_navigatorHeight and turned into pixels only when controls
 * are placed. A size change runs layoutToolPane, then layoutNavigator, which places the
 * navigator's and the tree's contents, then placeSplitters. load must follow construction: it lays
 * out the window from the layout document or as on a first start, then shows it. On close the
 * layout is stored, unload lets the hooks save, and unloaded is emitted.
 */
#include "app/gui/MDIfrmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/InitShell.h"
#include "app/ProjectViews.h"
#include "app/gui/ClientAreaFit.h"
#include "app/gui/SplitterBar.h"
#include "app/gui/StatusProgress.h"
#include "app/gui/Twips.h"
#include "platform/ui/WaitProgress.h"

namespace {

// Form names under which the window's placement, the tool pane width and the navigator height are
// read from and written to the layout document.
const QString windowName = QStringLiteral("MDIfrmMain");
const QString toolPaneName = QStringLiteral("picToolsMDI");
const QString navigatorName = QStringLiteral("PicProj");
const QString attributePanelName = QStringLiteral("attributePanel");
// Section of the layout document that holds the toolbar button flags listed below.
const QString toolbarPath = QStringLiteral("//ToolBar1");
// The main toolbar's check buttons by key, with the flag that keeps each in the layout file.
const struct {
    const char* key;
    const char* flag;
} layoutButtons[] = {{"link", "Buttons23"}, {"input", "Buttons24"}, {"metric", "Buttons27"}, {"plan", "Buttons28"}};

// Designed sizes in twips; heightFor lets fonts or the style enlarge the first three, and
// iconColumnWidth is each of the file list's three narrow columns.
constexpr int titleHeight = 240;
constexpr int paneToolbarHeight = 390;
constexpr int tabStripHeight = 360;
constexpr int iconColumnWidth = 375;

// A control that would get a negative size keeps its place.
void place(QWidget* widget, int left, int top, int width, int height)
{
    if (width < 0 || height < 0) return;
    // The whole rectangle is given in twips and converted to pixels in one call.
    widget->setGeometry(Twips::toPixels(QRect(left, top, width, height)));
}

// Widget sizes are read back in twips so they can be compared with the stored twip values.
int heightTw(const QWidget* w) { return Twips::fromPixels(w->height()); }
int widthTw(const QWidget* w) { return Twips::fromPixels(w->width()); }

QLabel* paneTitle(const QString& caption, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // Without auto-fill a label paints no background, so the grey Window colour set below would
    // not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    label->setPalette(palette);
    return label;
}

// Active uses the application's highlight colour; inactive goes back to the grey that paneTitle
// sets.
void setTitleActive(QLabel* title, bool active)
{
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, active ? QApplication::palette().color(QPalette::Active, QPalette::Highlight)
                                              : QColor(128, 128, 128));
    title->setPalette(palette);
}

// Buttons show their pictures; the captions are their tooltips.
QToolBar* iconToolbar(const QString& name, int iconSize, QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setIconSize(QSize(iconSize, iconSize));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return bar;
}

// Pane toolbars use 16-pixel icons; the main toolbar uses 24.
QToolBar* paneToolbar(const QString& name, QWidget* parent)
{
    return iconToolbar(name, 16, parent);
}

// The designed height, or more when the fonts or the style need it.
int heightFor(const QWidget* widget, int designedTwips)
{
    // For example, a title designed at 240 twips whose label hints at a taller height gets the
    // hint's height.
    return std::max(Twips::toPixels(designedTwips), widget->sizeHint().height());
}

// A tree widget with no root decoration and no header, so it shows as a flat list; lstProj takes
// four columns, lstHist one.
QTreeWidget* listView(const QString& name, int columns, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setHeaderHidden(true);
    return list;
}

// Panels 5 and 8 show a picture before their text.
void addPanelIcon(QLabel* panel)
{
    // Named "icon" so setPanelIcon can find it; the 22-pixel indent keeps the text clear of an
    // icon that spans x = 3 to 19.
    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(3, 2, 16, 16);
    panel->setIndent(22);
}

// A 14-pixel transparent square holding a filled circle with a dark outline, one per status key
// below.
QPixmap statusImage(const QColor& colour)
{
    QPixmap image(14, 14);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, 12, 12);
    return image;
}

}  // namespace

MDIfrmMain::MDIfrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(windowName);
    setWindowTitle(app().caption());
    menuBar()->setObjectName(QStringLiteral("mainMenu"));
    // MainCommands finds this toolbar by the object name "Toolbar1".
    m_toolbar = iconToolbar(QStringLiteral("Toolbar1"), 24, this);
    m_toolbar->setMinimumHeight(Twips::toPixels(480));
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Creates m_toolPane, which the row receives further down, so it must run before that
    // addWidget.
    buildToolPane();
    // The attribute panel and the client area are filled by the editors and the child
    // windows; the user moves the border between them.
    m_attributeSplitter = new QSplitter(Qt::Horizontal, central);
    m_attributeSplitter->setObjectName(QStringLiteral("attributeSplitter"));
    m_attributeSplitter->setChildrenCollapsible(false);
    m_attributePanel = new QFrame(m_attributeSplitter);
    m_attributePanel->setObjectName(attributePanelName);
    static_cast<QFrame*>(m_attributePanel)->setFrameShape(QFrame::StyledPanel);
    m_clientArea = new QMdiArea(m_attributeSplitter);
    m_clientArea->setObjectName(QStringLiteral("clientArea"));
    // No child window widens the main window beyond a small screen: each is kept within
    // the area, and one the user makes larger is scrolled to.
    m_clientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_clientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new ClientAreaFit(*m_clientArea);
    m_attributeSplitter->addWidget(m_attributePanel);
    m_attributeSplitter->addWidget(m_clientArea);
    // Only the client area stretches: when the splitter widens, it takes the extra space and the
    // panel keeps its width.
    m_attributeSplitter->setStretchFactor(1, 1);
    // The splitter has no width yet, so setAttributePanelWidth sizes the split as the panel plus
    // the client area's minimum hint.
    setAttributePanelWidth(firstToolPaneWidth);
    row->addWidget(m_toolPane);
    row->addWidget(m_attributeSplitter, 1);
    setCentralWidget(central);

    buildStatusBar();
    // The progress timer is only configured here; callers start and stop it through
    // progressTimer(). The clock starts now and is shown once at once, so the time appears before
    // the first second has passed.
    m_progressTimer.setInterval(1000);
    connect(&m_progressTimer, &QTimer::timeout, this, &MDIfrmMain::showProgress);
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, &MDIfrmMain::showClock);
    m_clockTimer.start();
    showClock();

    // 4 × 4185 = 16740 twips wide by 9000 high.
    resize(Twips::toPixels(4 * firstToolPaneWidth), Twips::toPixels(9000));  // the designed size
    // The destructor clears this registration only while it still points to this window.
    app().mainWindow = this;
}

MDIfrmMain::~MDIfrmMain()
{
    // A window registered after this one is left registered.
    if (app().mainWindow == this) app().mainWindow = nullptr;
}

// The pane has no layout manager: its children are placed by hand in twips, so the event filter
// reruns layoutToolPane each time the pane is resized.
void MDIfrmMain::buildToolPane()
{
    m_toolPane = new QWidget(this);
    m_toolPane->setObjectName(toolPaneName);
    m_toolPane->setFixedWidth(Twips::toPixels(m_toolPaneWidth));
    m_toolPane->installEventFilter(this);

    m_picProj = new QWidget(m_toolPane);
    m_picProj->setObjectName(navigatorName);
    m_navigatorTitle = paneTitle(QStringLiteral(" Навигатор файлов"), QStringLiteral("mainL(1)"), m_picProj);
    m_toolProj = paneToolbar(QStringLiteral("ToolProj"), m_picProj);
    m_lstProj = listView(QStringLiteral("lstProj"), 4, m_picProj);
    m_lstProj->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstHist = listView(QStringLiteral("lstHist"), 1, m_picProj);
    m_histTab = new QTabBar(m_picProj);
    m_histTab->setObjectName(QStringLiteral("histTab"));
    m_histTab->addTab(QStringLiteral("Файлы"));
    m_histTab->addTab(QStringLiteral("История"));
    m_histTab->setTabToolTip(0, QStringLiteral("Включает отображение в режиме файлов"));
    m_histTab->setTabToolTip(1, QStringLiteral("Включает отображение в режиме истори"));
    // Both lists share one rectangle; switching tabs raises one above the other.
    connect(m_histTab, &QTabBar::currentChanged, this, &MDIfrmMain::onHistoryTab);
    m_toolBase = paneToolbar(QStringLiteral("ToolBase"), m_picProj);
    // The file list starts on top, matching the first tab.
    m_lstProj->raise();

    m_picTre = new QWidget(m_toolPane);
    m_picTre->setObjectName(QStringLiteral("PicTre"));
    m_treeTitle = paneTitle(QStringLiteral(" Навигатор участков"), QStringLiteral("mainL(2)"), m_picTre);
    m_toolTreStyle = paneToolbar(QStringLiteral("ToolTreStyle"), m_picTre);
    m_treUni = new QTreeWidget(m_picTre);
    m_treUni->setObjectName(QStringLiteral("TreUni"));
    m_treUni->setHeaderHidden(true);

    // Focus events on these three lists drive the title highlight in eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(m_lstProj), static_cast<QWidget*>(m_lstHist), static_cast<QWidget*>(m_treUni)})
        w->installEventFilter(this);

    m_splitterV = new SplitterBar(Qt::Vertical, m_toolPane);
    m_splitterV->setObjectName(QStringLiteral("imgSplitterV"));
    m_splitter = new SplitterBar(Qt::Horizontal, m_toolPane);
    m_splitter->setObjectName(QStringLiteral("imgSplitter"));
    // Each drag step resizes live: m_splitterV changes the navigator height, m_splitter the pane
    // width. Releasing either bar places both bars again.
    connect(m_splitterV, &SplitterBar::dragged, this, &MDIfrmMain::onPaneSplitterDragged);
    connect(m_splitterV, &SplitterBar::released, this, &MDIfrmMain::placeSplitters);
    connect(m_splitter, &SplitterBar::dragged, this, &MDIfrmMain::onEdgeSplitterDragged);
    connect(m_splitter, &SplitterBar::released, this, &MDIfrmMain::placeSplitters);
}

void MDIfrmMain::buildStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBarMain"));
    m_statusBar->setSizeGripEnabled(false);
    setStatusBar(m_statusBar);

    // Keys that statusUpdate passes to setPanelIcon.
    m_statusImages = {{QStringLiteral("onLine"), statusImage(QColor(0, 170, 0))},
                      {QStringLiteral("offLine"), statusImage(QColor(160, 160, 160))},
                      {QStringLiteral("onBase"), statusImage(QColor(0, 120, 215))},
                      {QStringLiteral("offBase"), statusImage(QColor(200, 0, 0))}};

    // Designed widths in millimetres; the first panel takes what the others leave.
    const struct {
        double width;
        const char* text;
        const char* tip;
    } design[statusPanelCount] = {{70.6, "", ""},
                                  {10.6, "CAPS", ""},
                                  {8.8, "NUM", ""},
                                  {8.8, "INS", ""},
                                  {6.4, "", "Статус подключения к базе"},
                                  {12.4, "", "Время"},
                                  {18.5, "", "Текущая дата"},
                                  {22.9, "Автономно", "Статус подключения к сетевой базе"},
                                  {26.5, "", ""}};
    // Panel i is named "Panel(i+1)", the name PutProgressInStatus looks up; only the first panel
    // stretches, the others keep their designed minimum.
    for (int i = 0; i < statusPanelCount; ++i) {
        auto* panel = new QLabel(QString::fromUtf8(design[i].text), m_statusBar);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setToolTip(QString::fromUtf8(design[i].tip));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(Twips::millimetresToPixels(design[i].width));
        // Indices 4 and 7 are panels 5 and 8 in statusPanel's numbering from 1.
        if (i == 4 || i == 7) addPanelIcon(panel);
        m_statusBar->addPermanentWidget(panel, i == 0 ? 1 : 0);
        m_panels[i] = panel;
    }
    // Parented to the window and hidden until load moves it into the status bar.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBarMain"));
    m_progress->setTextVisible(false);
    m_progress->hide();
}

void MDIfrmMain::load()
{
    // The panes are laid out before the loaded hook runs, and the progress bar then goes into the
    // panel of index 0, named Panel1.
    layoutToolPane();
    if (app().hooks.mainWindowLoaded) app().hooks.mainWindowLoaded(this);
    Init::PutProgressInStatus(m_progress, m_statusBar, 0);
    // Starts with arrangement item 0 through the hook that MainCommands installs.
    if (app().hooks.viewArrangeBy) app().hooks.viewArrangeBy(0);
    // All four placement values must be stored, and form saving must be enabled; if either fails,
    // the first layout is used.
    const bool stored = app().settings.flagSaveForms && app().optionsDoc.findFormProp(windowName, "Top")
                        && app().optionsDoc.findFormProp(windowName, "Left")
                        && app().optionsDoc.findFormProp(windowName, "Height")
                        && app().optionsDoc.findFormProp(windowName, "Width");
    // A layout file without the window's placement gives the first layout, not a 777-twip window.
    if (stored)
        restoreLayout();
    else
        makeFirstLayout();
    show();
}

void MDIfrmMain::restoreLayout()
{
    const WindowLayout& layout = app().optionsDoc;
    const ShellHooks& hooks = app().hooks;
    if (hooks.viewTools) {
        // Buttons23 selects pane mode 0 and Buttons24 mode 1; if both are set, viewTools(1) runs
        // last and wins.
        if (layout.ReadOptionFlag(toolbarPath, "Buttons23")) hooks.viewTools(0);
        if (layout.ReadOptionFlag(toolbarPath, "Buttons24")) hooks.viewTools(1);
    }
    const int top = layout.ReadFormProp(windowName, "Top");
    const int left = layout.ReadFormProp(windowName, "Left");
    const int height = layout.ReadFormProp(windowName, "Height");
    const int width = layout.ReadFormProp(windowName, "Width");
    const int state = layout.ReadFormProp(windowName, "WindowState");
    move(Twips::toPixels(left), Twips::toPixels(top));
    resize(Twips::toPixels(width), Twips::toPixels(height));
    // Stored states 0, 1 and 2 give normal, minimized and maximized; any other value leaves the
    // state as it is.
    if (state == 0) setWindowState(Qt::WindowNoState);
    if (state == 1) setWindowState(Qt::WindowMinimized);
    if (state == 2) setWindowState(Qt::WindowMaximized);

    // Each pane size is restored only when it is stored; otherwise the current value stays.
    if (auto w = layout.findFormProp(toolPaneName, "Width")) setToolPaneWidth(*w);
    if (auto w = layout.findFormProp(attributePanelName, "Width")) setAttributePanelWidth(*w);
    if (auto h = layout.findFormProp(navigatorName, "Height")) setNavigatorHeight(*h);
    // Runs after the sizes change, so the bars match the new pane width and navigator height.
    placeSplitters();
    if (hooks.viewToolsAdd) {
        // viewToolsAdd toggles, so it is called only for a button stored as pressed: Buttons27 for
        // the metrics editor (5), Buttons28 for the plan window (0).
        if (layout.ReadOptionFlag(toolbarPath, "Buttons27")) hooks.viewToolsAdd(5);
        if (layout.ReadOptionFlag(toolbarPath, "Buttons28")) hooks.viewToolsAdd(0);
    }
}

// The first start fills the screen: the tool pane and the attribute panel each take a
// quarter of the width, as the designed window gives them (never less than their designed
// width, which their toolbars and editors need), and the file navigator a third of the
// height above the tree. The panel keeps its width as the window changes size; the client
// area takes the difference.
void MDIfrmMain::makeFirstLayout()
{
    const ShellHooks& hooks = app().hooks;
    if (hooks.viewTools) hooks.viewTools(1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 × 768 area stands in.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    setGeometry(available);
    // For example, a screen 20000 twips wide gives max(4185, 5000) = 5000, while one 12000 twips
    // wide gives max(4185, 3000) = 4185.
    const int quarter = std::max(firstToolPaneWidth, Twips::fromPixels(available.width()) / 4);
    setToolPaneWidth(quarter);
    setAttributePanelWidth(quarter);
    // For example, a screen 12000 twips high gives max(3000, 4000) = 4000 twips for the navigator.
    setNavigatorHeight(std::max(minimumNavigatorHeight, Twips::fromPixels(available.height()) / 3));
    placeSplitters();
    setWindowState(Qt::WindowMaximized);
    // The first start turns on pane mode 1 and the plan window.
    if (hooks.viewToolsAdd) hooks.viewToolsAdd(0);
}

void MDIfrmMain::storeLayout()
{
    WindowLayout& layout = app().optionsDoc;
    // Every value is written in twips.
    layout.WriteFormProp(toolPaneName, "Width", m_toolPaneWidth);
    layout.WriteFormProp(attributePanelName, "Width", attributePanelWidth());
    layout.WriteFormProp(navigatorName, "Height", m_navigatorHeight);
    layout.WriteFormProp(windowName, "Top", Twips::fromPixels(y()));
    layout.WriteFormProp(windowName, "Left", Twips::fromPixels(x()));
    layout.WriteFormProp(windowName, "Height", heightTw(this));
    layout.WriteFormProp(windowName, "Width", widthTw(this));
    // Only maximized (2) or normal (0) is written; closeEvent does not store a minimized window at
    // all.
    layout.WriteFormProp(windowName, "WindowState", isMaximized() ? 2 : 0);
    // A button missing from the toolbar is written as not pressed.
    for (const auto& button : layoutButtons)
        layout.WriteOptionFlag(toolbarPath, button.flag, toolbarButtonPressed(button.key));
}

// Matches the action's object name, such as "link", and returns false when no action matches.
bool MDIfrmMain::toolbarButtonPressed(const QString& key) const
{
    for (const QAction* action : m_toolbar->actions())
        if (action->objectName() == key) return action->isChecked();
    return false;
}

void MDIfrmMain::closeEvent(QCloseEvent* event)
{
    // Long work repaints the windows as it runs; the program does not end under it.
    if (WaitProgress::running()) {
        event->ignore();
        return;
    }
    // A minimized window's placement is not stored, so the layout document keeps the previous one.
    if (!isMinimized() && app().settings.flagSaveForms) storeLayout();
    // unload returns false when the user cancels a save; ignoring the event keeps the window open.
    if (!unload()) {
        event->ignore();
        return;
    }
    event->accept();
    // Emitted only once the close is accepted.
    emit unloaded();
}

// Every modified project is saved or discarded first; a Cancel keeps the program open.
bool MDIfrmMain::unload()
{
    // Cleared before saveAll, so a Cancel raised inside it is seen on the next check.
    app().flagExitCancel = false;
    // The object on show in the attribute panel is written back before the question.
    ProjectViews::writeBack();
    if (app().hooks.saveAll) app().hooks.saveAll();
    if (app().flagExitCancel) return false;
    if (app().hooks.releaseCurrentProject) app().hooks.releaseCurrentProject();
    // Settings are written only after the current project is released.
    Init::SaveSettings();
    return true;
}

void MDIfrmMain::statusUpdate()
{
    // Panel 8 shows the network state in text and icon; panel 5 shows whether the base exists, by
    // icon only.
    statusPanel(8)->setText(app().flagOnline ? QStringLiteral("В сети") : QStringLiteral("Автономно"));
    setPanelIcon(8, app().flagOnline ? QStringLiteral("onLine") : QStringLiteral("offLine"));
    setPanelIcon(5, app().flagBaseExists ? QStringLiteral("onBase") : QStringLiteral("offBase"));
}

void MDIfrmMain::setPanelIcon(int number, const QString& key)
{
    QLabel* panel = statusPanel(number);
    // The key is kept as a property so statusIcon can report it; QMap::value gives an empty pixmap
    // for an unknown key. A panel with no icon child gets only the property.
    panel->setProperty("icon", key);
    if (auto* icon = panel->findChild<QLabel*>(QStringLiteral("icon"))) icon->setPixmap(m_statusImages.value(key));
}

QString MDIfrmMain::statusIcon(int number) const
{
    return statusPanel(number)->property("icon").toString();
}

void MDIfrmMain::setWorkingControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_lstProj, m_treUni, m_toolProj, m_toolTreStyle})
        w->setEnabled(enabled);
}

void MDIfrmMain::showProgress()
{
    const int value = app().progressValue;
    // A value outside the bar's range leaves the bar as it is.
    if (value >= m_progress->minimum() && value <= m_progress->maximum()) m_progress->setValue(value);
}

void MDIfrmMain::showClock()
{
    const QDateTime now = app().now();
    // Panel 6 shows the time and panel 7 the date.
    statusPanel(6)->setText(now.toString(QStringLiteral("HH:mm")));
    statusPanel(7)->setText(now.toString(QStringLiteral("dd.MM.yyyy")));
}

void MDIfrmMain::setToolPaneWidth(int twips)
{
    m_toolPaneWidth = twips;
    // A fixed width stops the row layout from changing the pane; the resize that follows also
    // reaches the event filter.
    m_toolPane->setFixedWidth(Twips::toPixels(twips));
    layoutToolPane();
}

int MDIfrmMain::attributePanelWidth() const
{
    // The splitter's first size is the panel's; value(0) gives 0 when there are no sizes.
    return Twips::fromPixels(m_attributeSplitter->sizes().value(0));
}

// The client area keeps what the panel leaves; before the window is laid out, the sizes
// only give the split.
void MDIfrmMain::setAttributePanelWidth(int twips)
{
    const int panel = Twips::toPixels(twips);
    // Before layout the splitter is 0 wide, so whole becomes the panel plus the client area's
    // minimum hint, and the client area gets exactly that hint.
    const int whole = std::max(m_attributeSplitter->width(), panel + m_clientArea->minimumSizeHint().width());
    m_attributeSplitter->setSizes({panel, whole - panel});
}

void MDIfrmMain::setNavigatorHeight(int twips)
{
    m_navigatorHeight = twips;
    layoutNavigator();
}

void MDIfrmMain::layoutToolPane()
{
    const int innerWidth = m_toolPaneWidth;
    // The navigator stops 90 twips short of the pane's right edge, where the edge bar stands.
    place(m_picProj, 0, 0, innerWidth - 90, m_navigatorHeight);
    layoutNavigator();
    placeSplitters();
}

void MDIfrmMain::placeSplitters()
{
    const int innerWidth = m_toolPaneWidth;
    const int innerHeight = heightTw(m_toolPane);
    // The edge bar starts 10 twips above the pane and is 10 taller, so it covers the top edge; it
    // is 120 twips thick.
    place(m_splitter, innerWidth - 90, -10, splitterThickness, innerHeight + 10);
    // The pane bar lies directly under the navigator, across the same width.
    place(m_splitterV, 0, m_navigatorHeight, innerWidth - 90, splitterThickness);
    // Raised so they are drawn over the panes they overlap.
    m_splitter->raise();
    m_splitterV->raise();
}

void MDIfrmMain::layoutNavigator()
{
    const int height = m_navigatorHeight;
    place(m_picProj, 0, 0, m_toolPaneWidth - 90, height);
    layoutNavigatorContents();
    const int innerHeight = heightTw(m_toolPane);
    // The tree starts under the pane bar and stops 40 twips short, so the edge bar is drawn over
    // it. For example, with a pane 12000 twips high and a navigator of 4500, the tree gets top
    // 4620 and height 7380; a negative height makes place skip it.
    place(m_picTre, 0, height + splitterThickness, m_toolPaneWidth - 40, innerHeight - height - splitterThickness);
    layoutTreePane();
}

// The title, the toolbar and the list from the top; along the bottom the tab strip with the
// base toolbar at its right end. The list ends where the strip begins and the tabs end where
// the base toolbar begins, so no caption is drawn over another at any size.
void MDIfrmMain::layoutNavigatorContents()
{
    const int width = m_picProj->width();
    const int titleH = heightFor(m_navigatorTitle, titleHeight);
    const int toolbarH = heightFor(m_toolProj, paneToolbarHeight);
    // The strip is as tall as either the tabs or the base toolbar needs.
    const int stripH = std::max(heightFor(m_histTab, tabStripHeight), m_toolBase->sizeHint().height());
    // The base toolbar gets its hinted width, but never more than half the navigator.
    const int baseWidth = std::min(m_toolBase->sizeHint().width(), width / 2);
    const int listTop = titleH + toolbarH;
    // A navigator too short for everything pushes the strip down to listTop, which leaves the
    // lists 0 high instead of a negative height.
    const int stripTop = std::max(listTop, m_picProj->height() - stripH);
    m_navigatorTitle->setGeometry(0, 0, width, titleH);
    m_toolProj->setGeometry(0, titleH, width, toolbarH);
    for (QWidget* list : {static_cast<QWidget*>(m_lstProj), static_cast<QWidget*>(m_lstHist)})
        list->setGeometry(0, listTop, width, stripTop - listTop);
    m_histTab->setGeometry(0, stripTop, width - baseWidth, stripH);
    m_toolBase->setGeometry(width - baseWidth, stripTop, baseWidth, stripH);
    // Column 0 takes what the three icon columns (3 × 375 = 1125) and a 360-twip margin leave; for
    // example, a 4095-twip navigator gives 4095 − 1125 − 360 = 2610, and a negative result becomes
    // 0.
    m_lstProj->setColumnWidth(0, Twips::toPixels(std::max(0, widthTw(m_picProj) - 3 * iconColumnWidth - 90 - 270)));
    for (int column = 1; column < 4; ++column) m_lstProj->setColumnWidth(column, Twips::toPixels(iconColumnWidth));
}

void MDIfrmMain::layoutTreePane()
{
    const int width = m_picTre->width();
    const int titleH = heightFor(m_treeTitle, titleHeight);
    const int toolbarH = heightFor(m_toolTreStyle, paneToolbarHeight);
    m_treeTitle->setGeometry(0, 0, width, titleH);
    m_toolTreStyle->setGeometry(0, titleH, width, toolbarH);
    const int treeTop = titleH + toolbarH;
    // Width and height are clamped at 0; the tree stops 50 twips short of the pane's right edge.
    m_treUni->setGeometry(0, treeTop, std::max(0, width - Twips::toPixels(50)), std::max(0, m_picTre->height() - treeTop));
}

void MDIfrmMain::onPaneSplitterDragged(int step)
{
    // The tree must also keep at least 3000 twips. For example, in a 9000-twip pane a navigator of
    // 4500 dragged by +2000 would leave 2500, so the height stays at 4500: the drag is refused,
    // not limited to 6000.
    int height = std::max(minimumNavigatorHeight, m_navigatorHeight + step);
    if (heightTw(m_toolPane) - height < minimumNavigatorHeight) height = m_navigatorHeight;
    setNavigatorHeight(height);
}

void MDIfrmMain::onEdgeSplitterDragged(int step)
{
    // The width never goes below 3300 twips; no upper limit applies here.
    setToolPaneWidth(std::max(minimumToolPaneWidth, m_toolPaneWidth + step));
}

void MDIfrmMain::onHistoryTab(int index)
{
    // Tab indices other than 0 and 1 change nothing.
    if (index == 0) {
        m_lstHist->lower();
        m_lstProj->raise();
    } else if (index == 1) {
        m_lstProj->lower();
        m_lstHist->raise();
    }
}

bool MDIfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes re-lay out the pane, and focus changes highlight the matching title; every event
    // still goes on to the base class.
    if (watched == m_toolPane && event->type() == QEvent::Resize) layoutToolPane();
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (focusIn || event->type() == QEvent::FocusOut) {
        if (watched == m_lstProj || watched == m_lstHist) setTitleActive(m_navigatorTitle, focusIn);
        if (watched == m_treUni) setTitleActive(m_treeTitle, focusIn);
    }
    return QMainWindow::eventFilter(watched, event);
}
