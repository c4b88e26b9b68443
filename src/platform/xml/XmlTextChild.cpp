#include "platform/xml/XmlTextChild.h"

#include "platform/xml/XmlUtf8Text.h"

namespace XmlTextChild {

namespace {

XmlElem appendEmpty(XmlDoc& doc, XmlElem parent, const char* name)
{
    if (parent.type() != pugi::node_element || parent.root() != doc.raw()) return {};
    return parent.append_child(name);
}

}  // namespace

// The writers build every leaf through here, tens of thousands on a large quarter: the
// name is a literal of theirs, so it is taken as it is, and the text node is made
// directly on the new element.
XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, const QString& text)
{
    XmlElem child = appendEmpty(doc, parent, name);
    if (child && !text.isEmpty()) child.append_child(pugi::node_pcdata).set_value(XmlUtf8Text(text).view().data());
    return child;
}

XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, std::string_view text)
{
    XmlElem child = appendEmpty(doc, parent, name);
    if (child && !text.empty()) child.append_child(pugi::node_pcdata).set_value(text.data());
    return child;
}

}  // namespace XmlTextChild
