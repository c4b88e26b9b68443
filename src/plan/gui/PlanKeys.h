#pragma once

// The keys of the plan window that act on the open projects.
namespace PlanKeys {

// Deletes the selected parcels of every open project as every deletion does (ObjectDeletion):
// with their land uses, and with a document they leave without a parcel and the owners only
// it lists, after the question naming them; each project that lost a parcel is marked
// modified. Parcels a No kept stay selected. The trees and navigators are rebuilt.
void deleteSelectedParcels();

// Deselects every parcel and land use and hides every point's mark in every open project.
void deselectAll();

}  // namespace PlanKeys
