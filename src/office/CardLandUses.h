#pragma once

#include <memory>
#include <vector>

class mUgodie;

namespace mdlRegCard {

// The land uses of the card's parcel (cardPolygon) in the order of its list, found in the
// current project; a key that no land use of the project has is passed over. Leaves
// cardUgodie at the last one. None without a current project or a card parcel.
std::vector<std::shared_ptr<mUgodie>> cardLandUses();

}  // namespace mdlRegCard
