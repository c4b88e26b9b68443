/*
 * Attaches the shapefile menu handlers once the main window has loaded. install chains bind into
 * the main-window-loaded hook, and bind finds the window's MainCommands and registers one handler
 * per menu id.
 */
#include "shell/gui/ShpCommandsBinder.h"

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "shell/ShpCommands.h"
#include "shell/gui/frmShp.h"

namespace ShpCommandsBinder {

void bind(QObject* mainWindow)
{
    auto* commands = mainWindow->findChild<MainCommands*>();
    // A window without a MainCommands child gets no shapefile handlers.
    if (!commands) return;
    const auto on = [&binder = commands->commands()](const char* id, void (ShpCommands::*command)()) {
        // Each trigger makes a fresh ShpCommands, which has no fields, and runs the chosen member
        // on it.
        binder.setHandler(QString::fromLatin1(id), [command](int) { (ShpCommands().*command)(); });
    };
    on("mnuImportSHP", &ShpCommands::ImportSHP);
    on("mnuImportSHPproj", &ShpCommands::ImportSHPproj);
    on("mnuImportSHPprojNew", &ShpCommands::ImportSHPprojNew);
    on("mnuImportSHPprojFolder", &ShpCommands::ImportSHPprojFolder);
    on("mnuAcadexpShp", &ShpCommands::AcadexpShp);
    commands->commands().setHandler(QStringLiteral("mnuKonvShpin4"), [](int) { frmShp::showTheOne(); });
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace ShpCommandsBinder
