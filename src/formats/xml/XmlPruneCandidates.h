#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/xml/XmlDoc.h"

class XmlSchemaRule;

// The elements the pruning judges (XmlPrune), gathered in document order by one walk of
// the tree: by name, each into the list of the pass that judges that name, the legal
// modes, and the program's own elements (not the file's, XmlDoc::heldByFile) that may
// be unfilled (XmlPruneUnfilled): all but those holding a text of their own, at places
// the schema has (XmlSchemaRule). The walk may be one made anyway (XmlSavedForm::normalize) that hands each
// element to take(). Meanwhile each element gets the schema's spelling of its name and
// loses the attributes the schema does not know.
class XmlPruneCandidates {
public:
    // The names the passes judge, by pass; doc is the document of the tree.
    XmlPruneCandidates(std::span<const char* const> passNames, const XmlDoc& doc);

    // Gathers the elements of root's subtree.
    void gather(XmlElem root);
    // Takes the next element of a walk in document order; false for one whose subtree
    // holds nothing to judge, which the walk may pass by: the point and line lists.
    bool take(XmlElem element);

    const std::vector<XmlElem>& of(std::size_t pass) const { return m_elements[pass]; }
    const std::vector<XmlElem>& legalModes() const { return m_legalModes; }
    // The program's elements at places the schema has, each with its rule there.
    struct Placed {
        XmlElem element;
        const XmlSchemaRule* rule;
    };
    const std::vector<Placed>& programMade() const { return m_programMade; }
    const XmlDoc& doc() const { return m_doc; }

private:
    std::size_t passOf(const char* name) const;
    // The schema's rule for the element, from the rules of the elements above it on the walk.
    const XmlSchemaRule* ruleOf(XmlElem element, const char* name);

    std::span<const char* const> m_passNames;
    // The passes by the first byte of their names: most names need no comparison.
    std::array<std::vector<std::size_t>, 256> m_passesByInitial;
    std::vector<std::vector<XmlElem>> m_elements;
    std::vector<XmlElem> m_legalModes;
    const XmlDoc& m_doc;
    std::vector<Placed> m_programMade;
    // The elements from the root to the last taken, with their rules.
    std::vector<std::pair<XmlElem, const XmlSchemaRule*>> m_path;
};
