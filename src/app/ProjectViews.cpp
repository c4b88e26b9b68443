/*
 * Reaches each view through its optional hook in the application state, guarded by that window's
 * visibility flag; call skips an unset hook and swallows std::exception, so one failing view
 * leaves the rest running. In rebuildForCurrent and showNewProject the editors are emptied before
 * the tree refreshes, so they then show the tree's selection.
 */
#include "app/ProjectViews.h"

#include <exception>

#include "app/AppState.h"

namespace ProjectViews {

namespace {

template <typename Hook, typename... Args>
void call(const Hook& hook, Args&&... args)
{
    if (!hook) return;
    // Only std::exception is caught; anything else thrown still propagates to the caller.
    try {
        hook(std::forward<Args>(args)...);
    } catch (const std::exception&) {
        // A view that cannot be rebuilt stays as it is; the others still follow.
    }
}

}  // namespace

void writeBack()
{
    if (app().flagSemVisible) call(app().hooks.writeBackEditor);
}

void refresh()
{
    const AppState& state = app();
    call(state.hooks.refreshTree);
    if (state.flagPolyVisible) call(state.hooks.refreshParcelNavigator);
    if (state.flagOwnVisible) call(state.hooks.refreshOwnerNavigator);
}

void rebuildForCurrent()
{
    const AppState& state = app();
    if (state.flagSemVisible) call(state.hooks.clearEditors);
    call(state.hooks.refreshTree);
    if (state.flagPolyVisible) call(state.hooks.refreshParcelNavigator);
    if (state.flagOwnVisible) call(state.hooks.refreshOwnerNavigator);
    if (state.flagPlanVisible) call(state.hooks.redrawPlan);
    if (state.flagMetrVisible) call(state.hooks.clearMetricEditor);
}

void showNewProject()
{
    if (app().flagSemVisible) call(app().hooks.clearEditors);
    refresh();
    zoomPlanAll();
}

void clickTreeNode(const QString& nodeKey)
{
    call(app().hooks.clickTreeNode, nodeKey);
}

void emptyMetricEditor()
{
    if (app().flagMetrVisible) call(app().hooks.clearMetricEditor);
}

void zoomPlanAll()
{
    if (app().flagPlanVisible) call(app().hooks.zoomPlanAll);
}

WaitPointer::WaitPointer()
{
    call(app().hooks.waitPointer, true);
}

// Runs during stack unwinding too, so the hourglass goes off even when the guarded work throws.
WaitPointer::~WaitPointer()
{
    call(app().hooks.waitPointer, false);
}

}  // namespace ProjectViews
