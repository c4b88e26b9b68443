#include "platform/xml/XmlChildrenAside.h"

#include "platform/xml/XmlOps.h"

// The elements move whole, so a large list costs two moves, not one for each child.
XmlChildrenAside::XmlChildrenAside(std::initializer_list<XmlElem> parents)
{
    for (const XmlElem parent : parents) {
        if (!parent || !parent.first_child() || !XmlOps::isAttached(parent))
            continue;
        const XmlElem standIn = parent.parent().insert_child_before(parent.name(), parent);
        if (!standIn)
            continue;
        XmlOps::detach(parent);
        m_kept.emplace_back(parent, standIn);
    }
}

XmlChildrenAside::~XmlChildrenAside()
{
    for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
        const auto& [parent, standIn] = *kept;
        XmlOps::insertBefore(standIn.parent(), parent, standIn);
        XmlOps::remove(standIn);
    }
}
