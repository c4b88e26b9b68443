#pragma once

#include <QString>
#include <vector>

#include "platform/xml/XmlDoc.h"
#include "platform/xml/XmlRemovalLog.h"

// The emptiness tests and removals the pruning passes share. "Text" is the text of an
// element with everything below it; paths are searched among the descendants of the
// element given, at any depth, and the first match is used.
namespace XmlPruneRules {

XmlElem first(XmlElem block, const QString& path);
// Every match in document order.
std::vector<XmlElem> all(XmlElem block, const QString& path);

// Missing, or its text (everything below it) is empty: childless, or no child holds any
// text.
bool emptyText(XmlElem element);
bool childless(XmlElem element);

// Takes the element out of the tree through the log when it is set and the condition
// holds; true when it went (a file's element stays, XmlRemovalLog).
bool removeWhen(XmlRemovalLog& log, XmlElem element, bool condition);
// The first match of path inside block, removed when its text is empty.
void removeFirstWithEmptyText(XmlRemovalLog& log, XmlElem block, const QString& path);

}  // namespace XmlPruneRules
