/*
 * Installs the card automat hook and, once the main window loads, binds the menu item
 * mnuEditCardAuto to show the card printing dialog over that window.
 */
#include "office/gui/CardAutomatCommands.h"

#include <QPointer>
#include <QWidget>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "office/RegCardCommands.h"
#include "office/gui/frmCardAutomat.h"

namespace CardAutomatCommands {

void bind(QObject* mainWindow)
{
    QPointer<MainCommands> commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    // Held as a guarded pointer, so a click after the window is destroyed shows nothing.
    QPointer<QWidget> window = qobject_cast<QWidget*>(mainWindow);
    commands->commands().setHandler(QStringLiteral("mnuEditCardAuto"), [window](int) {
        if (window) frmCardAutomat::showOver(window);
    });
}

void install()
{
    app().hooks.cardAutomat = mdlRegCard::CardAutomat;
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace CardAutomatCommands
