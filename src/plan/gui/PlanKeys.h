#pragma once

// The keys of the plan window that act on the open projects.
namespace PlanKeys {

// Removes the selected parcels of every open project with their land uses, leaving no
// object that names one of them; each project that lost a parcel is marked modified.
// No question is asked. The selection is emptied and the trees rebuilt.
void deleteSelectedParcels();

// Deselects every parcel and land use and hides every point's mark in every open project.
void deselectAll();

}  // namespace PlanKeys
