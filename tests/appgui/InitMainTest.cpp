/*
 * Tests the start-up sequence run by Init::Main, with every shell hook replaced by a lambda that
 * only records a step name in steps. Each test points the settings backend at an INI file in the
 * user folder and may seed stored values or a damaged layout file first. It then calls Init::Main
 * with a command line and checks the recorded order, the returned window, and the settings and
 * application flags left behind. baseExists decides what the checkPathBase hook reports, so a test
 * must set it before calling Init::Main.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <gtest/gtest.h>

#include "app/gui/MDIfrmMain.h"
#include "app/gui/frmAbout.h"
#include "shell/gui/InitMain.h"
#include "support/FreshApp.h"

namespace {

class StartTest : public FreshApp {
protected:
    void SetUp() override
    {
        FreshApp::SetUp();
        // Settings go to an INI file in the test's user folder, so store() reads back exactly what
        // Init::Main wrote there.
        app().setSettingsBackend(
            std::make_unique<QSettings>(userFolder.filePath("settings.ini"), QSettings::IniFormat));
        ShellHooks& h = app().hooks;
        // Each hook replaces real start-up work and only appends its name, so steps ends up
        // holding the order in which Init::Main called them.
        h.createApplicationObjects = [this] { steps << "objects"; };
        h.initLibraries = [this] {
            steps << "libraries";
            return true;
        };
        h.mainWindowLoaded = [this](QObject*) { steps << "window"; };
        // checkPathBase reports baseExists, which decides whether panel 5 shows onBase or offBase
        // after start-up.
        h.checkPathBase = [this] {
            steps << "base";
            return baseExists;
        };
        // The file name is kept in the step, so tests can see how the command-line arguments were
        // joined or split into files.
        h.openCommandLine = [this](const QString& file) { steps << "open " + file; };
        h.loadDictionaries = [this] { steps << "dictionaries"; };
        h.createTransformer = [this] { steps << "transformer"; };
    }
    QSettings& store() { return app().settingsBackend(); }

    QStringList steps;
    bool baseExists = true;
};

TEST_F(StartTest, StepsRunInOrderAndTheCommandLineFileIsHandedOn)
{
    // The argument holds Cyrillic letters, so this also checks that a non-ASCII path reaches
    // openCommandLine unchanged.
    auto window = Init::Main({"sartol", "/data/кв.in4"});
    // The command-line file is opened after the base check and before the dictionaries and the
    // transformer are loaded.
    EXPECT_EQ(steps, QStringList({"objects", "libraries", "window", "base", "open /data/кв.in4", "dictionaries",
                                  "transformer"}));
    EXPECT_EQ(window->windowTitle(), "Сартол (версия 1.2.3)");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app().flagBaseExists);
    EXPECT_EQ(window->statusIcon(5), "onBase");
    EXPECT_TRUE(app().flagFilling);
    EXPECT_EQ(app().purposeSections[19], "K");
    // Start-up must leave no about window visible.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<frmAbout*>(w) && w->isVisible());
    EXPECT_FALSE(window->windowIcon().isNull());  // the toolkit's logo otherwise
}

TEST_F(StartTest, CommandLineNamesOneFileWithBlanksOrSeveralFiles)
{
    const QString spaced = userFolder.filePath("кв 1.in4");
    // Only the spaced file exists on disk; the other names in the cases below do not.
    QFile(spaced).open(QIODevice::WriteOnly);
    const QString other = userFolder.filePath("кв2.in4");
    // When the arguments joined by a blank name an existing file, as userFolder/кв plus 1.in4
    // does, one file is opened; otherwise each argument is opened on its own, even when it does
    // not exist.
    const struct {
        QStringList arguments;
        QStringList opened;
    } cases[] = {
        {{"sartol", userFolder.filePath("кв"), "1.in4"}, {"open " + spaced}},
        {{"sartol", spaced, other}, {"open " + spaced, "open " + other}},
        {{"sartol", "/нема/a.in4", "b.in4"}, {"open /нема/a.in4", "open b.in4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The fixture's hooks keep appending across Init::Main calls, so steps is cleared for each
        // case.
        steps.clear();
        auto window = Init::Main(c.arguments);
        // filter keeps only the open steps, dropping the other start-up steps.
        EXPECT_EQ(steps.filter("open "), c.opened);
    }
}

TEST_F(StartTest, EmptyCommandLineOpensNothing)
{
    // With the base reported missing and no file argument, nothing is opened and panel 5 shows
    // offBase.
    baseExists = false;
    auto window = Init::Main({"sartol"});
    EXPECT_FALSE(steps.join(',').contains("open"));
    EXPECT_EQ(window->statusIcon(5), "offBase");
}

TEST_F(StartTest, FirstStartWritesDefaultsAndStartsInTheHomeFolder)
{
    // An empty store gets default values written at start-up, and the working folder and the new
    // file name come from the home folder.
    auto window = Init::Main({"sartol"});
    EXPECT_EQ(store().value("Startup/flagSklFio").toString(), "True");
    EXPECT_EQ(store().value("Startup/maxSumj").toString(), "3");
    EXPECT_EQ(app().settings.pathFolder, QDir::homePath());
    EXPECT_EQ(app().settings.FullFilename, QDir::home().filePath("новый.in4"));
    EXPECT_EQ(app().settings.FileName, "новый.in4");
}

TEST_F(StartTest, StoredEmptyFolderBecomesTheHomeFolder)
{
    // A folder stored as a single blank counts as empty, as does an empty full file name.
    store().setValue("Startup/pathFolder", " ");
    store().setValue("Startup/FullFileName", "");
    auto window = Init::Main({"sartol"});
    EXPECT_EQ(app().settings.pathFolder, QDir::homePath());
    EXPECT_EQ(app().settings.FullFilename, QDir::home().filePath("новый.in4"));
}

TEST_F(StartTest, DamagedLayoutFileTurnsLayoutKeepingOff)
{
    store().setValue("Startup/flagSaveForms", "True");
    QFile file(app().optionsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file stops after <Options><Form> and cannot be parsed, so start-up switches layout
    // keeping off and falls back to the maximised first layout.
    file.write("<Options><Form>");
    file.close();
    auto window = Init::Main({"sartol"});
    EXPECT_FALSE(app().settings.flagSaveForms);
    EXPECT_TRUE(window->isMaximized());  // the first layout
}

TEST_F(StartTest, AboutWindowShowsTheVersion)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "О программе...");
    EXPECT_EQ(about.versionLabel()->text(), "версия 1.2.3");
}

}  // namespace
