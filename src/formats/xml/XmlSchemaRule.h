#pragma once

#include <string_view>
#include <vector>

#include "formats/xml/XmlSchemaTable.h"
#include "platform/xml/XmlDoc.h"

// What the exchange schema says of an element at one place it may stand at
// (XmlSchemaTable): whether its parent may be without it, whether it may be empty,
// whether it is a marker, and which children it cannot be without. The places form the
// tree of the schema: an element's rule is found from its parent's.
class XmlSchemaRule {
public:
    // The rule of the exchange file's root element.
    static const XmlSchemaRule& root();
    // The rule of a child of that name at this place; null where the schema has none.
    const XmlSchemaRule* child(std::string_view name) const;
    // The rule of an element of an exchange tree, found down the way from its root; null
    // where the schema has no place for it.
    static const XmlSchemaRule* of(XmlElem element);

    std::string_view name() const { return m_name; }
    bool optional() const { return m_flags & XmlSchemaTable::kOptional; }
    bool acceptsEmpty() const { return m_flags & XmlSchemaTable::kAcceptsEmpty; }
    bool marker() const { return m_flags & XmlSchemaTable::kMarker; }
    // Whether the element's children leave one of its required children (or every
    // alternative of a required choice) out.
    bool lacksRequiredChild(XmlElem element) const;

    explicit XmlSchemaRule(const XmlSchemaTable::Row& row);

private:
    friend class XmlSchemaRules;

    std::string_view m_name;
    unsigned m_flags;
    std::vector<std::vector<std::string_view>> m_required;  // each a name or a choice's names
    std::vector<const XmlSchemaRule*> m_children;
};
