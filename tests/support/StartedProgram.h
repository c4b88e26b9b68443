#pragma once

#include <memory>

#include "app/gui/MDIfrmMain.h"
#include "support/FreshApp.h"

// The program started as a user starts it, its settings kept in the temporary user folder
// and no update check; the main window and every project go at the end.
class StartedProgram : public FreshApp {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<MDIfrmMain> window;
};
