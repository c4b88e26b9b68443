#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The elements the pruning judges (XmlPrune), gathered in document order by one walk of
// the tree: by name, each into the list of the pass that judges that name, and the
// legal modes. The walk may be one made anyway (XmlSavedForm::normalize) that hands each
// element to take(). Meanwhile each element gets the schema's spelling of its name and
// loses the attributes the schema does not know.
class XmlPruneCandidates {
public:
    // The names the passes judge, by pass.
    explicit XmlPruneCandidates(std::span<const char* const> passNames);

    // Gathers the elements of root's subtree.
    void gather(XmlElem root);
    // Takes the next element of a walk in document order; false for one whose subtree
    // holds nothing to judge, which the walk may pass by: the point and line lists.
    bool take(XmlElem element);

    const std::vector<XmlElem>& of(std::size_t pass) const { return m_elements[pass]; }
    const std::vector<XmlElem>& legalModes() const { return m_legalModes; }

private:
    std::size_t passOf(const char* name) const;

    std::span<const char* const> m_passNames;
    // The passes by the first byte of their names: most names need no comparison.
    std::array<std::vector<std::size_t>, 256> m_passesByInitial;
    std::vector<std::vector<XmlElem>> m_elements;
    std::vector<XmlElem> m_legalModes;
};
