/*
 * Tests the file navigator of the main window: the "lstProj" list with one row per open project,
 * the caption that counts those rows, and how row clicks, the ToolProj del and clear buttons, the
 * recent entries of the File menu and Exit act on the project list and the current project. Each
 * test opens files through the fixture's File > Open menu, with the scripted prompts answering
 * dialogs and questions in the order they were queued. It then checks row text, state icons,
 * selection and the app's state.
 */
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/cProjs.h"
#include "app/gui/FileNavigator.h"
#include "app/gui/FileNavigatorRow.h"

namespace {

// Looks up the navigator's widgets by object name. This can only happen after the base SetUp has
// built and shown the window.
class FileNavigatorTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // findChild gives null when no child has the name, so these names must match the ones the
        // window gives its widgets.
        list = window->findChild<QTreeWidget*>("lstProj");
        caption = window->findChild<QLabel*>("mainL(1)");
    }
    // Passes the index unchanged to the command table's lookup. The tests pass 0 for the first of
    // the indexed history items and leave the default -1 for plain actions.
    QAction* item(const char* name, int index = -1) { return commands->commands().action(name, index); }
    // The cast relies on the navigator filling the list only with FileNavigatorRow items. Rows
    // follow the order the projects were opened in.
    FileNavigatorRow* row(int index) { return static_cast<FileNavigatorRow*>(list->topLevelItem(index)); }

    QTreeWidget* list = nullptr;
    QLabel* caption = nullptr;
};

// The second open leaves the second project current and its row selected, with key "p2". Both rows
// start with the unmodified save icon "Nsave" and its tooltip.
TEST_F(FileNavigatorTest, TwoOpenFilesAreListedAndAClickSwitchesTheCurrentProject)
{
    openThroughTheMenu(copy("two_documents.in4", "Перший.in4"));
    openThroughTheMenu(copy("co_owner.in4", "Другий.in4"));
    const auto first = app().colProjs->Item(1);
    const auto second = app().colProjs->Item(2);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(caption->text(), QStringLiteral("Навигатор файлов (всего - 2)"));
    EXPECT_EQ(row(0)->text(0), QStringLiteral("Перший.in4"));
    EXPECT_EQ(row(0)->toolTip(0), path("Перший.in4"));
    EXPECT_EQ(row(1)->key(), QStringLiteral("p2"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(row(i)->icon(0).isNull());
        EXPECT_EQ(row(i)->stateIcon(1), QStringLiteral("Nsave"));
        EXPECT_EQ(row(i)->toolTip(1), QStringLiteral("Без изменений"));
        EXPECT_EQ(row(i)->stateIcon(2), QStringLiteral("Nbase"));
        EXPECT_FALSE(row(i)->icon(1).isNull());
    }
    EXPECT_TRUE(row(1)->isSelected());
    EXPECT_FALSE(row(0)->isSelected());
    EXPECT_EQ(app().curProj, second);

    // A click on row 0 makes the first project current and moves the selection. It also stores
    // that project's path as the settings' last file.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row(0)).center());
    EXPECT_EQ(app().curProj, first);
    EXPECT_TRUE(row(0)->isSelected());
    EXPECT_FALSE(row(1)->isSelected());
    EXPECT_EQ(app().settings.FullFilename, path("Перший.in4"));

    // Setting the modify flag alone switches the row to "Asave" with its apply tooltip, with no
    // explicit refresh in between.
    first->setIPrModify(true);
    EXPECT_EQ(row(0)->stateIcon(1), QStringLiteral("Asave"));
    EXPECT_EQ(row(0)->toolTip(1), QStringLiteral("Применить изменения"));

    // The del button asks about the modified current project. The queued No closes it without
    // saving, so the other project becomes current and selected, and the caption counts 1.
    prompts.answer(Prompts::Answer::No);
    commands->commands().button("ToolProj", "del")->trigger();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(row(0)->text(0), QStringLiteral("Другий.in4"));
    EXPECT_TRUE(row(0)->isSelected());
    EXPECT_EQ(app().curProj, second);
    EXPECT_EQ(caption->text(), QStringLiteral("Навигатор файлов (всего - 1)"));

    // clear closes every project, leaves no current project and resets the window title to the
    // app's bare caption.
    commands->commands().button("ToolProj", "clear")->trigger();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_EQ(app().curProj, nullptr);
    EXPECT_EQ(window->windowTitle(), app().caption());
}

// Right after the window is built, with no project open, every listed menu item and every ToolProj
// button is enabled.
TEST_F(FileNavigatorTest, FileCommandsAreEnabled)
{
    for (const char* name : {"mnuFileNew", "mnuFileOpen", "mnuFileAdd", "mnuFileSave", "mnuFileSaveAs", "mnuUnion",
                             "mnuSplit", "saveAllxml", "mnuFileExit"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    for (const char* key : {"open", "add", "del", "clear", "save", "save_all", "union", "split"})
        EXPECT_TRUE(commands->commands().button("ToolProj", key)->isEnabled()) << key;
}

// Before any save, both the recent-list separator and the first history item are hidden. Each save
// puts its file at the top, so the second file saved is at index 0.
TEST_F(FileNavigatorTest, SavedFilesAppearInTheFileMenuNewestFirst)
{
    EXPECT_FALSE(item("mnuDFUp")->isVisible());
    EXPECT_FALSE(item("mnuFileHistori", 0)->isVisible());
    const QString first = copy("two_documents.in4", "1.in4");
    const QString second = copy("co_owner.in4", "2.in4");
    openThroughTheMenu(first);
    item("mnuFileSave")->trigger();
    openThroughTheMenu(second);
    item("mnuFileSave")->trigger();

    EXPECT_TRUE(item("mnuDFUp")->isVisible());
    ASSERT_EQ(files->recentItems().size(), 2);
    EXPECT_EQ(files->recentItems().at(0)->text(), second);
    EXPECT_EQ(files->recentItems().at(1)->text(), first);
    EXPECT_TRUE(files->recentItems().at(1)->isVisible());
    EXPECT_FALSE(files->recentItems().at(1)->icon().isNull());

    // The file is open already: its project comes forward, no second one is made.
    files->recentItems().at(1)->trigger();
    // Triggering the entry of an open file leaves the count at 2 and makes the first project
    // current again.
    EXPECT_EQ(app().colProjs->Count(), 2);
    EXPECT_EQ(app().curProj->iFullFileName(), first);
    EXPECT_EQ(app().curProj, app().colProjs->Item(1));
}

// Exit asks about the modified project. Cancel keeps the window shown and the same project
// current, while No discards the changes and closes the window.
TEST_F(FileNavigatorTest, ExitClosesTheWindowUnlessCancelled)
{
    // The lambda is called at once so that project can be const and hold the project that the open
    // made current.
    const auto project = [&] {
        openThroughTheMenu(copy("two_documents.in4"));
        return app().curProj;
    }();
    project->setIPrModify(true);
    prompts.answer(Prompts::Answer::Cancel);
    item("mnuFileExit")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(app().curProj, project);

    prompts.answer(Prompts::Answer::No);
    item("mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    // Proves that each queued answer was taken, that is, Exit asked its question both times.
    EXPECT_TRUE(prompts.allAnswersUsed());
}

}  // namespace
