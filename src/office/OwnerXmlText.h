#pragma once

#include <QString>
#include <optional>

class mOwner;

namespace mdlRegCard {

// The text of the first element that the path finds below the owner's ProprietorInfo, the
// block made on first use; none for an owner outside any project or without such an element.
std::optional<QString> OwnerXmlText(const mOwner& owner, const QString& path);

}  // namespace mdlRegCard
