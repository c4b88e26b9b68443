/*
 * Builds the schema's tree of places once from the table's rows and answers, at each place, which
 * children an element cannot be without and how many of them it has. Each row's required text
 * becomes a list of requirements ("A|B:3" gives the names A and B with a least count of 3), and
 * each place is linked into its parent's children by the row's parent index, so a parent's row
 * must come first. `of` finds an element's place by walking down by name from the root.
 * `shortfalls` reports each requirement met too few times, counting either the element's children
 * or whatever the caller counts.
 */
#include "formats/xml/XmlSchemaRule.h"

#include <algorithm>
#include <deque>
#include <string>

namespace {

// Empty parts between separators are kept ("a,,b" gives a, "", b), but a trailing separator adds
// no empty last part, and empty text gives no parts.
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

// "Point:3": the names and the least count.
XmlSchemaRule::Requirement requirement(std::string_view text)
{
    const std::size_t colon = text.find(':');
    // Without a colon, substr(0, npos) takes the whole text and least stays 1; "Point:3" gives the
    // names {Point} with least 3.
    XmlSchemaRule::Requirement required{split(text.substr(0, colon), '|')};
    if (colon != std::string_view::npos)
        required.least = std::size_t(std::stoul(std::string(text.substr(colon + 1))));
    return required;
}

// How many children of the element meet the requirement, counted up to the most asked.
std::size_t countIn(XmlElem element, const XmlSchemaRule::Requirement& required, std::size_t most)
{
    std::size_t count = 0;
    // Counting stops once most children are found, so a requirement is counted no further than the
    // caller needs.
    for (XmlElem child = element.first_child(); child && count < most; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        // A child bearing any one of the names counts once.
        for (const std::string_view name : required.names)
            if (name == child.name()) {
                ++count;
                break;
            }
    }
    return count;
}

}  // namespace

// Every place of the schema, each linked to the places of its children.
class XmlSchemaRules {
public:
    XmlSchemaRules()
    {
        for (const XmlSchemaTable::Row& row : XmlSchemaTable::rows()) {
            m_places.emplace_back(row);
            // The parent's row came earlier, so its place already exists; a deque's emplace_back
            // leaves the addresses of earlier places valid, so the pointers stored here stay good.
            if (row.parent >= 0) m_places[std::size_t(row.parent)].m_children.push_back(&m_places.back());
        }
    }

    static const XmlSchemaRules& instance()
    {
        // Built once, on first use; a function-local static is initialised exactly once even when
        // called from several threads.
        static const XmlSchemaRules rules;
        return rules;
    }

    const XmlSchemaRule& root() const { return m_places.front(); }

private:
    std::deque<XmlSchemaRule> m_places;  // in the table's order; a deque keeps each where it is
};

XmlSchemaRule::XmlSchemaRule(const XmlSchemaTable::Row& row) : m_name(row.name), m_flags(row.flags)
{
    for (const std::string_view text : split(row.required, ',')) m_required.push_back(requirement(text));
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
    // Collects the element and the elements above it, stopping at the document node, so the last
    // entry is the topmost element; a null element gives an empty way.
    for (XmlElem node = element; node.type() == pugi::node_element; node = node.parent()) way.push_back(node);
    if (way.empty() || root().name() != way.back().name()) return nullptr;
    const XmlSchemaRule* rule = &root();
    // Descends one name at a time and ends with null at the first name the current place has no
    // child for.
    for (auto node = way.rbegin() + 1; node != way.rend() && rule; ++node) rule = rule->child(node->name());
    return rule;
}

const XmlSchemaRule::Requirement* XmlSchemaRule::choiceOf(std::string_view name) const
{
    for (const Requirement& required : m_required) {
        const bool named = std::find(required.names.begin(), required.names.end(), name) != required.names.end();
        // Only a requirement of two or more names is a choice; a single required name never is.
        if (required.names.size() > 1 && named) return &required;
    }
    return nullptr;
}

bool XmlSchemaRule::lacksRequiredChild(XmlElem element) const
{
    // A count of 1 is enough to tell none from some.
    return std::any_of(m_required.begin(), m_required.end(),
                       [&](const Requirement& required) { return countIn(element, required, 1) == 0; });
}

std::vector<XmlSchemaRule::Shortfall> XmlSchemaRule::shortfalls(XmlElem element) const
{
    // Counting up to least means a met requirement reads exactly least, and an unmet one reads its
    // true count.
    return shortfalls([&](const Requirement& required) { return countIn(element, required, required.least); });
}

std::vector<XmlSchemaRule::Shortfall> XmlSchemaRule::shortfalls(
    const std::function<std::size_t(const Requirement&)>& count) const
{
    std::vector<Shortfall> unmet;
    for (const Requirement& required : m_required)
        if (const std::size_t met = count(required); met < required.least) unmet.push_back({&required, met});
    return unmet;
}
