#include "office/gui/ExcelCommands.h"

#include <QPointer>

#include "app/AppState.h"
#include "app/gui/MainCommands.h"
#include "formats/mIOfile.h"
#include "office/LoadExcel.h"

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
    QPointer<MainCommands> commands = mainWindow->findChild<MainCommands*>();
    if (!commands) return;
    CommandBinder& binder = commands->commands();
    binder.setHandler(QStringLiteral("mnuReadExcel"), [](int) { loadExcel().Read_Excel_new(); });
    binder.setHandler(QStringLiteral("mnuReadExcelUpd"), [commands](int) {
        if (commands) commands->viewTools(kLinksPanes);
        loadExcel().Read_Excel_new_DiapSuj();
        if (commands) commands->viewTools(kDataPanes);
    });
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace ExcelCommands
