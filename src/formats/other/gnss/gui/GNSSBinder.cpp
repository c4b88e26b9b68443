/*
 * Connects the main window's command "mnuGNSS" to the GNSS window, either through the
 * loaded-window hook or directly.
 */
#include "formats/other/gnss/gui/GNSSBinder.h"

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "formats/other/gnss/gui/frmGNSS.h"

namespace GNSSBinder {

void bind(QObject* mainWindow)
{
    // A window without MainCommands stays unbound.
    if (auto* commands = mainWindow->findChild<MainCommands*>())
        commands->commands().setHandler(QStringLiteral("mnuGNSS"), [](int) { frmGNSS::showTheOne(); });
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace GNSSBinder
