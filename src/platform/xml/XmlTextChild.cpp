#include "platform/xml/XmlTextChild.h"

#include "platform/xml/XmlChildCursor.h"

namespace XmlTextChild {

// The writers build every leaf through here, tens of thousands on a large quarter: the
// name is a literal of theirs, so it is taken as it is.
XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, const QString& text)
{
    if (parent.type() != pugi::node_element || parent.root() != doc.raw()) return {};
    return XmlChildCursor::atEnd(parent).leaf(name, text);
}

}  // namespace XmlTextChild
