/*
 * Tests MainCommands, which binds the menu items and toolbar buttons of MDIfrmMain to commands
 * through a CommandBinder. Before each test the fixture builds a window and a MainCommands on it.
 * It destroys the window before FreshApp's teardown, and it never deletes the MainCommands it
 * holds through a raw pointer. The helpers look up an action by menu name and index, or by toolbar
 * and button key, and isPressed checks a toolbar button by its position. The tests cover which
 * commands are enabled, how menu and toolbar stay in step for pane modes, tool windows and tree
 * arrangements, and the two point pool commands.
 */
#include <QAction>
#include <QSettings>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "support/FreshApp.h"

namespace {
class MainCommandsTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture's teardown, so nothing it holds outlives
        // that teardown.
        window.reset();
        FreshApp::TearDown();
    }
    CommandBinder& binder() { return commands->commands(); }
    // Single items use the default index of -1; items that share a name, such as mnuViewTools 0
    // and 1, are picked by their index.
    QAction* item(const char* name, int index = -1) { return binder().action(name, index); }
    QAction* button(const char* key) { return binder().button("Toolbar1", key); }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
};
}  // namespace

TEST_F(MainCommandsTest, OnlyCommandsOfBuiltSubsystemsAreEnabled)
{
    const std::pair<QAction*, bool> states[] = {
        {item("mnuOption"), true},         {item("mnuUpdate"), true},          {item("mnuHelpAbout"), true},
        {item("mnuViewTools", 0), true},   {item("mnuViewTools", 1), true},    {button("link"), true},
        {button("option"), true},          {binder().button("ToolTreStyle", "collaps"), true},
        {item("mnuFileNew"), false},       {item("mnuFileExit"), false},       {button("new"), false},
        {item("mnuViewToolsAdd", 0), false}, {button("plan"), false},          {item("mnuViewArrangeBy", 0), false},
        {item("mnuEditTestSem"), false},   {button("analiz"), false},          {item("mnuGa"), false},
        {binder().button("ToolProj", "open"), false}, {binder().button("ToolTreStyle", "doc"), false},
    };
    // A missing action stops the test here rather than being dereferenced.
    for (const auto& [action, enabled] : states) {
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isEnabled(), enabled) << action->text().toStdString();
    }
}

TEST_F(MainCommandsTest, PaneModesExcludeEachOtherAndTheirButtonsCannotBeReleased)
{
    // Pane 0 is the links mode: menu item 0 is checked, button 23 is pressed, the attribute panel
    // is hidden and mnuDublCurRecord is disabled.
    commands->viewTools(0);
    EXPECT_TRUE(item("mnuViewTools", 0)->isChecked());
    EXPECT_FALSE(item("mnuViewTools", 1)->isChecked());
    EXPECT_TRUE(binder().isPressed("Toolbar1", 23));
    EXPECT_FALSE(binder().isPressed("Toolbar1", 24));
    EXPECT_TRUE(window->attributePanel()->isHidden());
    EXPECT_FALSE(item("mnuDublCurRecord")->isEnabled());

    button("link")->trigger();  // clicked while the links mode is on
    EXPECT_TRUE(binder().isPressed("Toolbar1", 23));
    EXPECT_TRUE(item("mnuViewTools", 0)->isChecked());

    // The input button switches to pane 1: button 24 is pressed and 23 released, the menu checks
    // follow, and the attribute panel is shown.
    button("input")->trigger();
    EXPECT_FALSE(binder().isPressed("Toolbar1", 23));
    EXPECT_TRUE(binder().isPressed("Toolbar1", 24));
    EXPECT_TRUE(item("mnuViewTools", 1)->isChecked());
    EXPECT_FALSE(item("mnuViewTools", 0)->isChecked());
    EXPECT_FALSE(window->attributePanel()->isHidden());

    item("mnuViewTools", 0)->trigger();
    EXPECT_TRUE(item("mnuViewTools", 0)->isChecked());
    EXPECT_FALSE(item("mnuViewTools", 1)->isChecked());
    EXPECT_TRUE(binder().isPressed("Toolbar1", 23));
}

TEST_F(MainCommandsTest, ToolWindowToggleKeepsMarkButtonAndWindowTogether)
{
    QList<bool> planShown;
    // Registering a show callback for tool window 0 enables its menu item; window 5 has no
    // callback and stays disabled.
    commands->setToolWindow(0, [&](bool shown) { planShown << shown; });
    EXPECT_TRUE(item("mnuViewToolsAdd", 0)->isEnabled());
    EXPECT_FALSE(item("mnuViewToolsAdd", 5)->isEnabled());

    item("mnuViewToolsAdd", 0)->trigger();
    EXPECT_TRUE(item("mnuViewToolsAdd", 0)->isChecked());
    EXPECT_TRUE(binder().isPressed("Toolbar1", 28));
    // The plan button toggles the same window as menu item 0, so the callback receives true and
    // then false.
    button("plan")->trigger();
    EXPECT_FALSE(item("mnuViewToolsAdd", 0)->isChecked());
    EXPECT_FALSE(binder().isPressed("Toolbar1", 28));
    EXPECT_EQ(planShown, QList<bool>({true, false}));

    commands->viewToolsAdd(5);  // no metrics editor yet: nothing happens
    EXPECT_FALSE(item("mnuViewToolsAdd", 5)->isChecked());
    EXPECT_FALSE(app().flagMetrVisible);
}

TEST_F(MainCommandsTest, ArrangementsFromTheMenuLeaveTheTreeToolbarAlone)
{
    int refreshes = 0;
    commands->setTreeRefresh([&] { ++refreshes; });
    auto* tree = window->findChild<QTreeWidget*>("TreUni");

    // Menu item 4 sets treeMode 3 and turns off drops on the tree, while the toolbar keeps doc,
    // button 2, pressed.
    item("mnuViewArrangeBy", 4)->trigger();
    EXPECT_EQ(app().treeMode, 3);
    EXPECT_TRUE(binder().isPressed("ToolTreStyle", 2));  // "doc" stays pressed
    EXPECT_FALSE(tree->acceptDrops());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(item("mnuViewArrangeBy", i)->isChecked(), i == 4) << i;

    // The pep button sets treeMode 2, presses button 3 and checks menu item 3.
    binder().button("ToolTreStyle", "pep")->trigger();
    EXPECT_EQ(app().treeMode, 2);
    EXPECT_TRUE(binder().isPressed("ToolTreStyle", 3));
    EXPECT_FALSE(binder().isPressed("ToolTreStyle", 2));
    EXPECT_TRUE(item("mnuViewArrangeBy", 3)->isChecked());

    binder().button("ToolTreStyle", "doc")->trigger();
    EXPECT_EQ(app().treeMode, 0);
    EXPECT_TRUE(tree->acceptDrops());
    // Each of the three arrangement changes calls the refresh once.
    EXPECT_EQ(refreshes, 3);
}

// "Коррекция полигонов" (menu and toolbar) runs under the hourglass and marks the project
// modified; "Удалить неиспользуемые точки" empties the pool of what no contour uses and
// leaves the modified state alone. Without a project neither does anything.
TEST_F(MainCommandsTest, PointPoolCommandsWorkOnTheCurrentProject)
{
    QStringList pointer;
    app().hooks.waitPointer = [&pointer](bool on) { pointer << (on ? "wait" : "default"); };
    item("mnuKor")->trigger();
    item("mnuGarbage")->trigger();
    // With no current project, both commands return before the wait pointer is set.
    EXPECT_TRUE(pointer.isEmpty());

    auto project = std::make_shared<mProj>();
    app().curProj = project;
    QStringList keys;
    // Four points form the corners of a square, a fifth lies on its top edge at (5,10), and a
    // sixth at (50,50) belongs to no contour.
    for (const auto& [x, y] : {std::pair{0.0, 10.0}, {10.0, 10.0}, {10.0, 0.0}, {0.0, 0.0}, {5.0, 10.0}, {50.0, 50.0}})
        keys << project->colPoints.Add(x, y)->p_Id;
    auto parcel = project->colPolygons.Add();
    parcel->ColMetric = keys.mid(0, 4);
    project->setIPrModify(false);

    EXPECT_TRUE(button("corr")->isEnabled());
    button("corr")->trigger();
    // Correction puts the point lying on the edge from (0,10) to (10,10) into the contour, between
    // the first and the second point.
    EXPECT_EQ(parcel->ColMetric, (QStringList{keys[0], keys[4], keys[1], keys[2], keys[3]}));
    EXPECT_TRUE(project->iPrModify());
    EXPECT_TRUE(app().flagModify);
    EXPECT_EQ(pointer, QStringList({"wait", "default"}));

    project->setIPrModify(false);
    item("mnuGarbage")->trigger();
    // After correction the point at (5,10) is used, so only the point at (50,50) is removed,
    // leaving 5, and the modified flag stays off.
    EXPECT_EQ(project->colPoints.Count(), 5);
    EXPECT_EQ(project->colPoints.Item_ID(keys[5]), nullptr);
    EXPECT_FALSE(project->iPrModify());
    app().curProj.reset();
}
