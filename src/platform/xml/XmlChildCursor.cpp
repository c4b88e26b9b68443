/*
 * Moves m_next through the parent's existing children as children are asked for, reusing the
 * matching element in place or inserting a new one before it, and finish removes whatever the
 * writes did not reach.
 */
#include "platform/xml/XmlChildCursor.h"

#include <cstring>

#include "platform/xml/XmlTextChild.h"
#include "platform/xml/XmlUtf8Text.h"

XmlElem XmlChildCursor::leaf(const char* name, std::string_view text)
{
    const XmlElem child = take(name);
    XmlTextChild::replaceContent(child, text);
    return child;
}

XmlElem XmlChildCursor::leaf(const char* name, const QString& text)
{
    // The QString becomes UTF-8 once and goes to the string_view overload; `utf8` lives until that
    // call returns.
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
        // The sibling is read before the removal, since a removed node no longer has one.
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
