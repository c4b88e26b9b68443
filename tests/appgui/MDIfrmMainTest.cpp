/*
 * Tests the main window MDIfrmMain: its status bar panels, its first and kept layouts, the two
 * splitter bars, the progress bar, the busy state and closing. Before each test the fixture loads
 * the options XML and replaces the view hooks with lambdas that record calls such as "tools 1", so
 * a test can check which pane, tool window and arrangement loading picked. Sizes are checked in
 * twips and converted through Twips; where a value has passed through pixels, it is compared
 * within one pixel's worth of twips. Layouts are written when the window closes and are read back
 * through WindowLayout or Init::LoadOptionsXml.
 */
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/InitShell.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "app/gui/SplitterBar.h"
#include "app/gui/Twips.h"
#include "platform/ui/WaitProgress.h"
#include "shell/gui/InitMain.h"
#include "support/EventWait.h"
#include "support/FreshApp.h"
#include "support/RecordingDesktop.h"

namespace {

class MainWindowTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().setSettingsBackend(
            std::make_unique<QSettings>(userFolder.filePath("settings.ini"), QSettings::IniFormat));
        ASSERT_TRUE(Init::LoadOptionsXml());  // seeded from the copy beside the program
        // Each view hook records its index, so a test can tell which tool pane, tool window and
        // tree arrangement load chose.
        app().hooks.viewTools = [this](int i) { calls << QString("tools %1").arg(i); };
        app().hooks.viewToolsAdd = [this](int i) { calls << QString("add %1").arg(i); };
        app().hooks.viewArrangeBy = [this](int i) { calls << QString("arrange %1").arg(i); };
        app().hooks.quarterEditorHeight = [] { return 6000; };
    }

    // load reads the layout and calls the view hooks, so calls is filled by the time this returns.
    std::unique_ptr<MDIfrmMain> loadWindow()
    {
        auto window = std::make_unique<MDIfrmMain>();
        window->load();
        return window;
    }

    // Sends press, move and release straight to the bar, in that order, using points in the bar's
    // own coordinates. The bar only acts while the left button is held, so the press must come
    // first.
    static void drag(SplitterBar* bar, QPoint from, QPoint to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, bar->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        QCoreApplication::sendEvent(bar, &move);
        QCoreApplication::sendEvent(bar, &release);
    }

    // A bare window has no layout buttons, so four checkable actions are added. Their checked
    // states are stored as ToolBar1 flags: link as Buttons23, input as 24, metric as 27 and plan
    // as 28.
    static void addLayoutButtons(MDIfrmMain& window)
    {
        for (const char* key : {"link", "input", "metric", "plan"}) {
            QAction* action = window.toolbar()->addAction(key);
            action->setObjectName(key);
            action->setCheckable(true);
        }
    }
    // Finds the action by the object name set in addLayoutButtons, and gives null if those buttons
    // were never added.
    static QAction* button(MDIfrmMain& window, const char* key)
    {
        return window.toolbar()->findChild<QAction*>(key);
    }

    QStringList calls;
};

TEST_F(MainWindowTest, StatusBarHasNinePanels)
{
    auto window = loadWindow();
    const struct {
        int panel;
        const char* text;
        const char* tip;
    } panels[] = {{2, "CAPS", ""},
                  {3, "NUM", ""},
                  {4, "INS", ""},
                  {5, "", "Статус подключения к базе"},
                  {6, "10:20", "Время"},
                  {7, "05.03.2024", "Текущая дата"},
                  {8, "Автономно", "Статус подключения к сетевой базе"},
                  {9, "", ""}};
    // Panel 1 is not checked here because it holds the progress bar rather than text.
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panel);
        EXPECT_EQ(window->statusPanel(p.panel)->text(), QString::fromUtf8(p.text));
        EXPECT_EQ(window->statusPanel(p.panel)->toolTip(), QString::fromUtf8(p.tip));
    }
    // The pattern matches Panel followed by a single digit, so it counts exactly the labels Panel1
    // to Panel9.
    EXPECT_EQ(window->statusBarMain()->findChildren<QLabel*>(QRegularExpression("^Panel\\d$")).size(), 9);
}

TEST_F(MainWindowTest, StatusUpdateShowsBaseAndNetworkState)
{
    auto window = loadWindow();
    window->statusUpdate();
    EXPECT_EQ(window->statusPanel(8)->text(), "Автономно");
    EXPECT_EQ(window->statusIcon(8), "offLine");
    EXPECT_EQ(window->statusIcon(5), "offBase");
    // statusUpdate reads both flags afresh, so the panels change only on the next call.
    app().flagOnline = true;
    app().flagBaseExists = true;
    window->statusUpdate();
    EXPECT_EQ(window->statusPanel(8)->text(), "В сети");
    EXPECT_EQ(window->statusIcon(8), "onLine");
    EXPECT_EQ(window->statusIcon(5), "onBase");
}

// Without a kept layout the window fills the screen and the tool pane takes a quarter of
// its width (at least its designed width), the file navigator a third of its height.
TEST_F(MainWindowTest, FirstLayoutFillsTheAvailableScreen)
{
    app().settings.flagSaveForms = false;
    auto window = loadWindow();
    // Events are processed so that maximising and the layout it triggers are in place before any
    // size is read.
    QCoreApplication::processEvents();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(window->frameGeometry().contains(available)) << window->frameGeometry().width() << "x"
                                                              << window->frameGeometry().height();
    // For example, if the screen is 1920 pixels wide and a pixel is 15 twips, 28800 / 4 = 7200 is
    // above 4185 and wins; on a narrow screen the 4185 minimum is used.
    EXPECT_EQ(window->toolPaneWidth(), std::max(4185, Twips::fromPixels(available.width()) / 4));
    EXPECT_NEAR(window->attributePanelWidth(), std::max(4185, Twips::fromPixels(available.width()) / 4), Twips::perPixel());
    EXPECT_EQ(window->navigatorHeight(), std::max(3000, Twips::fromPixels(available.height()) / 3));
    // With no kept layout, load asks for arrangement 0, tool pane 1 and tool window 0.
    EXPECT_EQ(calls, QStringList({"arrange 0", "tools 1", "add 0"}));
}

// A layout file without the main window's placement must not give a 777-twip window.
TEST_F(MainWindowTest, KeptLayoutWithoutPlacementGivesTheFirstLayout)
{
    const QString path = userFolder.filePath("broken-layout.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Options><Form><Name>frmPlan</Name><Top>5</Top></Form></Options>");
    file.close();
    // The layout is loaded straight into the application's options document, which loadWindow
    // reads.
    ASSERT_TRUE(app().optionsDoc.LoadOptionsXml(path, QString()));
    app().settings.flagSaveForms = true;
    auto window = loadWindow();
    EXPECT_TRUE(window->isMaximized());
}

TEST_F(MainWindowTest, LayoutRoundTripsThroughTheFile)
{
    app().settings.flagSaveForms = true;
    {
        auto window = loadWindow();
        addLayoutButtons(*window);
        button(*window, "link")->setChecked(true);
        button(*window, "metric")->setChecked(true);
        // Position and size are given as twips converted to pixels, so the stored Left, Top, Width
        // and Height should come back as the same twip values.
        window->move(Twips::toPixels(1500), Twips::toPixels(900));
        window->resize(Twips::toPixels(15000), Twips::toPixels(10500));
        window->setToolPaneWidth(5100);
        window->setNavigatorHeight(3600);
        EXPECT_TRUE(window->close());
    }
    // A separate WindowLayout rereads the file, so the check rests on what was written to disk and
    // not on the document in memory.
    WindowLayout reread;
    ASSERT_TRUE(reread.LoadOptionsXml(app().optionsFile(), QString()));
    EXPECT_EQ(reread.ReadFormProp("MDIfrmMain", "Left"), 1500);
    EXPECT_EQ(reread.ReadFormProp("MDIfrmMain", "Top"), 900);
    EXPECT_EQ(reread.ReadFormProp("MDIfrmMain", "Width"), 15000);
    EXPECT_EQ(reread.ReadFormProp("MDIfrmMain", "Height"), 10500);
    EXPECT_EQ(reread.ReadFormProp("MDIfrmMain", "WindowState"), 0);
    EXPECT_EQ(reread.ReadFormProp("picToolsMDI", "Width"), 5100);
    EXPECT_EQ(reread.ReadFormProp("PicProj", "Height"), 3600);
    EXPECT_TRUE(reread.ReadOptionFlag("//ToolBar1", "Buttons23"));
    EXPECT_FALSE(reread.ReadOptionFlag("//ToolBar1", "Buttons24"));
    EXPECT_TRUE(reread.ReadOptionFlag("//ToolBar1", "Buttons27"));
    EXPECT_FALSE(reread.ReadOptionFlag("//ToolBar1", "Buttons28"));

    calls.clear();
    // Options are reloaded before the second window is built, so that window takes the layout just
    // stored.
    ASSERT_TRUE(Init::LoadOptionsXml());
    auto window = loadWindow();
    EXPECT_EQ(window->pos(), QPoint(Twips::toPixels(1500), Twips::toPixels(900)));
    EXPECT_EQ(window->size(), QSize(Twips::toPixels(15000), Twips::toPixels(10500)));
    EXPECT_EQ(window->toolPaneWidth(), 5100);
    EXPECT_EQ(window->navigatorHeight(), 3600);
    // tools 0 follows the pressed link button, and add 5 follows the pressed metric button.
    EXPECT_EQ(calls, QStringList({"arrange 0", "tools 0", "add 5"}));
}

// The attribute panel keeps the width it was given as the window grows, and from one
// start to the next; the client area takes the difference.
TEST_F(MainWindowTest, TheAttributePanelKeepsItsWidth)
{
    app().settings.flagSaveForms = true;
    {
        auto window = loadWindow();
        // showNormal takes the window out of its maximised first layout so that resize has an
        // effect.
        window->showNormal();
        window->resize(Twips::toPixels(20000), Twips::toPixels(10000));
        QCoreApplication::processEvents();
        window->setAttributePanelWidth(6000);
        // The window grows by 8000 twips; all of it goes to the client area and the panel stays at
        // 6000.
        window->resize(Twips::toPixels(28000), Twips::toPixels(10000));
        QCoreApplication::processEvents();
        EXPECT_NEAR(window->attributePanelWidth(), 6000, Twips::perPixel());
        EXPECT_TRUE(window->close());
    }
    ASSERT_TRUE(Init::LoadOptionsXml());
    auto window = loadWindow();
    QCoreApplication::processEvents();
    EXPECT_NEAR(window->attributePanelWidth(), 6000, Twips::perPixel());
}

TEST_F(MainWindowTest, MinimisedOrWithoutLayoutKeepingNothingIsStored)
{
    // Nothing from this window reaches the options document in either pass: minimised with layout
    // keeping on, or normal with it off. The pane width stays 4185 and the plan flag stays set,
    // despite the changes made before closing.
    for (const bool minimised : {true, false}) {
        SCOPED_TRACE(minimised);
        // Options are reloaded in every pass, so the second pass does not see anything the first
        // pass wrote.
        ASSERT_TRUE(Init::LoadOptionsXml());
        app().settings.flagSaveForms = true;
        auto window = loadWindow();
        app().settings.flagSaveForms = minimised;  // kept layout, but the window is minimised
        addLayoutButtons(*window);
        button(*window, "plan")->setChecked(false);
        window->setToolPaneWidth(6000);
        if (minimised) window->showMinimized();
        EXPECT_TRUE(window->close());
        EXPECT_EQ(app().optionsDoc.ReadFormProp("picToolsMDI", "Width"), 4185);
        EXPECT_TRUE(app().optionsDoc.ReadOptionFlag("//ToolBar1", "Buttons28"));
    }
}

// Cancel on the save question keeps the program open and writes no settings.
TEST_F(MainWindowTest, CancelOnTheSaveQuestionKeepsTheWindowOpen)
{
    // The hook asks the save question through Init::AskUser and sets flagExitCancel when the
    // answer is 2. The Cancel answer scripted below is expected to produce that.
    app().hooks.saveAll = [] {
        Init::AskUser("Сохранить изменения ?\r\n/data/kv.in4", 1);
        app().flagExitCancel = app().msgAnswer == 2;
    };
    bool released = false;
    app().hooks.releaseCurrentProject = [&] { released = true; };
    auto window = loadWindow();
    prompts.answer(Prompts::Answer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(released);
    // okrCoord is written only when a close completes, so its absence shows that no settings were
    // stored.
    EXPECT_FALSE(app().settingsBackend().contains("Startup/okrCoord"));

    // With No, the close goes on without saving: the project is released, and the settings and the
    // options file are written.
    prompts.answer(Prompts::Answer::No);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(released);
    EXPECT_TRUE(app().settingsBackend().contains("Startup/okrCoord"));
    EXPECT_TRUE(QFile::exists(app().optionsFile()));
}

TEST_F(MainWindowTest, PaneSplitterKeepsBothPanesAtLeast3000High)
{
    auto window = loadWindow();
    window->resize(Twips::toPixels(16740), Twips::toPixels(12000));
    QCoreApplication::processEvents();
    const int paneHeight = Twips::fromPixels(window->toolPane()->height());
    // The window is made tall enough that the pane exceeds 7000 twips, which leaves room for two
    // 3000-twip panes and the drags below.
    ASSERT_GT(paneHeight, 7000);
    SplitterBar* bar = window->paneSplitter();

    window->setNavigatorHeight(4500);
    // Dragging up 2000 from 4500 would give 2500, below the 3000 minimum, so the navigator stops
    // at 3000.
    drag(bar, {10, 4}, {10, 4 - Twips::toPixels(2000)});
    EXPECT_EQ(window->navigatorHeight(), 3000);

    window->setNavigatorHeight(4500);
    // This drag would leave only 2000 twips below the bar. The lower pane is kept at 3000 or more,
    // and the navigator ends at 4500.
    drag(bar, {10, 4}, {10, 4 + Twips::toPixels(paneHeight - 4500 - 2000)});
    EXPECT_EQ(window->navigatorHeight(), 4500);

    // A 600-twip drag down from 4500 stays within both limits and lands at 5100; the bar itself
    // moves to that height in pixels.
    drag(bar, {10, 4}, {10, 4 + Twips::toPixels(600)});
    EXPECT_EQ(window->navigatorHeight(), 5100);
    EXPECT_EQ(bar->y(), Twips::toPixels(5100));
}

// The title, the toolbar, the list, the tab strip and the base toolbar of the file navigator
// each keep their own place, from the smallest navigator the splitters allow to a large one.
TEST_F(MainWindowTest, FileNavigatorPartsNeverOverlap)
{
    auto window = std::make_unique<MDIfrmMain>();
    new MainCommands(*window);  // the toolbars get their buttons
    window->load();
    window->showNormal();
    window->resize(2400, 1600);
    QCoreApplication::processEvents();
    const QWidget* pane = window->findChild<QWidget*>("PicProj");
    // Sizes run from the smallest the splitters allow (3300 wide, 3000 high) to a large pane.
    for (const auto& [width, height] : {std::pair{3300, 3000}, {4185, 4500}, {12000, 9000}}) {
        SCOPED_TRACE(QString("%1 x %2").arg(width).arg(height).toStdString());
        window->setToolPaneWidth(width);
        window->setNavigatorHeight(height);
        std::vector<QWidget*> parts;
        for (const char* name : {"mainL(1)", "ToolProj", "lstProj", "histTab", "ToolBase"})
            parts.push_back(window->findChild<QWidget*>(name));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_FALSE(parts[i]->geometry().isEmpty()) << parts[i]->objectName().toStdString();
            // Every part must lie inside the pane, and no two parts may intersect.
            EXPECT_TRUE(pane->rect().contains(parts[i]->geometry())) << parts[i]->objectName().toStdString();
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                    << parts[i]->objectName().toStdString() << " and " << parts[j]->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowTest, EdgeSplitterKeepsTheToolPaneAtLeast3300Wide)
{
    auto window = loadWindow();
    SplitterBar* bar = window->edgeSplitter();
    // Further left than the pane is wide, whatever width the screen gave it.
    drag(bar, {4, 10}, {4 - Twips::toPixels(window->toolPaneWidth()), 10});
    // The drag reaches past the pane's left edge, so the width stops at the 3300 minimum.
    EXPECT_EQ(window->toolPaneWidth(), 3300);
    // A 6000-twip drag right from 3300 gives 9300, and the pane widget's pixel width follows.
    drag(bar, {4, 10}, {4 + Twips::toPixels(6000), 10});
    EXPECT_EQ(window->toolPaneWidth(), 9300);
    EXPECT_EQ(window->toolPane()->width(), Twips::toPixels(9300));
}

TEST_F(MainWindowTest, MovingOverABarWithoutPressingChangesNothing)
{
    auto window = loadWindow();
    SplitterBar* bar = window->edgeSplitter();
    const int before = window->toolPaneWidth();
    // Neither the button nor the buttons field is set, so the bar must treat this as a hover and
    // change nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 10), QPointF(200, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    EXPECT_EQ(window->toolPaneWidth(), before);
}

TEST_F(MainWindowTest, ProgressBarSitsInTheFirstPanelAndFollowsTheReader)
{
    auto window = loadWindow();
    QProgressBar* bar = window->progressBar();
    EXPECT_EQ(bar->parentWidget(), window->statusPanel(1));
    bar->setRange(0, 100);
    // The timer copies app().progressValue into the bar; a 1 ms interval makes the update come
    // almost at once.
    window->progressTimer().setInterval(1);
    window->progressTimer().start();
    app().progressValue = 40;
    EXPECT_TRUE(EventWait::until([bar] { return bar->value() == 40; }));
    // 150 lies outside the bar's range of 0 to 100, so the bar keeps 40 even after several timer
    // ticks.
    app().progressValue = 150;  // beyond the bar's range: ignored
    QTest::qWait(50);
    EXPECT_EQ(bar->value(), 40);
}

TEST_F(MainWindowTest, BusyStateDisablesTheListTreeAndTheirToolbars)
{
    auto window = loadWindow();
    // Busy state disables the project list, the tree and both of their toolbars; clearing it
    // enables them again.
    Init::SetBusy(true);
    for (const char* name : {"lstProj", "TreUni", "ToolProj", "ToolTreStyle"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(window->findChild<QWidget*>(name)->isEnabled());
    }
    Init::SetBusy(false);
    EXPECT_TRUE(window->findChild<QWidget*>("TreUni")->isEnabled());
}

}  // namespace

// Long work lets the windows repaint, and with them a close of the main window through
// its frame: the program does not end under the work, nor asks to save then.
TEST_F(MainWindowTest, AClosingWhileLongWorkRunsIsRefused)
{
    int asked = 0;
    app().hooks.saveAll = [&] { ++asked; };
    auto window = loadWindow();
    {
        RecordingWaitWindow wait;
        // While this WaitProgress lives, closing is refused and saveAll is never called. Once the
        // block ends and it is destroyed, the close goes through and saveAll is called once.
        WaitProgress work(wait, QStringLiteral("Поиск ошибок (XML)"));
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(asked, 0);
    }
    EXPECT_TRUE(window->close());
    EXPECT_EQ(asked, 1);
}
