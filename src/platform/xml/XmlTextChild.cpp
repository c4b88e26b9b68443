#include "platform/xml/XmlTextChild.h"

#include <algorithm>

namespace XmlTextChild {

namespace {

constexpr qsizetype kShortText = 64;

// Most leaves hold a short ASCII text (a number, a code, a key): it goes to the node
// from a buffer on the stack; any other text is converted to UTF-8 whole.
void setText(XmlElem node, const QString& text)
{
    const auto ascii = [](QChar c) { return c.unicode() < 0x80 && c.unicode() != 0; };
    if (text.size() < kShortText && std::all_of(text.cbegin(), text.cend(), ascii)) {
        char buffer[kShortText];
        std::transform(text.cbegin(), text.cend(), buffer, [](QChar c) { return char(c.unicode()); });
        buffer[text.size()] = '\0';
        node.set_value(buffer);
        return;
    }
    node.set_value(text.toUtf8().constData());
}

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
    if (child && !text.isEmpty()) setText(child.append_child(pugi::node_pcdata), text);
    return child;
}

XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, std::string_view text)
{
    XmlElem child = appendEmpty(doc, parent, name);
    if (child && !text.empty()) child.append_child(pugi::node_pcdata).set_value(text.data());
    return child;
}

}  // namespace XmlTextChild
