#include "platform/xml/XmlRemovalLog.h"

#include "platform/xml/XmlOps.h"

XmlRemovalLog::~XmlRemovalLog()
{
    // Put back in reverse, each element's next sibling is in place again before it.
    for (auto place = m_places.rbegin(); place != m_places.rend(); ++place)
        XmlOps::insertBefore(place->parent, place->element, place->next);
}

void XmlRemovalLog::remove(XmlElem element)
{
    const XmlElem parent = element.parent();
    const XmlElem next = element.next_sibling();
    XmlOps::detach(element);
    if (element.parent() != parent)
        m_places.push_back({element, parent, next});
}
