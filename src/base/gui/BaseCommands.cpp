#include "base/gui/BaseCommands.h"

#include <QPointer>
#include <QWidget>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "base/BaseShared.h"
#include "base/clsIn4Set.h"
#include "base/clsXmlSet.h"
#include "base/gui/RezWindowLink.h"
#include "base/gui/frmBase.h"
#include "base/gui/frmBaseLoad.h"
#include "base/mdlBaseRefr.h"
#include "plan/PlanUnderlays.h"

namespace BaseCommands {

namespace {

// The shared sets stay the application state's; the plan only borrows them.
template <class Set>
std::shared_ptr<PlanRecordLayer> borrowed(Set& set)
{
    return std::shared_ptr<PlanRecordLayer>(std::shared_ptr<void>(), &set);
}

// The plan draws the shared sets and shows "Выбранные" at a pick; the base operations
// show the manager over the main window.
void showOnPlanAndInWindows(QWidget* mainWindow)
{
    PlanUnderlays& plan = planUnderlays();
    plan.in4Records = borrowed(in4Set());
    plan.xmlRecords = borrowed(xmlSet());
    plan.results = std::make_shared<RezWindowLink>(mainWindow);
    const QPointer<QWidget> owner(mainWindow);
    app().hooks.showBaseManager = [owner] { frmBase::ShowBaseManager(owner); };
}

}  // namespace

void bind(QObject* mainWindow)
{
    auto* commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    const auto on = [&binder = commands->commands()](const char* id, void (*operation)()) {
        binder.setHandler(QString::fromLatin1(id), [operation](int) { operation(); });
    };
    on("mdlBaseRefr.SearchBaseByExtent", mdlBaseRefr::SearchBaseByExtent);
    on("mdlBaseRefr.SaveProjToBase", mdlBaseRefr::SaveProjToBase);
    on("mdlBaseRefr.DelProjFromBase", mdlBaseRefr::DelProjFromBase);
    on("mnuCreateBase", mdlBaseRefr::CreateBase);
    on("mnuBaseC", [] { frmBaseLoad::FillBase(); });
    on("mdlBaseRefr.ShowBaseManager", mdlBaseRefr::ShowBaseManager);
    showOnPlanAndInWindows(qobject_cast<QWidget*>(mainWindow));
}

void install()
{
    // A hook already set (by whoever embeds the window) is left as it is.
    if (!app().hooks.checkPathBase) app().hooks.checkPathBase = mdlBaseRefr::CheckPathBase;
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace BaseCommands
