#pragma once

#include <memory>

#include "FileCommandsFixture.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "shell/gui/FileCommandsBinder.h"

// The file commands as the user reaches them: the main window with its menus and the file
// commands bound to them, shown, with settings in the test's own folder.
class MainWindowFixture : public FileCommandsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // File > Open through the menu, the dialog answered by the file.
    void openThroughTheMenu(const QString& file);

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
    FileCommandsBinder* files = nullptr;
};
