#include "editors/gui/DictionariesBinder.h"

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "editors/gui/frmCSVToXML.h"
#include "model/mdlPreobr.h"

namespace DictionariesBinder {

void bind(QObject* mainWindow)
{
    if (auto* commands = mainWindow->findChild<MainCommands*>())
        commands->commands().setHandler(QStringLiteral("mnuconvert"), [](int) { frmCSVToXML::showTheOne(); });
}

void install()
{
    // A hook set before (a test recording the start) stays.
    if (!app().hooks.loadDictionaries) app().hooks.loadDictionaries = [] { mdlPreobr::LoadDictionaries(app()); };
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace DictionariesBinder
