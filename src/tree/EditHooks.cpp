/*
 * Marks the project modified and brings windows up to date. changed sets both the project's own
 * modified mark and app().flagModify, then hands the same bits to refresh. It does nothing at all
 * when there is no current project. refresh asks the tree controller to refresh. It calls each
 * navigator or plan hook only while that window's visibility flag is set, and only if the hook is
 * set.
 */
#include "tree/EditHooks.h"

#include "app/AppState.h"
#include "model/mProj.h"
#include "tree/mTreManipulate.h"

namespace {
void call(const std::function<void()>& hook)
{
    if (hook) hook();
}
}  // namespace

void EditHooks::changed(unsigned parts) const
{
    AppState& state = app();
    if (!state.curProj) return;
    state.curProj->setIPrModify(true);
    state.flagModify = true;
    refresh(parts);
}

void EditHooks::refresh(unsigned parts) const
{
    AppState& state = app();
    if (parts & Tree) state.treMan().Refresh();
    if ((parts & Parcels) && state.flagPolyVisible) call(refreshParcels);
    if ((parts & Owners) && state.flagOwnVisible) call(refreshOwners);
    // Only one plan hook runs: with parts 24 (Plan | PlanZoomAll), zoomAllPlan is called and
    // redrawPlan is not.
    if ((parts & PlanZoomAll) && state.flagPlanVisible)
        call(zoomAllPlan);
    else if ((parts & Plan) && state.flagPlanVisible)
        call(redrawPlan);
}

TreeSelection EditHooks::selection()
{
    const mTreManipulate& tree = app().treMan();
    TreeSelection selection;
    selection.key = tree.SelectedItem();
    selection.parentKey = tree.nodes().parentKey(selection.key);
    // The group lists the keys of colSelNodes in that collection's own order.
    selection.group = QStringList(tree.colSelNodes().keys().cbegin(), tree.colSelNodes().keys().cend());
    return selection;
}
