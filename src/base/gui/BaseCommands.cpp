#include "base/gui/BaseCommands.h"

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "base/gui/frmBaseLoad.h"
#include "base/mdlBaseRefr.h"

namespace BaseCommands {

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
}

void install()
{
    // A hook already set (by whoever embeds the window) is left as it is.
    if (!app().hooks.checkPathBase) app().hooks.checkPathBase = mdlBaseRefr::CheckPathBase;
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace BaseCommands
