#include "platform/xml/XmlChildCursor.h"

#include <cstring>

#include "platform/xml/XmlUtf8Text.h"

namespace {

bool holdsOnlyText(XmlElem element)
{
    const XmlElem text = element.first_child();
    return text && text.type() == pugi::node_pcdata && !text.next_sibling();
}

void setOnlyText(XmlElem element, std::string_view text)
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

}  // namespace

XmlElem XmlChildCursor::leaf(const char* name, std::string_view text)
{
    const XmlElem child = take(name);
    setOnlyText(child, text);
    return child;
}

XmlElem XmlChildCursor::leaf(const char* name, const QString& text)
{
    const XmlUtf8Text utf8(text);
    return leaf(name, utf8.view());
}

XmlElem XmlChildCursor::element(const char* name)
{
    return take(name);
}

void XmlChildCursor::finish()
{
    while (m_next) {
        const XmlElem gone = m_next;
        m_next = m_next.next_sibling();
        m_parent.remove_child(gone);
    }
}

XmlElem XmlChildCursor::take(const char* name)
{
    const bool reusable = m_next && m_next.type() == pugi::node_element && !m_next.first_attribute()
                          && std::strcmp(m_next.name(), name) == 0;
    if (!reusable)
        return m_next ? m_parent.insert_child_before(name, m_next) : m_parent.append_child(name);
    const XmlElem child = m_next;
    m_next = m_next.next_sibling();
    return child;
}
