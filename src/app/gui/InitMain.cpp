#include "app/gui/InitMain.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include "app/AppState.h"
#include "app/InitDefaults.h"
#include "app/InitShell.h"
#include "app/cProjs.h"
#include "app/gui/FileCommandsBinder.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "app/gui/ShpCommandsBinder.h"
#include "app/gui/Twips.h"
#include "app/gui/frmAbout.h"
#include "base/gui/BaseCommands.h"
#include "cad/gui/CadWorkspaceBinder.h"
#include "checks/gui/CheckCommands.h"
#include "editors/gui/DictionariesBinder.h"
#include "editors/gui/SemanticsBinder.h"
#include "formats/other/gnss/gui/GNSSBinder.h"
#include "formats/mIOfile.h"
#include "geometry/gui/MetricsEditorBinder.h"
#include "office/gui/CardCommandsBinder.h"
#include "office/gui/ExcelCommands.h"
#include "office/gui/ReportManagerCommands.h"
#include "plan/gui/PlanWindowBinder.h"
#include "tree/gui/EditCommands.h"
#include "tree/gui/TreePane.h"

namespace Init {

namespace {

// A step whose subsystem is not there yet is skipped.
template <typename Hook>
void run(const Hook& hook)
{
    if (hook) hook();
}

// The shell splits and unquotes the command line; the arguments after the program's own
// path, joined by blanks, are the name of the file to open.
QString commandLineFile(const QStringList& arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

}  // namespace

std::unique_ptr<MDIfrmMain> Main(const QStringList& arguments)
{
    AppState& state = app();
    frmAbout splash;
    splash.show();
    splash.setWindowTitle(QStringLiteral("Пожалуйста, подождите..."));
    splash.setCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();

    state.flagFilling = true;
    state.planColors = PlanColors{};
    // The holder of the readers and writers first, the list of open projects right after it.
    state.ioFiles = std::make_unique<mIOfile>();
    state.colProjs = std::make_unique<cProjs>();
    run(state.hooks.createApplicationObjects);
    state.dlgFiles = CdlgEx{};
    SetDrawingDefaults();
    run(state.hooks.initLibraries);

    const bool layoutLoaded = LoadOptionsXml();
    LoadSettings();
    if (!layoutLoaded) state.settings.flagSaveForms = false;
    state.settings.useHomeFolderWhenNoFolder();

    ExcelCommands::install();
    // The attribute panel is built before the tree is bound to its widget.
    SemanticsBinder::install();
    TreePane::install();
    EditCommands::install();
    ShpCommandsBinder::install();
    CadWorkspaceBinder::install();
    DictionariesBinder::install();
    ReportManagerCommands::install();
    BaseCommands::install();
    PlanWindowBinder::install();
    MetricsEditorBinder::install();
    CheckCommands::install();
    GNSSBinder::install();
    CardCommandsBinder::install();
    auto window = std::make_unique<MDIfrmMain>();
    auto* commands = new MainCommands(*window);  // menus, toolbars and their commands; owned by the window
    new FileCommandsBinder(*window, commands->commands());
    window->setWindowTitle(state.caption());
    window->load();

    state.flagBaseExists = state.hooks.checkPathBase && state.hooks.checkPathBase();
    window->statusUpdate();

    const QString file = commandLineFile(arguments);
    if (!file.isEmpty() && state.hooks.openCommandLine) {
        state.hooks.openCommandLine(file);
        window->setWindowTitle(state.caption());
    }
    run(state.hooks.loadDictionaries);
    run(state.hooks.createTransformer);
    return window;
}

void PutProgressInStatus(QProgressBar* bar, QStatusBar* status, int panel)
{
    auto* target = status->findChild<QWidget*>(QStringLiteral("Panel%1").arg(panel + 1));
    if (!bar || !target) return;
    // Inside the panel the bar follows the panel's size; one pixel (15 twips) of margin.
    auto* layout = target->layout() ? target->layout() : new QHBoxLayout(target);
    layout->setContentsMargins(1, 1, 1, 1);
    bar->setParent(target);
    layout->addWidget(bar);
}

}  // namespace Init
