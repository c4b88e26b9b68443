#pragma once

#include <vector>

#include "office/TemplPlaceholders.h"

class mProj;

namespace mdlRegCard {

// The council, the district and the region of the project's KOATUU code in their cases,
// each row only when the dictionaries name its unit: "sovet_i" and "sovet_r" (the council of
// the settlement, or of the city or the district the code lies in: "Бахмацька міська",
// "Бахмацької міської"), "raion_i", "raion_r", "r_adm_i", "r_adm_r", "oblast_i", "oblast_r".
//
// The district and the region are also replaced together with the words of their kind that
// follow them ("raion_r району", "r_adm_r районної державної адміністрації", "oblast_r
// області", and the nominative ones), so that each unit reads as what it is: a district as
// "Бахмацького району", a city as "м. Львів", the autonomous republic as "Автономної
// Республіки Крим", a city's administration as "виконавчого комітету Львівської міської
// ради". A unit whose council is the council named, or lies under it, is left out together
// with the blank before it: "рішення sovet_r ради raion_r району oblast_r області" reads
// "рішення Львівської міської ради Львівської області" in Lviv and "рішення Київської
// міської ради" in Kyiv. A code that names no district (a region's, or a city's of special
// status as a whole) empties the district's placeholders and names the state administration
// of the council's own unit: "розпорядження Київської міської державної адміністрації".
void addPlaceRows(std::vector<PlaceholderRow>& rows, const mProj& project);

}  // namespace mdlRegCard
