#include "platform/xml/XmlSimplePath.h"

#include <QList>
#include <algorithm>
#include <cstring>

namespace XmlSimplePath {

namespace {

// A name XPath takes as a plain child step: no prefix, wildcard, axis or function.
bool isPlainName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.front().isDigit() || name.front() == u'-'
        || name.front() == u'.')
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.';
    });
}

// Names are compared first: every node of a large tree goes through here, and text
// nodes have an empty name.
bool named(XmlElem node, const QByteArray& name)
{
    return std::strcmp(node.name(), name.constData()) == 0 && node.type() == pugi::node_element;
}

// The first element below parent reached by the names from index on, child by child:
// earlier children and their subtrees come first in document order.
XmlElem firstByChildren(XmlElem parent, const std::vector<QByteArray>& names, std::size_t index)
{
    for (XmlElem child = parent.first_child(); child; child = child.next_sibling()) {
        if (!named(child, names[index])) continue;
        if (index + 1 == names.size()) return child;
        if (const XmlElem found = firstByChildren(child, names, index + 1)) return found;
    }
    return {};
}

// True when the element ends the chain of names: its parent has the name before its
// own, and so on, without reaching boundary.
bool endsChain(XmlElem element, const std::vector<QByteArray>& names, XmlElem boundary)
{
    XmlElem node = element;
    for (std::size_t i = names.size(); i-- > 0; node = node.parent()) {
        if (!node || node == boundary || !named(node, names[i])) return false;
    }
    return true;
}

// Finds the first element of a subtree in document order that ends the chain of names.
// The tree's own walk calls it once per node, which is much cheaper than stepping from
// node to node through the node handles.
class ChainFinder : public pugi::xml_tree_walker {
public:
    ChainFinder(const std::vector<QByteArray>& names, XmlElem boundary) : m_names(names), m_boundary(boundary) {}

    bool for_each(pugi::xml_node& node) override
    {
        if (!matches(node)) return true;
        m_found = node;
        return false;
    }

    bool matches(XmlElem node) const { return named(node, m_names.back()) && endsChain(node, m_names, m_boundary); }
    XmlElem found() const { return m_found; }

private:
    const std::vector<QByteArray>& m_names;
    XmlElem m_boundary;
    XmlElem m_found;
};

// The first element of top's subtree in document order (top included when asked) that
// ends the chain of names; the chain stays below boundary.
XmlElem firstInSubtree(XmlElem top, bool includeTop, const std::vector<QByteArray>& names, XmlElem boundary)
{
    ChainFinder finder(names, boundary);
    if (includeTop && finder.matches(top)) return top;
    top.traverse(finder);
    return finder.found();
}

}  // namespace

std::optional<Path> parse(const QString& path)
{
    QStringView rest = QStringView(path).trimmed();
    Path parsed;
    if (rest.startsWith(u"//")) {
        parsed.start = Path::Start::Scope, rest = rest.sliced(2);
    } else if (rest.startsWith(u".//")) {
        parsed.start = Path::Start::Descendants, rest = rest.sliced(3);
    } else if (rest.startsWith(u"./")) {
        rest = rest.sliced(2);
    }
    for (const QStringView name : rest.split(u'/')) {
        if (!isPlainName(name)) return std::nullopt;
        parsed.names.push_back(name.toUtf8());
    }
    return parsed;
}

XmlElem firstMatch(XmlElem context, XmlElem scopeTop, const Path& path)
{
    switch (path.start) {
    case Path::Start::Scope: return firstInSubtree(scopeTop, true, path.names, scopeTop.parent());
    case Path::Start::Descendants: return firstInSubtree(context, false, path.names, context);
    case Path::Start::Children: return firstByChildren(context, path.names, 0);
    }
    return {};
}

}  // namespace XmlSimplePath
