/*
 * Checks that binding the CAD workspace to the main window wires up the export command. Its menu
 * item and toolbar button are enabled and the workspace becomes the CAD host's input. Triggering
 * it with the flag off and no project reports two errors. With a three-point project it shows one
 * drawing in the workspace. While the CAD waits for an answer, the main window's menus and export
 * button are disabled. Each test gets a fresh application in SetUp, with its own settings file,
 * project list, main window and command set, bound in that order; a hidden load-all item is also
 * checked to gather the current project for the state act.
 */
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "cad/gui/CadWorkspaceBinder.h"
#include "app/cProjs.h"
#include "cad/stateact/GAktState.h"
#include "model/mDocument.h"
#include "model/mProj.h"
#include "platform/drawing/CadApplication.h"
#include "platform/drawing/CadDocument.h"
#include "platform/drawing/CadUtility.h"
#include "platform/drawing/gui/CadWorkspace.h"
#include "support/FreshApp.h"

namespace {

class CadWorkspaceBinderTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        // Settings are kept in an INI file inside the test's own user folder.
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        app().colProjs = std::make_unique<cProjs>();
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        // Binding comes only after the window and its commands exist; the tests then find the
        // workspace among the top-level widgets.
        CadWorkspaceBinder::bind(window.get());
    }
    void TearDown() override
    {
        // The window goes first, while the application state it was built over is still set up by
        // the base fixture.
        window.reset();
        FreshApp::TearDown();
    }

    QAction* exportItem() const { return commands->commands().action("mnuAcadexp"); }
    // Scans the top-level widgets and returns the first CadWorkspace, or null when there is none.
    static CadWorkspace* workspace()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<CadWorkspace*>(w)) return found;
        return nullptr;
    }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
};

TEST_F(CadWorkspaceBinderTest, ExportCommandIsEnabledInTheMenuAndTheToolbar)
{
    EXPECT_TRUE(exportItem()->isEnabled());
    EXPECT_TRUE(commands->commands().button("Toolbar1", "exporta")->isEnabled());
    EXPECT_EQ(exportItem()->text(), "в AutoCad/nanoCad");
    EXPECT_EQ(app().cadHost().input(), workspace());
}

TEST_F(CadWorkspaceBinderTest, WithoutNanoCadAndWithoutADrawingTheCommandSaysSo)
{
    // With this settings flag cleared and no current project, triggering export records exactly
    // two messages and leaves the workspace hidden.
    app().settings.flagNanoCad = false;
    exportItem()->trigger();
    EXPECT_EQ(prompts.texts(), (QStringList{"Ошибка инициализации AutoCad", "AutoCad или nanoCad не найден"}));
    EXPECT_FALSE(workspace()->isVisible());
}

TEST_F(CadWorkspaceBinderTest, TheExportShowsItsDrawingInTheWorkspace)
{
    auto project = std::make_shared<mProj>(&app());
    app().colProjs->Add(project);
    app().curProj = project;
    // The points (0,0), (10,0) and (10,10) form the project's metric; exporting it yields one
    // entity in the model space of a drawing titled Чертеж1.dxf.
    project->ColMetric = QStringList{project->colPoints.Add(0, 0)->p_Id, project->colPoints.Add(10, 0)->p_Id,
                                     project->colPoints.Add(10, 10)->p_Id};
    commands->commands().button("Toolbar1", "exporta")->trigger();
    ASSERT_TRUE(workspace()->isVisible());
    EXPECT_EQ(workspace()->windowTitle(), "Сартол CAD - Чертеж1.dxf");
    EXPECT_EQ(app().cadHost().ActiveDocument()->ModelSpace().Count(), 1);
    EXPECT_TRUE(prompts.shown().empty());
}

// No second command starts while the CAD waits for an answer.
TEST_F(CadWorkspaceBinderTest, TheMainWindowIsBusyWhileTheCadWaits)
{
    const auto drawing = app().cadHost().NewDocument();
    bool menusDuring = true, exportDuring = true;
    // A zero-delay timer fires inside the event loop of the blocking GetPoint below. It samples
    // the menu bar and export button mid-wait, then closes the workspace to end the wait.
    QTimer::singleShot(0, [&] {
        menusDuring = window->menuBar()->isEnabled();
        exportDuring = commands->commands().button("Toolbar1", "exporta")->isEnabled();
        workspace()->close();
    });
    // Closing the workspace cancels the question, so GetPoint throws CadError; once it returns,
    // both controls are enabled again.
    EXPECT_THROW(drawing->Utility()->GetPoint(std::nullopt, "Точка: "), CadError);
    EXPECT_FALSE(menusDuring);
    EXPECT_FALSE(exportDuring);
    EXPECT_TRUE(window->menuBar()->isEnabled());
    EXPECT_TRUE(commands->commands().button("Toolbar1", "exporta")->isEnabled());
}

// The hidden "Загрузить все участки" gathers the current project for the state act.
TEST_F(CadWorkspaceBinderTest, HiddenLoadAllParcelsGathersTheCurrentProject)
{
    QAction* item = commands->commands().action("mnuLoadAutomat");
    ASSERT_NE(item, nullptr);
    // The item exists and has a handler but is hidden from the menu.
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(commands->commands().hasHandler("mnuLoadAutomat"));
    auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    // One document with neither parcel nor owner gives a gathered count of 1 and a single message
    // naming D_00001 under both headings.
    project->colDocuments.Add();
    item->trigger();
    EXPECT_EQ(gakt().gaDocCount, 1);
    EXPECT_EQ(prompts.texts(), QStringList{"Документы без участка: D_00001\nДокументы без владельца: D_00001\n"
                                           "Их контуры и имена оставлены пустыми."});
}

}  // namespace
