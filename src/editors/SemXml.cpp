#include "editors/SemXml.h"

#include "model/mSmejnik.h"
#include "platform/xml/XmlOps.h"

namespace SemXml {

namespace {

// The path without its leading "./", ".//" or "//": what is left is looked up at any
// depth below the block.
QString insideBlock(const QString& path)
{
    qsizetype start = 0;
    while (start < path.size() && (path.at(start) == u'.' || path.at(start) == u'/')) ++start;
    return path.mid(start);
}

}  // namespace

// The block lives in its project's document: an object that left its project (removed,
// or its project closed) has none to work on. Asking builds the block on first use, which
// leaves the object's values as they are.
XmlElem blockOf(const mSmejnik& adjacent)
{
    return adjacent.linkProj() ? const_cast<mSmejnik&>(adjacent).AdjacentUnitInfo() : XmlElem();
}

XmlElem find(XmlElem block, const QString& path)
{
    if (!block) return {};
    return XmlOps::selectDescendant(block, insideBlock(path));
}

std::optional<QString> text(XmlElem block, const QString& path)
{
    const XmlElem found = find(block, path);
    if (!found) return std::nullopt;
    return XmlOps::text(found);
}

void copy(XmlElem block, const QString& path, QString& value)
{
    if (const auto found = text(block, path)) value = *found;
}

bool put(XmlElem block, const QString& path, const QString& value)
{
    const XmlElem found = find(block, path);
    if (!found) return false;
    XmlOps::setText(found, value);
    return true;
}

void remove(XmlElem block, const QString& path)
{
    if (const XmlElem found = find(block, path)) XmlOps::remove(found);
}

}  // namespace SemXml
