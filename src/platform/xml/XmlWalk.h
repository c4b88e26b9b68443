#pragma once

#include "platform/xml/XmlDoc.h"

namespace XmlWalk {

// The node after node's own subtree in a walk of top's subtree in document order; no
// node when nothing follows it there. Node must lie in that subtree.
inline XmlElem nextAfterSubtree(XmlElem node, XmlElem top)
{
    while (node != top && !node.next_sibling()) node = node.parent();
    return node == top ? XmlElem() : node.next_sibling();
}

// The node after node in a walk of top's subtree in document order (top itself first);
// no node after the last. Node must lie in that subtree.
inline XmlElem nextInSubtree(XmlElem node, XmlElem top)
{
    return node.first_child() ? node.first_child() : nextAfterSubtree(node, top);
}

}  // namespace XmlWalk
