#include "formats/xml/XmlPruneCandidates.h"

#include <cstring>

#include "formats/xml/XmlSchemaRule.h"
#include "platform/xml/XmlWalk.h"

namespace {

// Files written elsewhere spell the expertise authority with a Cyrillic capital А; the
// schema knows only the Latin spelling.
void spellAsSchema(XmlElem element, const char* name)
{
    if (name[0] == 'E' && std::strcmp(name, "Expertise\u0410uthority") == 0)
        element.set_name("ExpertiseAuthority");
}

// The schema knows no attribute; files written elsewhere carry some of their own
// ("object_id"). Namespace declarations and the schema instance's attributes stay.
void dropForeignAttributes(XmlElem element)
{
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;) {
        const pugi::xml_attribute next = attribute.next_attribute();
        const char* name = attribute.name();
        const bool kept = std::strncmp(name, "xmlns", 5) == 0 || std::strncmp(name, "xsi:", 4) == 0;
        if (!kept) element.remove_attribute(attribute);
        attribute = next;
    }
}

// The point and line lists hold only the metric, where no pass finds anything to judge;
// on a large quarter they are most of the tree.
bool holdsMetricOnly(XmlElem element, const char* name)
{
    return name[0] == 'P' && (std::strcmp(name, "PointInfo") == 0 || std::strcmp(name, "Polyline") == 0)
           && std::strcmp(element.parent().name(), "MetricInfo") == 0;
}

// An element whose text is its own can never be unfilled.
bool holdsOwnText(XmlElem element)
{
    const XmlElem first = element.first_child();
    return first.type() == pugi::node_pcdata && *first.value() && !first.next_sibling();
}

// The engineer in the firm's "Executor", an element of its parent's name, is judged whole;
// what it holds is passed by, written as the quarter editor fills it.
bool belowNamesake(XmlElem parent)
{
    const XmlElem above = parent.parent();
    return above.type() == pugi::node_element && std::strcmp(above.name(), parent.name()) == 0;
}

}  // namespace

XmlPruneCandidates::XmlPruneCandidates(std::span<const char* const> passNames, const XmlDoc& doc)
    : m_passNames(passNames), m_elements(passNames.size()), m_doc(doc)
{
    for (std::size_t pass = 0; pass < passNames.size(); ++pass)
        m_passesByInitial[static_cast<unsigned char>(passNames[pass][0])].push_back(pass);
}

void XmlPruneCandidates::gather(XmlElem root)
{
    for (XmlElem node = root; node;) {
        const bool element = node.type() == pugi::node_element;
        const bool passBy = element && !take(node);
        node = passBy ? XmlWalk::nextAfterSubtree(node, root) : XmlWalk::nextInSubtree(node, root);
    }
}

bool XmlPruneCandidates::take(XmlElem element)
{
    const char* name = element.name();
    spellAsSchema(element, name);
    dropForeignAttributes(element);
    name = element.name();
    if (const std::size_t pass = passOf(name); pass < m_passNames.size())
        m_elements[pass].push_back(element);
    else if (name[0] == 'L' && std::strcmp(name, "LegalModeInfo") == 0)
        m_legalModes.push_back(element);
    // The lists' children are printed from the model: the tree holds none of them.
    if (holdsMetricOnly(element, name)) return false;
    const XmlSchemaRule* rule = ruleOf(element, name);
    if (rule && !m_doc.heldByFile(element) && !holdsOwnText(element)) m_programMade.push_back({element, rule});
    return true;
}

const XmlSchemaRule* XmlPruneCandidates::ruleOf(XmlElem element, const char* name)
{
    const XmlElem parent = element.parent();
    while (!m_path.empty() && m_path.back().first != parent) m_path.pop_back();
    const XmlSchemaRule* rule = nullptr;
    if (m_path.empty())
        rule = XmlSchemaRule::root().name() == name ? &XmlSchemaRule::root() : nullptr;
    else if (m_path.back().second && !belowNamesake(parent))
        rule = m_path.back().second->child(name);
    m_path.emplace_back(element, rule);
    return rule;
}

// The pass that judges elements of this name; as many as there are passes for none.
std::size_t XmlPruneCandidates::passOf(const char* name) const
{
    for (const std::size_t pass : m_passesByInitial[static_cast<unsigned char>(name[0])]) {
        if (std::strcmp(name, m_passNames[pass]) == 0) return pass;
    }
    return m_passNames.size();
}
