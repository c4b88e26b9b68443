#include "platform/xml/XmlSavedForm.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/xml/XmlChars.h"
#include "platform/xml/XmlUtf8Text.h"
#include "platform/xml/XmlWalk.h"

namespace XmlSavedForm {

namespace {

bool isMarkupOnly(pugi::xml_node_type type)
{
    return type == pugi::node_comment || type == pugi::node_pi || type == pugi::node_declaration
           || type == pugi::node_doctype;
}

bool isText(XmlElem node)
{
    return node.type() == pugi::node_pcdata;
}

// Line ends as takeLineEnds leaves them; "&", "<" and ">" as the printer escapes them in a
// text (it leaves tab and line ends, and the other control characters are forbidden).
void appendEscaped(std::string_view text, std::string& printed)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (const char c = text[i]) {
        case '&': printed += "&amp;"; break;
        case '<': printed += "&lt;"; break;
        case '>': printed += "&gt;"; break;
        case '\r':
            if (i + 1 == text.size() || text[i + 1] != '\n') printed += '\n';
            break;
        default: printed += c;
        }
    }
}

// CR LF and a lone CR become LF, as a reader takes them.
void takeLineEnds(XmlElem node)
{
    const char* value = node.value();
    if (!std::strchr(value, '\r')) return;
    std::string text;
    for (const char* c = value; *c; ++c) {
        if (*c != '\r') text += *c;
        else if (c[1] != '\n') text += '\n';
    }
    node.set_value(text.c_str());
}

// The text nodes that follow one another become the first of them.
void joinTexts(XmlElem first)
{
    std::string joined = first.value();
    bool any = false;
    while (isText(first.next_sibling())) {
        joined += first.next_sibling().value();
        first.parent().remove_child(first.next_sibling());
        any = true;
    }
    if (any) first.set_value(joined.c_str());
}

// A section cannot hold its own end: the writer closes it before the ">", which opens
// the next section. The last section is returned.
XmlElem splitSection(XmlElem section)
{
    for (const char* end = std::strstr(section.value(), "]]>"); end; end = std::strstr(section.value(), "]]>")) {
        const std::string rest(end + 2);
        section.set_value(std::string(section.value(), size_t(end + 2 - section.value())).c_str());
        section = section.parent().insert_child_after(pugi::node_cdata, section);
        section.set_value(rest.c_str());
    }
    return section;
}

// Whether the node is its parent's only child once markup is gone.
bool aloneAmongKept(XmlElem node)
{
    for (XmlElem other = node.parent().first_child(); other; other = other.next_sibling())
        if (other != node && !isMarkupOnly(other.type())) return false;
    return true;
}

// Markup ends a text as a reader meets it, so the texts on either side of it stay apart.
void normalizeChildren(XmlElem element)
{
    for (XmlElem child = element.first_child(); child;) {
        XmlElem next;
        if (isText(child)) {
            joinTexts(child);
            next = child.next_sibling();
            takeLineEnds(child);
            if (XmlChars::isLayout(child.value(), aloneAmongKept(child))) element.remove_child(child);
        } else if (isMarkupOnly(child.type())) {
            next = child.next_sibling();
            element.remove_child(child);
        } else {
            if (child.type() == pugi::node_cdata) {
                takeLineEnds(child);
                child = splitSection(child);
            }
            next = child.next_sibling();
        }
        child = next;
    }
}

// Whether the node makes its parent's children change when they are normalized.
// The walk crosses every node of a large tree: each node's type and value are asked once.
bool changesInSavedForm(XmlElem node, pugi::xml_node_type type)
{
    switch (type) {
    case pugi::node_element: return false;
    case pugi::node_pcdata: {
        const char* value = node.value();
        return std::strchr(value, '\r') || XmlChars::isLayout(value, !node.previous_sibling() && !node.next_sibling())
               || isText(node.next_sibling());
    }
    case pugi::node_cdata: {
        const char* value = node.value();
        return std::strchr(value, '\r') || std::strstr(value, "]]>");
    }
    default: return isMarkupOnly(type);
    }
}

// One walk of the tree drops the forbidden characters and finds the elements with a
// child that changes: in most trees there is none, and the children of the others need
// no second look. A parent may be listed twice (its children's walk was interrupted by
// a grandchild's).
struct WalkFindings {
    std::vector<XmlElem> lostCharacters;
    std::vector<XmlElem> changingParents;
};

void noteOnce(std::vector<XmlElem>& elements, XmlElem element)
{
    if (std::find(elements.begin(), elements.end(), element) == elements.end()) elements.push_back(element);
}

// Hands the walk's elements to a visitor, apart from those below one it declined.
class Visiting {
public:
    Visiting(XmlElem root, const std::function<bool(XmlElem)>& visit) : m_root(root), m_visit(visit) {}

    void meet(XmlElem node, pugi::xml_node_type type)
    {
        if (m_quiet && node == m_quietEnd) m_quiet = false;
        if (type != pugi::node_element || m_quiet || !m_visit || m_visit(node)) return;
        m_quiet = true;
        m_quietEnd = XmlWalk::nextAfterSubtree(node, m_root);
    }

private:
    XmlElem m_root;
    const std::function<bool(XmlElem)>& m_visit;
    bool m_quiet = false;
    XmlElem m_quietEnd;  // the first node after the declined subtree
};

WalkFindings walk(XmlElem root, const std::vector<XmlElem>& printedElsewhere, const std::function<bool(XmlElem)>& visit)
{
    WalkFindings found;
    Visiting visiting(root, visit);
    for (XmlElem node = root; node;) {
        const pugi::xml_node_type type = node.type();
        if (XmlChars::dropForbiddenAt(node))
            noteOnce(found.lostCharacters, type == pugi::node_element ? node : node.parent());
        visiting.meet(node, type);
        std::vector<XmlElem>& parents = found.changingParents;
        if (changesInSavedForm(node, type) && (parents.empty() || parents.back() != node.parent()))
            parents.push_back(node.parent());
        const bool passBy = type == pugi::node_element
                            && std::find(printedElsewhere.begin(), printedElsewhere.end(), node) != printedElsewhere.end();
        if (passBy) noteOnce(found.lostCharacters, node);
        node = passBy ? XmlWalk::nextAfterSubtree(node, root) : XmlWalk::nextInSubtree(node, root);
    }
    return found;
}

}  // namespace

// Normalizing a parent twice changes nothing.
std::vector<XmlElem> normalize(XmlElem root, const std::vector<XmlElem>& printedElsewhere,
                               const std::function<bool(XmlElem)>& visit)
{
    WalkFindings found = walk(root, printedElsewhere, visit);
    for (const XmlElem parent : found.changingParents)
        normalizeChildren(parent);
    return std::move(found.lostCharacters);
}

bool printedText(const QString& text, std::string& printed)
{
    printed.clear();
    const XmlUtf8Text utf8(text);
    // A node's text ends at a null character.
    const char* value = utf8.view().data();
    const std::optional<std::string> kept = XmlChars::withoutForbidden(value);
    const char* saved = kept ? kept->c_str() : value;
    if (!XmlChars::isLayout(saved, true)) appendEscaped(saved, printed);
    return kept.has_value();
}

bool losesCharacters(const QString& text, std::string& scratch)
{
    return !XmlChars::isPlainText(text) && printedText(text, scratch);
}

}  // namespace XmlSavedForm
