/*
 * Helpers shared by the pruning passes: path lookups inside a block, emptiness tests, and a
 * removal through the log that runs only when its checks pass.
 */
#include "formats/xml/XmlPruneRules.h"

#include "platform/xml/XmlOps.h"

namespace XmlPruneRules {

XmlElem first(XmlElem block, const QString& path)
{
    return XmlOps::selectDescendant(block, path);
}

std::vector<XmlElem> all(XmlElem block, const QString& path)
{
    // The prefix keeps the path relative to block and lets it match at any depth.
    return XmlOps::selectNodes(block, QStringLiteral(".//") + path);
}

bool emptyText(XmlElem element)
{
    // Asked of tens of thousands of elements: no text is gathered for it.
    return !XmlOps::holdsText(element);
}

bool childless(XmlElem element)
{
    return !element.first_child();
}

bool removeWhen(XmlRemovalLog& log, XmlElem element, bool condition)
{
    // Short-circuiting means the log sees only set elements whose condition holds.
    return element && condition && log.remove(element);
}

void removeFirstWithEmptyText(XmlRemovalLog& log, XmlElem block, const QString& path)
{
    const XmlElem element = first(block, path);
    removeWhen(log, element, emptyText(element));
}

}  // namespace XmlPruneRules
