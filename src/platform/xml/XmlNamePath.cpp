#include "platform/xml/XmlNamePath.h"

#include <QStringList>
#include <cstring>

#include "platform/xml/XmlOps.h"

namespace {

// A name test of the XPath engine that matches element names exactly; qualified names
// and everything that is not a plain name is left to the engine.
bool isPlainName(const QString& step)
{
    return XmlOps::isValidName(step) && !step.contains(u':');
}

}  // namespace

std::optional<XmlNamePath> XmlNamePath::parse(const QString& path)
{
    // "//" starts from the scope, "descendant-or-self::" from the context itself, ".//"
    // below it, anything else at its children.
    struct Start {
        QLatin1StringView prefix;
        Reach reach;
    };
    static const Start starts[] = {
        {QLatin1StringView("//"), {true, 0, std::nullopt}},
        {QLatin1StringView(".//"), {false, 1, std::nullopt}},
        {QLatin1StringView("descendant-or-self::"), {false, 0, std::nullopt}},
        {QLatin1StringView("./"), {false, 1, 1}},
        {QLatin1StringView(""), {false, 1, 1}},
    };
    for (const Start& start : starts) {
        if (!path.startsWith(start.prefix)) continue;
        std::vector<QByteArray> names;
        for (const QString& step : QStringView(path).sliced(start.prefix.size()).toString().split(u'/')) {
            if (!isPlainName(step)) return std::nullopt;
            names.push_back(step.toUtf8());
        }
        return XmlNamePath(start.reach, std::move(names));
    }
    return std::nullopt;
}

std::vector<XmlElem> XmlNamePath::evaluate(XmlElem context, XmlElem scope, bool firstOnly) const
{
    std::vector<XmlElem> found;
    const XmlElem root = m_reach.fromScope ? scope : context;
    if (!root) return found;
    // The last name is that many levels below the first.
    const int below = static_cast<int>(m_names.size()) - 1;
    const int shallowest = m_reach.minimumDepth + below;
    const std::optional<int> deepest =
        m_reach.maximumDepth ? std::optional<int>(*m_reach.maximumDepth + below) : std::nullopt;
    XmlElem node = root;
    int depth = 0;
    while (node) {
        if (depth >= shallowest && node.type() == pugi::node_element && matchesUpwards(node)) {
            found.push_back(node);
            if (firstOnly) break;
        }
        if (node.first_child() && (!deepest || depth < *deepest)) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        node = node == root ? XmlElem() : node.next_sibling();
    }
    return found;
}

// The element bears the last name, its parent the one before, and so on up.
bool XmlNamePath::matchesUpwards(XmlElem element) const
{
    for (auto name = m_names.rbegin(); name != m_names.rend(); ++name, element = element.parent()) {
        if (std::strcmp(element.name(), name->constData()) != 0) return false;
    }
    return true;
}
