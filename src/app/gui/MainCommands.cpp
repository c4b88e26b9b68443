/*
 * Connects the main window's menus and toolbars to commands through m_binder, and publishes
 * viewTools, viewToolsAdd and viewArrangeBy as application hooks, which MDIfrmMain's load and
 * restoreLayout call; the destructor clears them. Handlers for the plan and metrics windows and
 * for tree arrangement are bound only when setToolWindow and setTreeRefresh supply their
 * callbacks. An UpdateChecker runs the automatic update checks and shows a wait form between its
 * waitStarted and waitFinished signals. The window's toolbars must already exist, since they are
 * found by object name.
 */
#include "app/gui/MainCommands.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <QTreeWidget>

#include "app/AppState.h"
#include "app/PoolCommands.h"
#include "app/UpdateChecker.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/frmAbout.h"
#include "app/gui/frmMess.h"
#include "app/gui/frmOptions.h"

namespace {
const QString MainToolbar = QStringLiteral("Toolbar1");
const QString TreeToolbar = QStringLiteral("ToolTreStyle");
// Button positions on the main toolbar, the same numbers as the layout flags Buttons23, 24, 27 and
// 28 that MDIfrmMain stores.
constexpr int LinkButton = 23;
constexpr int InputButton = 24;
constexpr int MetricButton = 27;
constexpr int PlanButton = 28;
// Indices into m_toolWindows and items of the mnuViewToolsAdd menu.
constexpr int PlanWindow = 0;
constexpr int MetricsEditor = 5;

// Arrangement item index to the tree's arrangement number.
constexpr int TreeModeOfItem[] = {0, 4, 1, 2, 3};

// The update server; a key of the settings section, read once at start.
QString updateHost()
{
    QSettings& store = app().settingsBackend();
    return store.value(QStringLiteral("Startup/UpdateHost")).toString();
}

int toolButtonOf(int index)
{
    // Any index other than the plan window maps to the metric button.
    return index == PlanWindow ? PlanButton : MetricButton;
}
}  // namespace

MainCommands::MainCommands(MDIfrmMain& window)
    : QObject(&window)
    , m_window(window)
    , m_updates(new UpdateChecker(updateHost(), this))
{
    QHash<QString, QToolBar*> toolbars;
    // A toolbar that is not found is left out of the map given to the binder.
    for (const char* name : {"Toolbar1", "ToolProj", "ToolBase", "ToolTreStyle"}) {
        const QString objectName = QString::fromUtf8(name);
        if (auto* bar = window.findChild<QToolBar*>(objectName)) toolbars.insert(objectName, bar);
    }
    m_binder.build(window.menuBar(), toolbars);
    registerOwnCommands();

    ShellHooks& hooks = app().hooks;
    // The hooks capture this object; the destructor resets them, so they never call into a
    // destroyed object.
    hooks.viewTools = [this](int index) { viewTools(index); };
    hooks.viewToolsAdd = [this](int index) { viewToolsAdd(index); };
    hooks.viewArrangeBy = [this](int index) { viewArrangeBy(index); };

    connect(m_updates, &UpdateChecker::waitStarted, this, [this](const QString& line1, const QString& line2) {
        m_wait = new frmMess(&m_window);
        // Closing the form deletes it; waitFinished then clears m_wait.
        m_wait->setAttribute(Qt::WA_DeleteOnClose);
        m_wait->Label1->setText(line1);
        m_wait->Label2->setText(line2);
        m_wait->show();
    });
    connect(m_updates, &UpdateChecker::waitFinished, this, [this] {
        if (m_wait) m_wait->close();
        m_wait = nullptr;
    });
    // The setting is passed as a function, not as a value read now.
    m_updates->startAutoCheck([] { return app().settings.autoUpdate; });
}

MainCommands::~MainCommands()
{
    ShellHooks& hooks = app().hooks;
    hooks.viewTools = nullptr;
    hooks.viewToolsAdd = nullptr;
    hooks.viewArrangeBy = nullptr;
}

void MainCommands::registerOwnCommands()
{
    m_binder.setHandler(QStringLiteral("mnuOption"), [this](int) { showOptions(); });
    m_binder.setHandler(QStringLiteral("mnuUpdate"), [this](int) { m_updates->CheckUpdate(); });
    m_binder.setHandler(QStringLiteral("mnuHelpAbout"), [this](int) { showAbout(); });
    m_binder.setHandler(QStringLiteral("mnuViewTools"), [this](int index) { viewTools(index); });
    // The link and input buttons select pane modes 0 and 1.
    m_binder.setHandler(QStringLiteral("Toolbar1.link"), [this](int) { toolbarModeButton(LinkButton, 0); });
    m_binder.setHandler(QStringLiteral("Toolbar1.input"), [this](int) { toolbarModeButton(InputButton, 1); });
    m_binder.setHandler(QStringLiteral("mnuKor"), [](int) { PoolCommands::KorrAll(); });
    m_binder.setHandler(QStringLiteral("mnuGarbage"), [](int) { PoolCommands::Garbage(); });
    if (auto* tree = m_window.findChild<QTreeWidget*>(QStringLiteral("TreUni"))) {
        m_binder.setHandler(QStringLiteral("ToolTreStyle.expand"), [tree](int) { tree->expandAll(); });
        m_binder.setHandler(QStringLiteral("ToolTreStyle.collaps"), [tree](int) {
            tree->collapseAll();
            // The quarter node stands on top of every arrangement.
            if (tree->topLevelItemCount() > 0) tree->topLevelItem(0)->setExpanded(true);
        });
    }
}

void MainCommands::setToolWindow(int index, std::function<void(bool shown)> show)
{
    // Only the plan window and the metrics editor are accepted; any other index is ignored.
    if (index != PlanWindow && index != MetricsEditor) return;
    m_toolWindows[index] = std::move(show);
    m_binder.setHandler(QStringLiteral("mnuViewToolsAdd"), [this](int i) { viewToolsAdd(i); });
    const QString button = index == PlanWindow ? QStringLiteral("Toolbar1.plan") : QStringLiteral("Toolbar1.metric");
    m_binder.setHandler(button, [this, index](int) { viewToolsAdd(index); });
    // One handler serves both toggles; the one whose window does not exist yet stays off.
    for (int i : {PlanWindow, MetricsEditor})
        m_binder.action(QStringLiteral("mnuViewToolsAdd"), i)->setEnabled(bool(m_toolWindows[i]));
}

void MainCommands::setTreeRefresh(std::function<void()> refresh)
{
    m_treeRefresh = std::move(refresh);
    m_binder.setHandler(QStringLiteral("mnuViewArrangeBy"), [this](int index) { viewArrangeBy(index); });
    // The tree toolbar's arrange buttons also set their own pressed state before arranging.
    m_binder.setHandler(QStringLiteral("ToolTreStyle.arrange"), [this](int index) { arrangeFromTreeToolbar(index); });
}

void MainCommands::viewTools(int index)
{
    // The operations called may let events through; a second start meanwhile returns.
    if (m_paneModeBusy) return;
    m_paneModeBusy = true;
    const QString items = QStringLiteral("mnuViewTools");
    // Item 2 is left as it is; an index other than 0 or 1 only clears these items and disables
    // replication.
    for (int i : {0, 1, 3, 4})
        if (QAction* item = m_binder.action(items, i)) item->setChecked(false);
    QAction* replicate = m_binder.action(QStringLiteral("mnuDublCurRecord"));
    // Replication is enabled again only in mode 1, and only when a handler for it exists.
    replicate->setEnabled(false);

    const bool links = index == 0;
    if (index == 0 || index == 1) {
        m_binder.action(items, index)->setChecked(true);
        m_window.toolPane()->show();
        if (links && m_panes.navigators) m_panes.navigators(true);
        if (links && m_panes.writeBack) m_panes.writeBack();
        // Without a pane callback, the attribute panel itself is shown in mode 1 and hidden in
        // mode 0.
        if (m_panes.attributePane)
            m_panes.attributePane(!links);
        else
            m_window.attributePanel()->setVisible(!links);
        if (!links && m_panes.navigators) m_panes.navigators(false);
        if (!links) replicate->setEnabled(m_binder.hasHandler(QStringLiteral("mnuDublCurRecord")));
        m_binder.setPressed(MainToolbar, LinkButton, links);
        m_binder.setPressed(MainToolbar, InputButton, !links);
    }
    m_paneModeBusy = false;
}

void MainCommands::toolbarModeButton(int position, int mode)
{
    // The click has already reversed the button: released means the mode was on already.
    if (m_binder.isPressed(MainToolbar, position))
        viewTools(mode);
    else
        m_binder.setPressed(MainToolbar, position, true);
}

void MainCommands::viewToolsAdd(int index)
{
    if (index < 0 || index >= int(m_toolWindows.size()) || !m_toolWindows[index]) return;
    QAction* item = m_binder.action(QStringLiteral("mnuViewToolsAdd"), index);
    // Toggles from the menu item's current check, so the menu, the toolbar button and the window
    // stay in step.
    const bool shown = !item->isChecked();
    item->setChecked(shown);
    m_toolWindows[index](shown);
    if (index == MetricsEditor) app().flagMetrVisible = shown;
    m_binder.setPressed(MainToolbar, toolButtonOf(index), shown);
}

void MainCommands::viewArrangeBy(int index)
{
    // Only items 0 to 4 exist; other indices are ignored.
    if (index < 0 || index > 4) return;
    const QString items = QStringLiteral("mnuViewArrangeBy");
    for (int i = 0; i < 5; ++i) m_binder.action(items, i)->setChecked(i == index);
    app().treeMode = qint16(TreeModeOfItem[index]);
    // Drag and drop into the tree is allowed only in arrangement 0.
    if (auto* tree = m_window.findChild<QTreeWidget*>(QStringLiteral("TreUni"))) tree->setAcceptDrops(index == 0);
    if (m_treeRefresh) m_treeRefresh();
}

void MainCommands::arrangeFromTreeToolbar(int index)
{
    // Buttons "uch", "doc", "pep" stand for the arrangements by parcels, documents, owners.
    const int pressed = index == 4 ? 1 : index == 0 ? 2 : 3;
    for (int position = 1; position <= 3; ++position) m_binder.setPressed(TreeToolbar, position, position == pressed);
    viewArrangeBy(index);
}

void MainCommands::showOptions()
{
    // Shown modally; the dialog is destroyed when this function returns.
    frmOptions dialog(&m_window);
    dialog.exec();
}

void MainCommands::showAbout()
{
    frmAbout about(&m_window);
    about.exec();
}
