/*
 * Creates the plan window when the main window loads and wires it to the main window's commands.
 * These are the tool-window toggle at slot kPlanWindow, the plan's edit and raster buttons, and
 * the point-analysis handler. The analysis reports its progress through a callback into a wait
 * window. If points were flagged and the plan is visible, they start to blink; otherwise the plan
 * is redrawn.
 */
#include "plan/gui/PlanWindowBinder.h"

#include <QLabel>
#include <QPointer>

#include "app/AppState.h"
#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "app/gui/frmMess.h"
#include "geometry/mdlTestPoint.h"
#include "plan/memObj.h"
#include "plan/gui/PlanEditCommands.h"
#include "plan/gui/RasterCommands.h"
#include "plan/gui/frmPlan.h"

namespace PlanWindowBinder {

namespace {

constexpr int kPlanWindow = 0;

// The analysis with its progress in the wait window; then the flagged points blink while
// the plan is open, or the plan is redrawn when none was flagged.
void analysePoints(MDIfrmMain& main, frmPlan& plan)
{
    AppState& state = app();
    if (!state.curProj) return;
    frmMess progress(&main);
    // The callback gets a title and a progress text. An empty title means the analysis has
    // finished, and the wait window is hidden.
    const bool found = mdlTestPoint::TestPoints(state.curProj.get(), [&progress](const QString& title, const QString& done) {
        if (title.isEmpty()) {
            progress.hide();
            return;
        }
        progress.Label1->setText(title);
        progress.Label2->setText(done);
        if (!progress.isVisible()) progress.show();
        progress.Label2->repaint();
    });
    if (QLabel* panel = main.statusPanel(9)) panel->clear();
    // With the plan closed, the result shows only through the points' flags.
    if (!state.flagPlanVisible) return;
    if (found)
        plan.startBlink();
    else
        memPlan().Redraw();
}

}  // namespace

void bind(QObject* mainWindow)
{
    auto* main = qobject_cast<MDIfrmMain*>(mainWindow);
    // Held as a QPointer so the frame's close lambda does nothing once the commands object is
    // gone.
    QPointer<MainCommands> commands = mainWindow ? mainWindow->findChild<MainCommands*>() : nullptr;
    if (!main || !commands) return;
    // Closing by the frame goes through viewToolsAdd, the same path as the menu, so menu and
    // window stay in step.
    auto* plan = new frmPlan(*main, [commands] {
        if (commands) commands->viewToolsAdd(kPlanWindow);
    });
    PlanEditCommands::install(*plan);
    commands->setToolWindow(kPlanWindow, [plan](bool shown) { plan->setShown(shown); });
    RasterCommands::bind(*plan);
    commands->commands().setHandler(QStringLiteral("mdlTestPoint.TestPoints"),
                                    [main, plan](int) { analysePoints(*main, *plan); });
}

void install()
{
    app().hooks.chainMainWindowLoaded(bind);
}

}  // namespace PlanWindowBinder
