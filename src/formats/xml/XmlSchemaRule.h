#pragma once

#include <functional>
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
    // Children the element cannot be without: at least least of them bear one of the names
    // (several for a choice).
    struct Requirement {
        std::vector<std::string_view> names;
        std::size_t least = 1;
    };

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
    // Whether an empty element is a valid one: its type takes an empty text, or it takes
    // the value the schema gives it.
    bool validEmpty() const { return m_flags & (XmlSchemaTable::kAcceptsEmpty | XmlSchemaTable::kTakesDefault); }
    const std::vector<Requirement>& requirements() const { return m_required; }
    // The required choice one of whose alternatives bears the name; null for none.
    const Requirement* choiceOf(std::string_view name) const;
    // Whether the element's children leave one of its required children (or every
    // alternative of a required choice) out.
    bool lacksRequiredChild(XmlElem element) const;
    // A requirement the children leave unmet, with how many of them meet it.
    struct Shortfall {
        const Requirement* required;
        std::size_t count;
    };
    // The requirements the element's children leave unmet, fewer of them there than the
    // least the schema asks counted too.
    std::vector<Shortfall> shortfalls(XmlElem element) const;
    // The same of children the caller counts: how many meet a requirement, or at least as
    // many as it asks.
    std::vector<Shortfall> shortfalls(const std::function<std::size_t(const Requirement&)>& count) const;

    explicit XmlSchemaRule(const XmlSchemaTable::Row& row);

private:
    friend class XmlSchemaRules;

    std::string_view m_name;
    unsigned m_flags;
    std::vector<Requirement> m_required;
    std::vector<const XmlSchemaRule*> m_children;
};
