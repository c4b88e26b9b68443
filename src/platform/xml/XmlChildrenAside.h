#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/xml/XmlDoc.h"

// Keeps the children of some elements out of the tree for as long as it lives, and puts
// them back in their order when it ends, however it ends. A search of the tree meanwhile
// passes them by: worth it where many searches would otherwise walk a large subtree that
// holds none of the names they look for. Nothing may be added to the elements meanwhile.
class XmlChildrenAside {
public:
    explicit XmlChildrenAside(std::initializer_list<XmlElem> parents);
    ~XmlChildrenAside();
    XmlChildrenAside(const XmlChildrenAside&) = delete;
    XmlChildrenAside& operator=(const XmlChildrenAside&) = delete;

private:
    // Each parent with the detached element holding its children meanwhile.
    std::vector<std::pair<XmlElem, XmlElem>> m_kept;
};
