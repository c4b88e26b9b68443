#include "formats/xml/XmlObjectNames.h"

#include "formats/xml/XmlBlockPlace.h"
#include "platform/xml/XmlOps.h"

QString XmlObjectNames::of(XmlElem element)
{
    const XmlElem block = XmlBlockPlace::blockAbove(element);
    if (!block) return {};
    const auto named = m_named.constFind(block.internal_object());
    if (named != m_named.cend()) return *named;
    const QString name = XmlBlockPlace::ofObject(block, [this](XmlElem each) { return numberOf(each); });
    m_named.insert(block.internal_object(), name);
    return name;
}

int XmlObjectNames::numberOf(XmlElem block)
{
    const QString kind = XmlOps::name(block);
    auto numbers = m_numbers.find(kind);
    if (numbers == m_numbers.end()) {
        numbers = m_numbers.insert(kind, {});
        const std::vector<XmlElem> all = XmlOps::selectNodes(block, QStringLiteral("//") + kind);
        for (std::size_t k = 0; all.size() > 1 && k < all.size(); ++k) numbers->insert(all[k].internal_object(), int(k) + 1);
    }
    return numbers->value(block.internal_object());
}
