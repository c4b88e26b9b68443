/*
 * Installs the code dictionaries at start-up: install sets the dictionary-loading hook only when
 * none is set yet, then chains bind to run once the main window has loaded, where it attaches two
 * menu handlers.
 */
#include "editors/gui/DictionariesBinder.h"

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "editors/gui/frmCSVToXML.h"
#include "editors/gui/frmFirm.h"
#include "model/mdlPreobr.h"

namespace DictionariesBinder {

void bind(QObject* mainWindow)
{
    auto* commands = mainWindow->findChild<MainCommands*>();
    // A window without a MainCommands child gets no handlers, and nothing reports it.
    if (!commands) return;
    commands->commands().setHandler(QStringLiteral("mnuconvert"), [](int) { frmCSVToXML::showTheOne(); });
    commands->commands().setHandler(QStringLiteral("mnuSpravFirm"), [](int) { frmFirm::showTheOne(); });
}

void install()
{
    // A hook set before (a test recording the start) stays.
    if (!app().hooks.loadDictionaries) app().hooks.loadDictionaries = [] { mdlPreobr::LoadDictionaries(app()); };
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace DictionariesBinder
