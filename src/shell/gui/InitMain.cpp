#include "shell/gui/InitMain.h"

#include <QApplication>
#include <QFileInfo>

#include "app/AppState.h"
#include "app/InitDefaults.h"
#include "app/InitShell.h"
#include "app/cProjs.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "app/gui/ThemeIcons.h"
#include "app/gui/Twips.h"
#include "app/gui/frmAbout.h"
#include "base/gui/BaseCommands.h"
#include "cad/gui/CadWorkspaceBinder.h"
#include "checks/gui/CheckCommands.h"
#include "editors/gui/DictionariesBinder.h"
#include "editors/gui/SemanticsBinder.h"
#include "formats/mIOfile.h"
#include "formats/other/gnss/gui/GNSSBinder.h"
#include "geometry/gui/MetricsEditorBinder.h"
#include "office/gui/CardAutomatCommands.h"
#include "office/gui/CardCommandsBinder.h"
#include "office/gui/ExcelCommands.h"
#include "office/gui/ReportManagerCommands.h"
#include "office/gui/frmSpisDoc.h"
#include "plan/gui/PlanWindowBinder.h"
#include "shell/gui/FileCommandsBinder.h"
#include "shell/gui/ShpCommandsBinder.h"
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

// The shell splits and unquotes the command line. The arguments after the program's own
// path name one file when, joined by blanks, they name an existing file (a path with
// blanks passed unquoted); otherwise each names a file of its own.
QStringList commandLineFiles(const QStringList& arguments)
{
    const QStringList named = arguments.mid(1);
    const QString joined = named.join(QLatin1Char(' '));
    if (named.size() <= 1 || QFileInfo(joined).isFile()) return joined.isEmpty() ? QStringList() : QStringList{joined};
    return named;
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
    CardAutomatCommands::install();
    BaseCommands::install();
    PlanWindowBinder::install();
    MetricsEditorBinder::install();
    CheckCommands::install();
    GNSSBinder::install();
    CardCommandsBinder::install();
    frmSpisDoc::install();
    // Every window of the program, the child windows of the client area too, shows its
    // picture rather than the toolkit's.
    QApplication::setWindowIcon(ThemeIcons::program());
    auto window = std::make_unique<MDIfrmMain>();
    auto* commands = new MainCommands(*window);  // menus, toolbars and their commands; owned by the window
    new FileCommandsBinder(*window, commands->commands());
    window->setWindowTitle(state.caption());
    window->load();

    state.flagBaseExists = state.hooks.checkPathBase && state.hooks.checkPathBase();
    window->statusUpdate();

    if (state.hooks.openCommandLine) {
        for (const QString& file : commandLineFiles(arguments)) state.hooks.openCommandLine(file);
        window->setWindowTitle(state.caption());
    }
    run(state.hooks.loadDictionaries);
    run(state.hooks.createTransformer);
    return window;
}

}  // namespace Init
