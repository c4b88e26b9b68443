/*
 * Finds the holder element at the document's top level and manages its slots, each a holder child
 * that wraps one detached subtree; slotOf and topLevelOf walk up the parents to tell where a node
 * stands.
 */
#include "platform/xml/XmlHolder.h"

namespace XmlHolder {

XmlElem holderOf(XmlElem anyNode)
{
    if (!anyNode)
        return {};
    return anyNode.root().child(holderName);
}

XmlElem newSlot(XmlElem anyNode)
{
    XmlElem holder = holderOf(anyNode);
    return holder ? holder.append_child(slotName) : XmlElem();
}

bool isHolder(XmlElem node)
{
    // The holder must be a direct child of the document node, so an element of that name deeper in
    // a tree is never taken for it.
    return node.type() == pugi::node_element && node.parent().type() == pugi::node_document
           && std::string_view(node.name()) == holderName;
}

bool isSlot(XmlElem node)
{
    return node.type() == pugi::node_element && isHolder(node.parent())
           && std::string_view(node.name()) == slotName;
}

XmlElem slotOf(XmlElem node)
{
    for (XmlElem up = node.parent(); up; up = up.parent()) {
        if (isSlot(up))
            return up;
    }
    return {};
}

XmlElem topLevelOf(XmlElem node)
{
    if (!node || node.type() == pugi::node_document)
        return {};
    while (node.parent() && node.parent().type() != pugi::node_document)
        node = node.parent();
    return node;
}

void dropSlotIfEmpty(XmlElem slot)
{
    // Only an empty slot is removed; a slot still wrapping its element stays.
    if (isSlot(slot) && !slot.first_child())
        slot.parent().remove_child(slot);
}

}  // namespace XmlHolder
