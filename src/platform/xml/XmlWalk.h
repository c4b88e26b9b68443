#pragma once

#include "platform/xml/XmlDoc.h"

namespace XmlWalk {

// The node after node in a walk of top's subtree in document order (top itself first);
// no node after the last. Node must lie in that subtree.
inline XmlElem nextInSubtree(XmlElem node, XmlElem top)
{
    if (node.first_child()) return node.first_child();
    while (node != top && !node.next_sibling()) node = node.parent();
    return node == top ? XmlElem() : node.next_sibling();
}

}  // namespace XmlWalk
