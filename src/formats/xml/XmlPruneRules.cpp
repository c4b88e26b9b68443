#include "formats/xml/XmlPruneRules.h"

#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlWalk.h"

namespace XmlPruneRules {

namespace {

// Whether a text node at or below the node holds any character; asked of tens of
// thousands of elements, so no text is gathered for it.
bool holdsText(XmlElem top)
{
    for (XmlElem node = top; node; node = XmlWalk::nextInSubtree(node, top)) {
        const pugi::xml_node_type type = node.type();
        if ((type == pugi::node_pcdata || type == pugi::node_cdata) && *node.value() != '\0') return true;
    }
    return false;
}

}  // namespace

XmlElem first(XmlElem block, const QString& path)
{
    return XmlOps::selectDescendant(block, path);
}

std::vector<XmlElem> all(XmlElem block, const QString& path)
{
    return XmlOps::selectNodes(block, QStringLiteral(".//") + path);
}

bool emptyText(XmlElem element)
{
    return !holdsText(element);
}


bool childless(XmlElem element)
{
    return !element.first_child();
}

bool removeWhen(XmlRemovalLog& log, XmlElem element, bool condition)
{
    if (!element || !condition)
        return false;
    log.remove(element);
    return true;
}

void removeFirstWithEmptyText(XmlRemovalLog& log, XmlElem block, const QString& path)
{
    const XmlElem element = first(block, path);
    removeWhen(log, element, emptyText(element));
}

}  // namespace XmlPruneRules
