/*
 * Reads the text of WordprocessingML paragraphs and rewrites single text elements. visitRunContent
 * is the shared walk: it steps through runs lying directly in the paragraph or nested in inline
 * containers, and yields their w:t elements and mark elements in document order. collect hands
 * these to a ParagraphText, text nodes as text and every other item as a mark. plainText builds a
 * string from them in which only tabs add a character besides the text. forEachParagraph recurses
 * through every element except section properties and deleted or moved-from content, and passes
 * over framed paragraphs.
 */
#include "platform/wordproc/DocxText.h"

#include <string_view>

namespace DocxText {
namespace {

bool isOneOf(const char* name, std::initializer_list<std::string_view> names)
{
    for (std::string_view candidate : names)
        if (candidate == name) return true;
    return false;
}

// Inline containers whose runs are part of the paragraph's text.
bool isRunContainer(const char* name)
{
    return isOneOf(name, {"w:hyperlink", "w:smartTag", "w:ins", "w:moveTo", "w:fldSimple", "w:customXml", "w:sdt",
                          "w:sdtContent", "w:dir", "w:bdo"});
}

// Run content that shows something other than text.
bool isMark(const char* name)
{
    return isOneOf(name, {"w:tab", "w:ptab", "w:br", "w:cr", "w:sym", "w:noBreakHyphen", "w:softHyphen", "w:drawing",
                          "w:pict", "w:object", "w:fldChar", "mc:AlternateContent", "w:footnoteReference",
                          "w:endnoteReference"});
}

bool isFrame(pugi::xml_node paragraph)
{
    // Missing children give null nodes, so a paragraph without w:pPr simply counts as not framed.
    return bool(paragraph.child("w:pPr").child("w:framePr"));
}

// Visits the text elements and marks of the paragraph's runs, in order.
void visitRunContent(pugi::xml_node container, const std::function<void(pugi::xml_node)>& visit)
{
    for (pugi::xml_node child : container.children()) {
        if (child.type() != pugi::node_element) continue;
        // Only elements directly inside a run are checked; run properties and any content matching
        // neither list are passed over.
        if (std::string_view(child.name()) == "w:r") {
            for (pugi::xml_node item : child.children())
                if (item.type() == pugi::node_element && (std::string_view(item.name()) == "w:t" || isMark(item.name())))
                    visit(item);
        } else if (isRunContainer(child.name())) {
            // Containers can nest, a hyperlink inside an insertion for example, so recursion keeps
            // all their runs in order.
            visitRunContent(child, visit);
        }
    }
}

bool isText(pugi::xml_node item)
{
    return std::string_view(item.name()) == "w:t";
}

}  // namespace

void forEachParagraph(pugi::xml_node container, const std::function<void(pugi::xml_node)>& visit)
{
    for (pugi::xml_node child : container.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "w:p") {
            // A framed paragraph is neither visited nor descended into, so nothing inside it is
            // reported.
            if (!isFrame(child)) visit(child);
        } else if (name != "w:sectPr" && name != "w:del" && name != "w:moveFrom") {
            // Any other element, such as a table, row, cell or content control, is searched for
            // the paragraphs inside it.
            forEachParagraph(child, visit);
        }
    }
}

void collect(pugi::xml_node paragraph, ParagraphText& text)
{
    visitRunContent(paragraph, [&](pugi::xml_node item) {
        // Drawings, field characters, breaks and the other marks are handed over as marks, never
        // as characters.
        if (!isText(item))
            text.addMark();
        else if (pugi::xml_node value = item.first_child(); value.type() == pugi::node_pcdata)
            text.addText(value);
    });
}

QString plainText(pugi::xml_node paragraph)
{
    QString result;
    visitRunContent(paragraph, [&](pugi::xml_node item) {
        // Breaks, symbols and other marks add nothing here; only text and w:tab contribute.
        if (isText(item))
            result += QString::fromUtf8(item.child_value());
        else if (std::string_view(item.name()) == "w:tab")
            result += u'\t';
    });
    return result;
}

void setAttribute(pugi::xml_node element, const char* name, const char* value)
{
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) attribute = element.append_attribute(name);
    attribute.set_value(value);
}

void setRunText(pugi::xml_node textElement, const QString& text)
{
    // xml:space="preserve" keeps the new text's leading and trailing blanks when the file is read
    // again.
    setAttribute(textElement, "xml:space", "preserve");
    pugi::xml_node value = textElement.first_child();
    // An empty w:t has no text node, so one is created before the text is set.
    if (value.type() != pugi::node_pcdata) value = textElement.prepend_child(pugi::node_pcdata);
    setNodeText(value, text);
}

}  // namespace DocxText
