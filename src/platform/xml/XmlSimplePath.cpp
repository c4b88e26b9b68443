#include "platform/xml/XmlSimplePath.h"

#include <QList>
#include <algorithm>
#include <cstring>
#include <limits>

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

// Names are compared first, from their first letter: every node of a large tree goes
// through here, and text nodes have an empty name.
bool named(XmlElem node, const QByteArray& name)
{
    const char* own = node.name();
    return own[0] == name.front() && std::strcmp(own, name.constData()) == 0 && node.type() == pugi::node_element;
}

// The elements found so far, in document order, and how many are wanted.
struct Found {
    std::vector<XmlElem> elements;
    std::size_t limit;
    bool full() const { return elements.size() >= limit; }
};

// The elements below parent reached by the names from index on, child by child:
// earlier children and their subtrees come first in document order.
void collectByChildren(XmlElem parent, const std::vector<QByteArray>& names, std::size_t index, Found& found)
{
    for (XmlElem child = parent.first_child(); child && !found.full(); child = child.next_sibling()) {
        if (!named(child, names[index])) continue;
        if (index + 1 == names.size())
            found.elements.push_back(child);
        else
            collectByChildren(child, names, index + 1, found);
    }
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

// Collects the elements of a subtree, in document order, that end the chain of names.
// The tree's own walk calls it once per node, which is much cheaper than stepping from
// node to node through the node handles.
class ChainFinder : public pugi::xml_tree_walker {
public:
    ChainFinder(const std::vector<QByteArray>& names, XmlElem boundary, Found& found)
        : m_names(names), m_boundary(boundary), m_found(found)
    {
    }

    bool for_each(pugi::xml_node& node) override
    {
        if (matches(node)) m_found.elements.push_back(node);
        return !m_found.full();
    }

    bool matches(XmlElem node) const { return named(node, m_names.back()) && endsChain(node, m_names, m_boundary); }

private:
    const std::vector<QByteArray>& m_names;
    XmlElem m_boundary;
    Found& m_found;
};

// The elements of top's subtree (top included when asked) that end the chain of names;
// the chain stays below boundary.
void collectInSubtree(XmlElem top, bool includeTop, const std::vector<QByteArray>& names, XmlElem boundary,
                      Found& found)
{
    ChainFinder finder(names, boundary, found);
    if (includeTop && finder.matches(top)) found.elements.push_back(top);
    if (!found.full()) top.traverse(finder);
}

Found collect(XmlElem context, XmlElem scopeTop, const Path& path, std::size_t limit)
{
    Found found{{}, limit};
    switch (path.start) {
    case Path::Start::Scope: collectInSubtree(scopeTop, true, path.names, scopeTop.parent(), found); break;
    case Path::Start::Descendants: collectInSubtree(context, false, path.names, context, found); break;
    case Path::Start::SelfAndBelow: collectInSubtree(context, true, path.names, context.parent(), found); break;
    case Path::Start::Children: collectByChildren(context, path.names, 0, found); break;
    }
    return found;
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
    } else if (rest.startsWith(u"descendant-or-self::")) {
        parsed.start = Path::Start::SelfAndBelow, rest = rest.sliced(20);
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
    const Found found = collect(context, scopeTop, path, 1);
    return found.elements.empty() ? XmlElem() : found.elements.front();
}

std::vector<XmlElem> allMatches(XmlElem context, XmlElem scopeTop, const Path& path)
{
    return collect(context, scopeTop, path, std::numeric_limits<std::size_t>::max()).elements;
}

}  // namespace XmlSimplePath
