#include "office/OwnerXmlText.h"

#include "model/mOwner.h"
#include "platform/xml/XmlOps.h"

namespace mdlRegCard {

std::optional<QString> OwnerXmlText(const mOwner& owner, const QString& path)
{
    if (!owner.linkProj()) return std::nullopt;
    // Asking builds the block on first use, which leaves the owner's values as they are.
    const XmlElem info = const_cast<mOwner&>(owner).ProprietorInfo();
    const XmlElem element = info ? XmlOps::selectSingle(info, path) : XmlElem();
    if (!element) return std::nullopt;
    return XmlOps::text(element);
}

}  // namespace mdlRegCard
