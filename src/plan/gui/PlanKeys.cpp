/*
 * Implements the plan window's keys over every open project. Deletion gathers each project's
 * selected parcel keys and hands them to ObjectDeletion, then rebuilds the views once. Deselection
 * clears the flags directly. Both do nothing when there is no project list.
 */
#include "plan/gui/PlanKeys.h"

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "tree/EditRefresh.h"
#include "tree/ObjectDeletion.h"

namespace PlanKeys {

namespace {

// The Pol_ID keys of the project's selected parcels, in colPolygons order; empty when none is
// selected.
QStringList selectedParcels(const mProj& project)
{
    QStringList keys;
    for (const auto& parcel : project.colPolygons)
        if (parcel->mSelected()) keys << parcel->Pol_ID;
    return keys;
}

}  // namespace

void deleteSelectedParcels()
{
    if (!app().colProjs) return;
    // A parcel deleted leaves the selection; one the user kept stays selected.
    for (const auto& project : *app().colProjs)
        ObjectDeletion::run(*project, ObjectDeletion::asThemselves(selectedParcels(*project)));
    // Runs once after every project has been handled, not once per project.
    EditRefresh::refresh(EditRefresh::Tree | EditRefresh::Parcels | EditRefresh::Owners);
}

void deselectAll()
{
    if (!app().colProjs) return;
    for (const auto& project : *app().colProjs) {
        for (const auto& parcel : project->colPolygons) parcel->setMSelected(false);
        for (const auto& landUse : project->colUgodies) landUse->setMSelected(false);
        // Points are not deselected through a selected flag here: clearing mVisible is what hides
        // their mark.
        for (const auto& point : project->colPoints) point->mVisible = false;
    }
}

}  // namespace PlanKeys
