#pragma once

#include <QString>
#include <string_view>

#include "platform/xml/XmlDoc.h"

// Writes the children of an element in order over the children it holds from an earlier
// write. A child asked for takes the place of the element child standing there when that
// one has the same name and no attributes, and gets the text asked for; otherwise a new
// child is put in front of it. finish() drops what is left after the last child written.
// The element ends as writing it afresh would leave it; a list written again with the
// same values is only compared, not built anew.
class XmlChildCursor {
public:
    explicit XmlChildCursor(XmlElem parent) : m_parent(parent), m_next(parent.first_child()) {}
    // A cursor that only appends after what the parent holds.
    static XmlChildCursor atEnd(XmlElem parent) { return XmlChildCursor(parent, XmlElem()); }

    // A child whose only content is the text (none for an empty one). The UTF-8 text
    // must be followed by a null character.
    XmlElem leaf(const char* name, std::string_view text);
    XmlElem leaf(const char* name, const QString& text);
    // A child whose own children are written with a cursor of their own.
    XmlElem element(const char* name);
    void finish();

private:
    XmlChildCursor(XmlElem parent, XmlElem next) : m_parent(parent), m_next(next) {}
    XmlElem take(const char* name);

    XmlElem m_parent;
    XmlElem m_next;
};
