#include "office/RegCardState.h"
#pragma once

#include <array>

// The areas of the card parcel's land uses (cardPolygon, in the current project) summed
// into five groups, in hectares; its leases, subleases and restrictions are not land uses
// and are not summed. Group n is entry n − 1; both routines replace all five
// sums (the callers pass regCard().ugodSum) and leave them at 0 without a current
// project.
namespace mdlRegCard {

using AreaSums = std::array<double, 5>;

// The card's fixed groups by the class of the land use's code (LandUseLists::classOf, the
// classing of the land-use editor and the quarter's summary): arable land in group 2,
// perennial plantings in group 3, pastures in group 4, every other code, the empty one and
// " 05" included, in group 5. Group 1 is the total of groups 2 to 4.
void CardUgodSum(AreaSums& sums);

// The groups the settings DefUgod1 to DefUgod5 define ("01, 02:Рілля": the codes before the
// first ":", split at ",", each trimmed; the name after it is the caller's). A land use counts
// once for every listed code equal to its code as stored, so a code listed twice counts
// twice; a blank setting leaves its sum at 0.
void TemplUgodSum(AreaSums& sums);

}  // namespace mdlRegCard
