/*
 * Does the same work as EditHooks, with free functions in place of members. The tree is reached
 * through treMan(), and the navigator and plan hooks are read from app().hooks. changed marks the
 * project and app().flagModify only when a project is current, then calls refresh with the same
 * bits. Each window hook runs only while its visibility flag is set.
 */
#include "tree/EditRefresh.h"

#include "app/AppState.h"
#include "model/mProj.h"
#include "tree/mTreManipulate.h"

namespace EditRefresh {

namespace {
void call(const std::function<void()>& hook)
{
    if (hook) hook();
}
}  // namespace

void changed(unsigned parts)
{
    AppState& state = app();
    if (!state.curProj) return;
    state.curProj->setIPrModify(true);
    state.flagModify = true;
    refresh(parts);
}

void refresh(unsigned parts)
{
    AppState& state = app();
    if (parts & Tree) treMan().Refresh();
    if ((parts & Parcels) && state.flagPolyVisible) call(state.hooks.refreshParcelNavigator);
    if ((parts & Owners) && state.flagOwnVisible) call(state.hooks.refreshOwnerNavigator);
    // PlanZoomAll wins over Plan: parts 24 zooms the plan and skips the plain redraw.
    if ((parts & PlanZoomAll) && state.flagPlanVisible)
        call(state.hooks.zoomPlanAll);
    else if ((parts & Plan) && state.flagPlanVisible)
        call(state.hooks.redrawPlan);
}

TreeSelection selection()
{
    const mTreManipulate& tree = treMan();
    TreeSelection selection;
    selection.key = tree.SelectedItem();
    selection.parentKey = tree.nodes().parentKey(selection.key);
    selection.group = QStringList(tree.colSelNodes().keys().cbegin(), tree.colSelNodes().keys().cend());
    return selection;
}

}  // namespace EditRefresh
