/*
 * Moves elements out of the tree into one waiting slot and records each one's parent and next
 * sibling. The destructor restores them in reverse order and then removes the waiting slot, so
 * handles stay valid throughout.
 */
#include "platform/xml/XmlRemovalLog.h"

#include "platform/xml/XmlHolder.h"

XmlRemovalLog::~XmlRemovalLog()
{
    // Put back in reverse, each element's next sibling is in place again before it.
    for (auto place = m_places.rbegin(); place != m_places.rend(); ++place) {
        if (place->next)
            place->parent.insert_move_before(place->element, place->next);
        else
            place->parent.append_move(place->element);
    }
    // By this point every element has been moved out, so removing the waiting slot deletes nothing
    // that was taken.
    if (m_waiting) m_waiting.parent().remove_child(m_waiting);
}

bool XmlRemovalLog::remove(XmlElem element)
{
    const XmlElem parent = element.parent();
    if (element.type() != pugi::node_element || !parent || XmlHolder::isHolder(element) || XmlHolder::isSlot(parent))
        return false;
    // Elements that still keep what their file held are refused.
    if (m_keepingFileOf && m_keepingFileOf->keepsWhatFileHeld(element)) return false;
    if (!m_waiting) m_waiting = XmlHolder::newSlot(element);
    // The next sibling is read before the move, since afterwards the element has different
    // siblings.
    const XmlElem next = element.next_sibling();
    if (!m_waiting || !m_waiting.append_move(element)) return false;
    m_places.push_back({element, parent, next});
    return true;
}
