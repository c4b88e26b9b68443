#pragma once

#include <QString>

// The council's name as the placeholder fills decline it. The council dictionary holds most
// village councils as the council and its seat, "Нижньотурівська/с.Нижній Турів"; the
// council is then named by its first part and the kind of its seat: "Нижньотурівська
// сільська" (a village, "с."), "… селищна" (a settlement, "с-ще" or "смт"), "… міська" (a
// town, "м."). A seat of another kind leaves the first part alone; a name without "/" is
// taken as it stands.
namespace mdlRegCard {

QString CouncilName(const QString& dictionaryName);

}  // namespace mdlRegCard
