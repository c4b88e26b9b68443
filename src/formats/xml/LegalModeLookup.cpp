/*
 * Tags each LegalModeInfo with the first proprietor whose reading takes it out of the document.
 * Owners are then answered in rising order by a cursor that only moves forward.
 */
#include "formats/xml/LegalModeLookup.h"

#include <QHash>
#include <algorithm>
#include <limits>

#include "platform/xml/XmlOps.h"

namespace {

// Marks a legal mode outside every proprietor; such a mode never leaves, so forOwner never skips
// it.
constexpr std::size_t kStays = std::numeric_limits<std::size_t>::max();

// The smallest index among the proprietors that hold the element; an outer block is
// read before the blocks inside it.
std::size_t leavingIndex(XmlElem element, const QHash<const void*, std::size_t>& proprietorIndex)
{
    std::size_t first = kStays;
    for (XmlElem up = element.parent(); up; up = up.parent()) {
        const auto found = proprietorIndex.constFind(up.internal_object());
        if (found != proprietorIndex.constEnd()) first = std::min(first, *found);
    }
    return first;
}

}  // namespace

LegalModeLookup::LegalModeLookup(XmlElem root, const std::vector<XmlElem>& proprietors)
{
    QHash<const void*, std::size_t> proprietorIndex;
    for (std::size_t i = 0; i < proprietors.size(); ++i) proprietorIndex.insert(proprietors[i].internal_object(), i);
    for (const XmlElem element : XmlOps::selectNodes(root, QStringLiteral(".//LegalModeInfo")))
        m_candidates.push_back({element, leavingIndex(element, proprietorIndex)});
}

XmlElem LegalModeLookup::forOwner(std::size_t index)
{
    while (m_next < m_candidates.size() && m_candidates[m_next].leavesWith < index) ++m_next;
    return m_next < m_candidates.size() ? m_candidates[m_next].element : XmlElem();
}
