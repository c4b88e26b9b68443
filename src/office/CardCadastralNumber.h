#pragma once

#include <QString>

class mPolygon;
class mProj;

namespace mdlRegCard {

// The cadastral number the card and its encumbrance rows write: the KOATUU code, ":" and the
// zone as stored, the whole trimmed; then ":" quarter ":" and the last four characters of the
// parcel number only when the number begins with the project's quarter, so a parcel outside
// the quarter gets the number up to the zone.
QString CardCadastralNumber(const mProj& project, const mPolygon& parcel);

}  // namespace mdlRegCard
