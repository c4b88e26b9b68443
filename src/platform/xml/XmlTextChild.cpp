#include "platform/xml/XmlTextChild.h"

#include "platform/xml/XmlUtf8Text.h"

namespace XmlTextChild {

// The writers build every leaf through here, tens of thousands on a large quarter: the
// name is a literal of theirs, so it is taken as it is, and the text node is made
// directly on the new element.
XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, const QString& text)
{
    if (parent.type() != pugi::node_element || parent.root() != doc.raw()) return {};
    XmlElem child = parent.append_child(name);
    if (child && !text.isEmpty()) child.append_child(pugi::node_pcdata).set_value(XmlUtf8Text(text).view().data());
    return child;
}

}  // namespace XmlTextChild
