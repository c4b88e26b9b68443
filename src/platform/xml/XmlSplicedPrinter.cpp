/*
 * Prints a tree in pugixml's indented format while replacing the children of spliced elements with
 * their XmlPrintedChildren. A subtree that holds no splice is handed to pugixml whole, while
 * spliced elements and their ancestors are printed here by hand, with each start tag cut from
 * pugixml's own print. The flags m_newline and m_indent carry the owed line end and indentation
 * across both printers, so each print call first resets them.
 */
#include "platform/xml/XmlSplicedPrinter.h"

#include <algorithm>
#include <string>

namespace {

// Every pugixml print here uses the same indent and flags, so hand-printed lines match pugixml's
// lines.
constexpr const char* kIndent = "\t";
constexpr unsigned kFlags = pugi::format_default;

bool isText(XmlElem node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& target) : m_target(target) {}
    void write(const void* data, size_t size) override { m_target.append(static_cast<const char*>(data), size); }

private:
    std::string& m_target;
};

}  // namespace

XmlSplicedPrinter::XmlSplicedPrinter(pugi::xml_writer& out, const XmlSplices& splices)
    : m_out(out), m_splices(splices)
{
}

void XmlSplicedPrinter::print(XmlElem top)
{
    m_newline = false;
    m_indent = true;
    printChild(top, 0);
    // The line end owed after the last node is written only here, at the end.
    if (m_newline) write("\n");
}

void XmlSplicedPrinter::printChild(XmlElem node, unsigned depth)
{
    if (isText(node)) {
        node.print(m_out, kIndent, kFlags, pugi::encoding_utf8, depth);
        // After a text, pugixml owes neither a line end nor indentation.
        m_newline = m_indent = false;
        return;
    }
    // pugixml's print of a subtree starts indented, which must not happen after a text, so such a
    // node is also printed by hand.
    const bool byHand = !m_indent || (node.type() == pugi::node_element && holdsSplice(node));
    if (byHand) {
        printByHand(node, depth);
        return;
    }
    if (m_newline) write("\n");
    // pugixml indents the subtree and ends it with the line end it would owe.
    node.print(m_out, kIndent, kFlags, pugi::encoding_utf8, depth);
    m_newline = false;
    m_indent = true;
}

void XmlSplicedPrinter::printByHand(XmlElem node, unsigned depth)
{
    lineBreak(depth);
    if (node.type() != pugi::node_element) {
        // Markup has no children: printed unindented, with the line end owed after it.
        node.print(m_out, "", kFlags, pugi::encoding_utf8, 0);
        m_newline = false;
        m_indent = true;
        return;
    }
    const XmlPrintedChildren* spliced = splicedChildren(m_splices, node);
    // A spliced element is empty when its printed children are, whatever the tree holds.
    const bool empty = spliced ? spliced->empty() : !node.first_child();
    startTag(node, empty);
    if (!empty) {
        printChildren(node, spliced, depth + 1);
        lineBreak(depth);
        write("</");
        write(node.name());
        write(">");
    }
    // After an end tag, a line end and indentation are owed.
    m_newline = m_indent = true;
}

void XmlSplicedPrinter::printChildren(XmlElem element, const XmlPrintedChildren* spliced, unsigned depth)
{
    m_newline = m_indent = true;
    if (spliced) {
        spliced->print(m_out, depth);
        return;
    }
    for (XmlElem child = element.first_child(); child; child = child.next_sibling()) printChild(child, depth);
}

// The start tag is cut from pugixml's own print of the bare element, so that its
// attributes are escaped as the rest of the file's.
void XmlSplicedPrinter::startTag(XmlElem element, bool empty)
{
    pugi::xml_document scratch;
    XmlElem bare = scratch.append_child(element.name());
    for (const pugi::xml_attribute attribute : element.attributes())
        bare.append_attribute(attribute.name()).set_value(attribute.value());
    std::string printed;
    StringWriter writer(printed);
    bare.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    // The raw format ends a childless element with "/>", and " />" then matches what
    // format_default prints.
    printed.resize(printed.size() - 2);  // the raw "/>"
    printed += empty ? " />" : ">";
    write(printed);
}

void XmlSplicedPrinter::lineBreak(unsigned depth)
{
    if (m_newline) write("\n");
    if (m_indent) {
        for (unsigned level = 0; level < depth; ++level) write(kIndent);
    }
}

void XmlSplicedPrinter::write(std::string_view bytes)
{
    m_out.write(bytes.data(), bytes.size());
}

bool XmlSplicedPrinter::holdsSplice(XmlElem element) const
{
    return std::any_of(m_splices.begin(), m_splices.end(), [&](const XmlSplice& splice) {
        // A splice counts for its own element and for every ancestor, so each call walks up from
        // every splice.
        for (XmlElem up = splice.element; up; up = up.parent())
            if (up == element) return true;
        return false;
    });
}
