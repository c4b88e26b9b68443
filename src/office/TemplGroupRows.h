#pragma once

#include <vector>

#include "office/TemplPlaceholders.h"

class mProj;

namespace mdlRegCard {

// "area1" to "area5" and "ugod1" to "ugod5": the sums of the land-use groups of the settings
// DefUgod1 to DefUgod5 for the card's parcel, "ugod" with the group's name and "га" when the
// setting names one; a sum of 0 deletes both placeholders.
void addGroupRows(std::vector<PlaceholderRow>& rows);

// One numbered row for each neighbour of the project written with "гр." (a citizen), in the
// project's order, then the clearing of the rows numbered 1 to 20.
void addAdjacentRows(std::vector<PlaceholderRow>& rows, const mProj& project);

}  // namespace mdlRegCard
