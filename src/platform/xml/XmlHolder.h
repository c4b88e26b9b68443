#pragma once

#include "platform/xml/XmlDoc.h"

// Where detached elements live. The holder is a top-level element of the document
// beside the exchange tree; each top-most detached element sits alone in a slot of
// the holder, so a "//" search on it can start from the slot and see nothing else.
namespace XmlHolder {

inline constexpr const char* holderName = "sartol.detached";
inline constexpr const char* slotName = "sartol.slot";

// The holder of the document the node belongs to (empty for no node).
XmlElem holderOf(XmlElem anyNode);
// A new empty slot in the holder of the node's document.
XmlElem newSlot(XmlElem anyNode);
bool isHolder(XmlElem node);
bool isSlot(XmlElem node);
// The slot that holds the node, or no element when the node is not detached.
XmlElem slotOf(XmlElem node);
// The top-level ancestor-or-self of the node (its root element or the holder).
XmlElem topLevelOf(XmlElem node);
void dropSlotIfEmpty(XmlElem slot);

}  // namespace XmlHolder
