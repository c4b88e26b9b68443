/*
 * Takes elements out of the tree, recording each one's parent and next sibling so that putBack can
 * restore them, last first, to the same places. `takeOut` climbs upward while taking a node out
 * leaves its parent, which was valid before, lacking a required child, and while `mayGo` lets that
 * parent go too. If `mayGo` refuses, only this call's removals are undone.
 */
#include "formats/xml/XmlTakenOut.h"

#include "formats/xml/XmlSchemaRule.h"
#include "platform/xml/XmlOps.h"

XmlTakenOut::Outcome XmlTakenOut::takeOut(XmlElem element, const std::function<bool(XmlElem)>& mayGo)
{
    const std::size_t start = m_taken.size();
    XmlElem out = element;
    while (takenOut(out)) {
        const XmlElem parent = m_taken.back().parent;
        if (!mayGo(parent)) {
            putBack(start);
            return {{}, parent, out};
        }
        out = parent;
    }
    return {out, {}, {}};
}

bool XmlTakenOut::takenOut(XmlElem element)
{
    const XmlElem parent = element.parent();
    const XmlSchemaRule* rule = XmlSchemaRule::of(parent);
    // Validity is judged before detaching, so a parent that already lacked a child does not extend
    // the climb.
    const bool validBefore = rule && !rule->lacksRequiredChild(parent);
    m_taken.push_back({element, parent, element.next_sibling()});
    XmlOps::detach(element);
    return validBefore && rule->lacksRequiredChild(parent);
}

void XmlTakenOut::putBack(std::size_t start)
{
    for (; m_taken.size() > start; m_taken.pop_back())
        XmlOps::insertBefore(m_taken.back().parent, m_taken.back().element, m_taken.back().before);
}
