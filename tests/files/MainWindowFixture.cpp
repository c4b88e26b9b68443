/*
 * Builds the shown main window on top of FileCommandsFixture. Settings go to an INI file in
 * userFolder and auto update is off, and TearDown destroys the window before the base teardown.
 */
#include "MainWindowFixture.h"

#include <QAction>
#include <QSettings>

#include "app/AppState.h"

void MainWindowFixture::SetUp()
{
    FileCommandsFixture::SetUp();
    app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
    app().settings.autoUpdate = false;
    window = std::make_unique<MDIfrmMain>();
    commands = new MainCommands(*window);
    files = new FileCommandsBinder(*window, commands->commands());
    window->show();
}

void MainWindowFixture::TearDown()
{
    window.reset();
    FileCommandsFixture::TearDown();
}

void MainWindowFixture::openThroughTheMenu(const QString& file)
{
    // The file answer is queued before the action fires, since the Open dialog takes its answer
    // from the queue.
    prompts.answerFile(file);
    commands->commands().action("mnuFileOpen")->trigger();
}
