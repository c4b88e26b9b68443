#include "platform/xml/XmlChildrenAside.h"

#include "platform/xml/XmlOps.h"

namespace {

void moveChildren(XmlElem from, XmlElem to)
{
    while (const XmlElem child = from.first_child())
        to.append_move(child);
}

}  // namespace

XmlChildrenAside::XmlChildrenAside(std::initializer_list<XmlElem> parents)
{
    for (const XmlElem parent : parents) {
        if (!parent || !parent.first_child())
            continue;
        const XmlElem keeper = XmlOps::createElementBeside(parent, QStringLiteral("aside"));
        if (!keeper)
            continue;
        moveChildren(parent, keeper);
        m_kept.emplace_back(parent, keeper);
    }
}

XmlChildrenAside::~XmlChildrenAside()
{
    for (const auto& [parent, keeper] : m_kept) {
        moveChildren(keeper, parent);
        XmlOps::remove(keeper);
    }
}
