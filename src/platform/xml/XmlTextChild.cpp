#include "platform/xml/XmlTextChild.h"

#include <cstring>

#include "platform/xml/XmlChildCursor.h"

namespace XmlTextChild {

namespace {

bool holdsOnlyText(XmlElem element)
{
    const XmlElem text = element.first_child();
    return text && text.type() == pugi::node_pcdata && !text.next_sibling();
}

}  // namespace

// The writers build every leaf through here, tens of thousands on a large quarter: the
// name is a literal of theirs, so it is taken as it is.
XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, const QString& text)
{
    if (parent.type() != pugi::node_element || parent.root() != doc.raw()) return {};
    return XmlChildCursor::atEnd(parent).leaf(name, text);
}

void replaceContent(XmlElem element, std::string_view text)
{
    if (holdsOnlyText(element)) {
        if (text.empty())
            element.remove_child(element.first_child());
        else if (std::strcmp(element.first_child().value(), text.data()) != 0)
            element.first_child().set_value(text.data());
        return;
    }
    while (element.first_child())
        element.remove_child(element.first_child());
    if (!text.empty())
        element.append_child(pugi::node_pcdata).set_value(text.data());
}

}  // namespace XmlTextChild
