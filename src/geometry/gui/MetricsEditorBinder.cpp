/*
 * Builds the metrics editor once the main window reports it has loaded, and connects it to the
 * rest of the program. bind creates the frmMetrics window and gives it outlets that route its
 * load, save and report commands to the current project's ZVK reader and writer and to the report
 * window. It also registers the editor as a tool window, hooks the tree and the shell to it, and
 * installs the Edit menu's two clean-up commands. Every captured editor, main window or commands
 * object is held by QPointer and checked before use.
 */
#include "geometry/gui/MetricsEditorBinder.h"

#include <QPointer>

#include "app/AppState.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingZvk.h"
#include "formats/other/SavingZvk.h"
#include "geometry/gui/frmMetrics.h"
#include "geometry/mdlGeomKv.h"
#include "model/mProj.h"
#include "office/KatalogToWriterCommand.h"
#include "office/gui/frmMenegerReport.h"
#include "tree/ProjectEdit.h"
#include "tree/ZvkAppShell.h"
#include "tree/mTreManipulate.h"

namespace MetricsEditorBinder {

namespace {

// The tool-window id passed to both viewToolsAdd and setToolWindow; the two calls must use the
// same value.
constexpr int kMetricsEditor = 5;

// Each outlet looks up app().curProj and app().ioFiles only when it runs, so the editor always
// works on whichever project is current at that moment. loadContourFrom returns only the result's
// error field.
MetricsOutlets realOutlets(QPointer<MDIfrmMain> main)
{
    MetricsOutlets outlets;
    outlets.loadContour = [](mVnutrKontur& contour, const ContourObject& owner) {
        ZvkAppShell shell;
        return app().ioFiles->LoadingZvk().ReloadMetriksNew(&contour, owner, app().curProj.get(), shell);
    };
    outlets.loadContourFrom = [](mVnutrKontur& contour, const ContourObject& owner, const QString& path) {
        return app().ioFiles->LoadingZvk().ReloadMetriksNewPath(&contour, owner, app().curProj.get(), path).error;
    };
    outlets.saveContour = [](mVnutrKontur* contour) {
        ZvkAppShell shell;
        app().ioFiles->SavingZvk().WriteZvkNew(contour, app().curProj.get(), shell);
    };
    outlets.showExcelKatalog = [main] {
        if (main) frmMenegerReport::showOn(frmMenegerReport::KatalogTab, main);
    };
    outlets.writerKatalog = [](const QStringList& contour) { KatalogToWriterCommand::run(contour); };
    return outlets;
}

// The Edit menu's clean-ups: the contours emptied, the pool purged, the editor and the
// plan refilled. Emptying contours changes what the files hold, so the project is marked.
void clearContours(frmMetrics* editor, void (*clear)(mProj*), bool recomputeAreas)
{
    const auto project = app().curProj;
    if (!project) return;
    clear(project.get());
    project->colPoints.Garbej();
    project->setIPrModify(true);
    // The editor is refilled only if it still exists and is open.
    if (editor && editor->isOpen()) editor->refreshKoor();
    if (app().hooks.redrawPlan) app().hooks.redrawPlan();
    // Only mnuDelAllPoints passes true here; the other clean-up leaves the areas as they were.
    if (recomputeAreas) ProjectEdit::RecomputeAreas();
}

void bindHooks(const QPointer<frmMetrics>& editor)
{
    ShellHooks& hooks = app().hooks;
    hooks.clearMetricEditor = [editor] {
        if (editor) editor->ClearAll();
    };
    hooks.busyWindows.push_back([editor](bool busy) {
        if (editor) editor->setEnabled(!busy);
    });
    treMan().setMetricsEditor(editor.data());
    QObject::connect(editor.data(), &QObject::destroyed, [] {
        app().hooks.clearMetricEditor = nullptr;
        treMan().setMetricsEditor(nullptr);
    });
}

// Both handlers ignore the menu's int argument.
void bindCommands(CommandBinder& binder, const QPointer<frmMetrics>& editor)
{
    binder.setHandler(QStringLiteral("mnuDelAllPoints"),
                      [editor](int) { clearContours(editor, mdlGeomKv::ClearAllMetric, true); });
    binder.setHandler(QStringLiteral("mnuCleareMetricSmejnikov"),
                      [editor](int) { clearContours(editor, mdlGeomKv::ClearSmejnikMetric, false); });
}

}  // namespace

void bind(QObject* mainWindow)
{
    // If there is no MDIfrmMain window or it has no MainCommands child, nothing is built.
    QPointer<MDIfrmMain> main = qobject_cast<MDIfrmMain*>(mainWindow);
    QPointer<MainCommands> commands = mainWindow ? mainWindow->findChild<MainCommands*>() : nullptr;
    if (!main || !commands) return;
    QPointer<frmMetrics> editor = new frmMetrics(*main, [commands] {
        if (commands) commands->viewToolsAdd(kMetricsEditor);
    });
    editor->setOutlets(realOutlets(main));
    // The View menu and toolbar toggles reach the editor through this callback.
    commands->setToolWindow(kMetricsEditor, [editor](bool shown) {
        if (editor) editor->setShown(shown);
    });
    bindHooks(editor);
    bindCommands(commands->commands(), editor);
}

void install()
{
    // Only registers bind; nothing is built until the main window has loaded.
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace MetricsEditorBinder
