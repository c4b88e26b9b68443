#pragma once

#include "platform/xml/XmlPrintedChildren.h"

// Prints a tree as pugixml's indented print does (tabs, format_default, UTF-8), except
// that the children of the spliced elements come from their XmlPrintedChildren and their
// own children in the tree are passed by. Only the spliced elements and their ancestors
// are printed here; every other subtree goes to pugixml's printer whole.
class XmlSplicedPrinter {
public:
    XmlSplicedPrinter(pugi::xml_writer& out, const XmlSplices& splices);

    void print(XmlElem top);

private:
    void printChild(XmlElem node, unsigned depth);
    void printByHand(XmlElem node, unsigned depth);
    void printChildren(XmlElem element, const XmlPrintedChildren* spliced, unsigned depth);
    void startTag(XmlElem element, bool empty);
    void lineBreak(unsigned depth);
    void write(std::string_view bytes);
    bool holdsSplice(XmlElem element) const;

    pugi::xml_writer& m_out;
    const XmlSplices& m_splices;
    // What the printer owes before the next node, as pugixml keeps it: a line end, the
    // indentation (neither after a text).
    bool m_newline = false;
    bool m_indent = true;
};
