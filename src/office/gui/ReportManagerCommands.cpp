/*
 * Binds mnuGa to open the report manager on its plan tab over the main window, then disables both
 * the item and the toolbar button gosakt.
 */
#include "office/gui/ReportManagerCommands.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "office/gui/frmMenegerReport.h"

namespace ReportManagerCommands {

namespace {

const QString MenuItem = QStringLiteral("mnuGa");

}  // namespace

void mnuGa_Click(QObject* mainWindow)
{
    frmMenegerReport::showOn(frmMenegerReport::PlanTab, qobject_cast<QWidget*>(mainWindow));
}

void bind(QObject* mainWindow)
{
    QPointer<MainCommands> commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    CommandBinder& binder = commands->commands();
    // Guarded, so the handler opens nothing once the window is destroyed.
    QPointer<QObject> window = mainWindow;
    binder.setHandler(MenuItem, [window](int) {
        if (window) mnuGa_Click(window);
    });
    // Off until the tree shows a parcel.
    binder.action(MenuItem)->setEnabled(false);
    // When the toolbar has no such key, only the menu item is disabled.
    if (QAction* button = binder.button(QStringLiteral("Toolbar1"), QStringLiteral("gosakt")))
        button->setEnabled(false);
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace ReportManagerCommands
