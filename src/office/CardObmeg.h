#pragma once

#include <QString>
#include <array>
#include <vector>

// The rows of the card's table of encumbrances: the leases, subleases, servitudes and
// restrictions of the card's parcel (cardPolygon) and of its land uses.
namespace mdlRegCard {

// Twelve cells: 1 the row number, 2 the cadastral number, 3 the kind ("оренда",
// "суборенда", "сервітут", "обмеження"), 4 the letter ("О", "С") or the code, 5 the other
// party's code, 6 the area, 7 the payment or value, 9 the term, 10 the registration number,
// 12 the servitude's basis; 8 and 11 stay empty. Cell n is entry n − 1.
using ObmegRow = std::array<QString, 12>;

// The rows in the card's order: the parcel's lease, sublease, servitude and restriction,
// then the leases of its land uses, their subleases, servitudes and restrictions, each
// made when one of its fields is filled. A land-use key that the project lacks is passed
// over. A cell whose number cannot be read stays empty. Sets flagObmeg when a row is made
// and leaves cardUgodie at the last land use; no rows without a current project.
std::vector<ObmegRow> FillCardObmeg();

}  // namespace mdlRegCard
