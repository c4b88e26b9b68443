/*
 * Starts the program through Init::Main with its settings in an INI file in the user folder, set
 * before startup reads them; teardown drops the window, then the projects.
 */
#include "support/StartedProgram.h"

#include <QSettings>

#include "app/cProjs.h"
#include "model/mProj.h"
#include "shell/gui/InitMain.h"

void StartedProgram::SetUp()
{
    FreshApp::SetUp();
    app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
    window = Init::Main({"sartol"});
    app().settings.autoUpdate = false;
}

void StartedProgram::TearDown()
{
    window.reset();
    app().colProjs.reset();
    app().curProj.reset();
    FreshApp::TearDown();
}
