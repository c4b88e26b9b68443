#include "checks/gui/CheckCommands.h"

#include <QMdiArea>
#include <QPointer>

#include "app/AppState.h"
#include "app/ProjectViews.h"
#include "app/gui/MainCommands.h"
#include "checks/CheckRuns.h"
#include "checks/CheckStore.h"
#include "checks/gui/frmStatistic.h"
#include "platform/ui/WaitProgress.h"

namespace CheckCommands {

namespace {

QPointer<QMdiArea> s_clientArea;

// The frame both runs share; the tree is never rebuilt, its marks show at its next refresh.
// The wait window, titled as the command, shows how far the run got.
void run(const QString& caption, void (*checks)(mProj&, const ProgressReport&))
{
    const auto project = app().curProj;
    if (!project || !s_clientArea) return;
    // The window repaints during the run; the pointer tells if it was closed meanwhile.
    const QPointer<frmStatistic> window = frmStatistic::showIn(*s_clientArea);
    window->clearList();
    ProjectViews::WaitPointer wait;
    checkStore().clear();
    {
        WaitProgress progress(app().waitWindow(), caption);
        checks(*project, progress.report());
    }
    if (window) window->listAll();
}

void registerCommands(CommandBinder& binder)
{
    binder.setHandler(QStringLiteral("mnuEditTestSem"), [](int) { runIn4(); });
    binder.setHandler(QStringLiteral("mnuEditTestSemXML"), [](int) { runXml(); });
    binder.setHandler(QStringLiteral("Toolbar1.analiz"), [](int) { runIn4(); });
    binder.setHandler(QStringLiteral("Toolbar1.analizXML"), [](int) { runXml(); });
}

// The findings of a closed project go with it, from the store and from the window.
void forgetClosed(const mProj& project)
{
    if (checkStore().project().get() != &project) return;
    frmStatistic* window = frmStatistic::instance();
    // The window's rows point into the store: they go first.
    if (window) window->clearList();
    checkStore().clear();
    if (window) window->refill();
}

}  // namespace

void runIn4()
{
    run(QStringLiteral("Поиск ошибок (in4)"), CheckRuns::in4);
}

void runXml()
{
    run(QStringLiteral("Поиск ошибок (XML)"), CheckRuns::xml);
}

void bind(QObject* mainWindow)
{
    s_clientArea = mainWindow->findChild<QMdiArea*>(QStringLiteral("clientArea"));
    app().hooks.checkIn4BeforeSave = runIn4;
    app().hooks.projectClosed.push_back(forgetClosed);
    if (auto* commands = mainWindow->findChild<MainCommands*>()) registerCommands(commands->commands());
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace CheckCommands
