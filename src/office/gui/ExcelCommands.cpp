/*
 * Wires the main window's Excel table commands and the owner navigator's two hooks to the single
 * LoadExcel held by app().ioFiles, and the report manager's catalogue hook to mdlPrintExcel. bind
 * sets the owner hooks before it looks up MainCommands, so they are set even when the window has
 * no command binder.
 */
#include "office/gui/ExcelCommands.h"

#include <QPointer>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "formats/mIOfile.h"
#include "office/LoadExcel.h"
#include "office/mdlPrintExcel.h"

namespace ExcelCommands {

namespace {

constexpr int kLinksPanes = 0;  // "Связи": the navigators
constexpr int kDataPanes = 1;   // "Ввод Данных": the attribute pane

LoadExcel& loadExcel()
{
    return app().ioFiles->LoadExcel();
}

}  // namespace

void bind(QObject* mainWindow)
{
    app().hooks.readOwnersFromExcel = [] { loadExcel().ReadExcel(); };
    app().hooks.writeOwnersToExcel = [] { loadExcel().Write_Excel(); };
    QPointer<MainCommands> commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    CommandBinder& binder = commands->commands();
    binder.setHandler(QStringLiteral("mnuCreateTable"), [](int) { loadExcel().MakeTable_new(); });
    binder.setHandler(QStringLiteral("mnuReadExcel"), [](int) { loadExcel().Read_Excel_new(); });
    // The update read runs with the navigator panes showing, then switches back to the attribute
    // pane; commands is checked before each switch because the binder may be gone by then.
    binder.setHandler(QStringLiteral("mnuReadExcelUpd"), [commands](int) {
        if (commands) commands->viewTools(kLinksPanes);
        loadExcel().Read_Excel_new_DiapSuj();
        if (commands) commands->viewTools(kDataPanes);
    });
    binder.setHandler(QStringLiteral("mnuWriteExcel"), [](int) { loadExcel().Write_Excel_new(); });
    binder.setHandler(QStringLiteral("mdlPrintExcel.VedUgod"), [](int) { mdlPrintExcel::VedUgod(); });
}

void install()
{
    app().hooks.makeKatalog = mdlPrintExcel::KatalogCommand;
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace ExcelCommands
