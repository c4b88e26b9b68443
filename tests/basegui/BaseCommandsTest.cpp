/*
 * Tests the base commands on a main window bound to a real base created in a temporary folder.
 * SetUp builds the application state in a fixed order: the settings store, the file and project
 * collections and the base path first, then the base file itself, then the window, its commands
 * and the installed and bound base commands, and only then copies the fixture plan into the work
 * folder. Tests trigger toolbar buttons and menu actions by name and read the base back through an
 * external sqlite3 run, so what they check is the file on disk.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "base/BaseShared.h"
#include "base/clsIn4Set.h"
#include "base/clsMenBase.h"
#include "base/gui/BaseCommands.h"
#include "base/gui/frmBaseLoad.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "shell/FileCommands.h"
#include "support/ExternalReader.h"
#include "support/FreshApp.h"

namespace {

// The main window with the base bound, a base in a temporary folder and a project file
// copied from the fixture.
class BaseCommandsTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        app().ioFiles = std::make_unique<mIOfile>();
        app().colProjs = std::make_unique<cProjs>();
        app().settings.PathBase = baseFolder.filePath("main.mdb");
        // An empty result is the only one accepted; any other text stops SetUp before a window is
        // built over a base that does not exist.
        ASSERT_EQ(clsMenBase::CreateBase(app().settings.PathBase), QString());
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        BaseCommands::install();
        BaseCommands::bind(window.get());
        ASSERT_TRUE(app().hooks.checkPathBase());
        plan = work.filePath("plan.in4");
        QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/base/plan.in4"), plan);
    }
    void TearDown() override
    {
        window.reset();
        app().curProj.reset();
        app().colProjs.reset();
        FreshApp::TearDown();
    }
    QAction* button(const char* key) const { return commands->commands().button("ToolBase", key); }
    QAction* item(const char* name) const { return commands->commands().action(name); }
    QString sql(const QString& statement) const
    {
        // The reader's output ends with a line break, hence the trim; a row's columns come joined
        // by "|", as in "1|files/1-plan.in4".
        return ExternalReader::sqlite3(app().settings.PathBase, statement).output.trimmed();
    }

    QTemporaryDir baseFolder;
    QTemporaryDir work;
    QString plan;
    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
};

TEST_F(BaseCommandsTest, TheBaseMenuItemsAndThreeButtonsAreEnabled)
{
    for (const char* name : {"mnuCreateBase", "mnuBaseC"}) EXPECT_TRUE(item(name)->isEnabled()) << name;
    // These two items have no handler registered at all, which is a different check from being
    // disabled.
    for (const char* name : {"mnuLinkBase", "mnuBreakeBase"}) EXPECT_FALSE(commands->commands().hasHandler(name)) << name;
    for (const char* key : {"srckoor", "showFrm", "savebase", "delitbase"}) EXPECT_TRUE(button(key)->isEnabled()) << key;
    // Binding takes the base folder from the folder that holds main.mdb.
    EXPECT_EQ(app().baseFolder, baseFolder.path());
}

// The base manager window opens a found record as a project from the base; here the test
// does what its "Edit" does.
TEST_F(BaseCommandsTest, AUserSavesAProjectFindsItByExtentAndDeletesIt)
{
    ASSERT_TRUE(FileCommands().OpenIn4(plan));
    button("savebase")->trigger();
    EXPECT_EQ(app().curProj->Id_iBase, 1);
    EXPECT_EQ(sql("SELECT id, stored_name FROM records"), "1|files/1-plan.in4");

    // The extent search fills the shared IN4 set with the stored copy, found by its stored file
    // name rather than the plan's own.
    button("srckoor")->trigger();
    const auto found = in4Set().record("1-plan.in4");
    ASSERT_TRUE(found);
    ASSERT_TRUE(FileCommands().OpenIn4(found->FilePath));
    app().curProj->setIFromBase(true);
    app().curProj->Id_iBase = found->lidendBase.toInt();

    // The single prompt is the delete confirmation; answered Yes, the row goes, the copy moves
    // into fordelited and the project no longer counts as from the base.
    prompts.answer(Prompts::Answer::Yes);
    button("delitbase")->trigger();
    EXPECT_EQ(sql("SELECT count(*) FROM records"), "0");
    EXPECT_TRUE(QFile::exists(baseFolder.filePath("fordelited/1-plan.in4")));
    EXPECT_FALSE(app().curProj->iFromBase());
    EXPECT_EQ(prompts.texts().size(), 1);
}

TEST_F(BaseCommandsTest, FillingTheBaseListsAndLoadsAChosenFolder)
{
    item("mnuBaseC")->trigger();
    // FillBase hands back the form it shows; the last check shows a second call after closing
    // returns the same object.
    frmBaseLoad* form = frmBaseLoad::FillBase();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Загрузка данных в базу");
    // The folder answer is queued before the click because Command1 asks for the folder through
    // the prompts.
    prompts.answerText(work.path());
    form->Command1->click();
    EXPECT_EQ(prompts.shown().back().title, "Укажите папку с обменными файлами");
    ASSERT_EQ(form->lstV->topLevelItemCount(), 1);
    EXPECT_EQ(form->lstV->topLevelItem(0)->text(0), plan);
    EXPECT_EQ(form->lstV->topLevelItem(0)->text(1), "готов к загрузке");
    EXPECT_EQ(form->Label1->text(), "Количество папок: 1");
    EXPECT_EQ(form->Label2->text(), "Количество файлов: 1");
    EXPECT_EQ(form->Command2->text(), "Загрузить в базу");
    // Loading writes plan.srt beside the source file and stores the copy under the new row's id,
    // as a save from the toolbar does.
    form->Command2->click();
    EXPECT_EQ(form->lstV->topLevelItem(0)->text(1), "Загружен");
    EXPECT_EQ(form->Command2->text(), "Готово");
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_TRUE(QFile::exists(work.filePath("plan.srt")));
    EXPECT_EQ(sql("SELECT stored_name FROM records"), "files/1-plan.in4");
    form->close();
    EXPECT_EQ(frmBaseLoad::FillBase(), form);
}

}  // namespace
