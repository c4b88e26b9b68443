#include "formats/xml/XmlSchemaRule.h"

#include <deque>

namespace {

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return parts;
}

}  // namespace

// Every place of the schema, each linked to the places of its children.
class XmlSchemaRules {
public:
    XmlSchemaRules()
    {
        for (const XmlSchemaTable::Row& row : XmlSchemaTable::rows()) {
            m_places.emplace_back(row);
            if (row.parent >= 0) m_places[std::size_t(row.parent)].m_children.push_back(&m_places.back());
        }
    }

    static const XmlSchemaRules& instance()
    {
        static const XmlSchemaRules rules;
        return rules;
    }

    const XmlSchemaRule& root() const { return m_places.front(); }

private:
    std::deque<XmlSchemaRule> m_places;  // in the table's order; a deque keeps each where it is
};

XmlSchemaRule::XmlSchemaRule(const XmlSchemaTable::Row& row) : m_name(row.name), m_flags(row.flags)
{
    for (const std::string_view names : split(row.required, ',')) m_required.push_back(split(names, '|'));
}

const XmlSchemaRule& XmlSchemaRule::root()
{
    return XmlSchemaRules::instance().root();
}

const XmlSchemaRule* XmlSchemaRule::child(std::string_view name) const
{
    for (const XmlSchemaRule* place : m_children)
        if (place->m_name == name) return place;
    return nullptr;
}

const XmlSchemaRule* XmlSchemaRule::of(XmlElem element)
{
    std::vector<XmlElem> way;
    for (XmlElem node = element; node.type() == pugi::node_element; node = node.parent()) way.push_back(node);
    if (way.empty() || root().name() != way.back().name()) return nullptr;
    const XmlSchemaRule* rule = &root();
    for (auto node = way.rbegin() + 1; node != way.rend() && rule; ++node) rule = rule->child(node->name());
    return rule;
}

bool XmlSchemaRule::lacksRequiredChild(XmlElem element) const
{
    for (const std::vector<std::string_view>& names : m_required) {
        bool present = false;
        for (XmlElem child = element.first_child(); child && !present; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            for (const std::string_view name : names) present = present || name == child.name();
        }
        if (!present) return true;
    }
    return false;
}
