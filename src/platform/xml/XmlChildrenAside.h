#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/xml/XmlDoc.h"

// Keeps some elements with everything below them out of the tree for as long as it
// lives, each replaced by an empty element of its name, and puts them back when it ends,
// however it ends. A search of the tree meanwhile passes their children by: worth it
// where many searches would otherwise walk a large subtree that holds none of the names
// they look for. Handles to the elements stay valid; nothing may be added to the
// stand-ins meanwhile.
class XmlChildrenAside {
public:
    explicit XmlChildrenAside(std::initializer_list<XmlElem> parents);
    ~XmlChildrenAside();
    XmlChildrenAside(const XmlChildrenAside&) = delete;
    XmlChildrenAside& operator=(const XmlChildrenAside&) = delete;

private:
    // Each element with the empty element standing in its place meanwhile.
    std::vector<std::pair<XmlElem, XmlElem>> m_kept;
};
