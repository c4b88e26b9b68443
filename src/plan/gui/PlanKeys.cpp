#include "plan/gui/PlanKeys.h"

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "tree/ObjectRemoval.h"
#include "tree/mTreManipulate.h"

namespace PlanKeys {

namespace {

QStringList selectedParcels(const mProj& project)
{
    QStringList keys;
    for (const auto& parcel : project.colPolygons)
        if (parcel->mSelected()) {
            parcel->setMSelected(false);
            keys << parcel->Pol_ID;
        }
    return keys;
}

}  // namespace

void deleteSelectedParcels()
{
    AppState& state = app();
    if (!state.colProjs) return;
    for (const auto& project : *state.colProjs) {
        const QStringList keys = selectedParcels(*project);
        if (keys.isEmpty()) continue;
        ObjectRemoval::removeParcels(*project, keys);
        project->setIPrModify(true);
    }
    state.colSelected.clear();
    treMan().Refresh();
    if (state.flagPolyVisible && state.hooks.refreshParcelNavigator) state.hooks.refreshParcelNavigator();
}

void deselectAll()
{
    if (!app().colProjs) return;
    for (const auto& project : *app().colProjs) {
        for (const auto& parcel : project->colPolygons) parcel->setMSelected(false);
        for (const auto& landUse : project->colUgodies) landUse->setMSelected(false);
        for (const auto& point : project->colPoints) point->mVisible = false;
    }
}

}  // namespace PlanKeys
