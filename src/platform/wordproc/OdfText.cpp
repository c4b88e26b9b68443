/*
 * Reads and writes the text of OpenDocument paragraphs. visitContent walks a paragraph's spans and
 * other inline elements in order, yielding text nodes and the elements that stand for characters:
 * text:s, text:tab, text:line-break and draw elements. isSkipped keeps notes, annotations, tracked
 * changes, indexes and covered cells out of both that walk and the search for paragraphs. collect
 * and plainText consume the walk, one to feed a ParagraphText, the other to build a readable
 * string. appendText and encode go the other way, turning a string with runs of blanks, tabs or
 * line ends into text nodes and elements; encode replaces the node it is given.
 */
#include "platform/wordproc/OdfText.h"

#include <string_view>

namespace OdfText {
namespace {

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    for (std::string_view candidate : names)
        if (candidate == name) return true;
    return false;
}

bool isParagraph(std::string_view name)
{
    return name == "text:p" || name == "text:h";
}

// Content that is not part of the main text, or is shown by something else.
bool isSkipped(std::string_view name)
{
    // The prefix checks cover every draw: element and both office:annotation and
    // office:annotation-end.
    return name.starts_with("draw:") || name.starts_with("office:annotation") ||
           isOneOf(name, {"text:note", "text:tracked-changes", "text:sequence-decls", "office:forms",
                          "table:covered-table-cell", "text:index-title", "text:table-of-content",
                          "text:alphabetical-index", "text:illustration-index", "text:table-index",
                          "text:object-index", "text:user-index", "text:bibliography"});
}

int spaceCount(pugi::xml_node spaces)
{
    // A text:s without text:c stands for one blank; a zero or negative count is raised to one.
    return std::max(1, spaces.attribute("text:c").as_int(1));
}

// Visits the paragraph's text nodes and the elements that stand for characters.
void visitContent(pugi::xml_node container, const std::function<void(pugi::xml_node)>& visit)
{
    for (pugi::xml_node child : container.children()) {
        if (child.type() == pugi::node_pcdata) {
            visit(child);
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        // A draw: element is visited as a mark rather than entered, so text inside frames is not
        // read as paragraph text.
        if (name.starts_with("draw:") || isOneOf(name, {"text:s", "text:tab", "text:line-break"}))
            visit(child);
        else if (!isSkipped(name))
            visitContent(child, visit);
    }
}

void appendSpaces(pugi::xml_node parent, int count)
{
    pugi::xml_node spaces = parent.append_child("text:s");
    // text:c is written only for two or more blanks, since one blank is the default.
    if (count > 1) spaces.append_attribute("text:c").set_value(count);
}

void appendPlain(pugi::xml_node parent, const QString& text)
{
    if (!text.isEmpty()) setNodeText(parent.append_child(pugi::node_pcdata), text);
}

bool needsElements(const QString& text)
{
    // A single blank between words stays plain text; only doubled blanks, a leading blank, tabs
    // and line ends need elements.
    return text.contains(QLatin1String("  ")) || text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r') ||
           text.startsWith(u' ');
}

}  // namespace

void forEachParagraph(pugi::xml_node container, const std::function<void(pugi::xml_node)>& visit)
{
    for (pugi::xml_node child : container.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        // A paragraph is visited and not descended into; any other element that is not skipped,
        // such as a list, section or table cell, is searched.
        if (isParagraph(name))
            visit(child);
        else if (!isSkipped(name))
            forEachParagraph(child, visit);
    }
}

void collect(pugi::xml_node paragraph, ParagraphText& text)
{
    visitContent(paragraph, [&](pugi::xml_node item) {
        if (item.type() == pugi::node_pcdata)
            text.addText(item);
        else
            text.addMark(std::string_view(item.name()) == "text:s" ? spaceCount(item) : 1);
    });
}

QString plainText(pugi::xml_node paragraph)
{
    QString result;
    visitContent(paragraph, [&](pugi::xml_node item) {
        const std::string_view name = item.name();
        if (item.type() == pugi::node_pcdata)
            result += nodeText(item);
        else if (name == "text:s")
            result += QString(spaceCount(item), u' ');
        else if (name == "text:tab")
            result += u'\t';
        else if (name == "text:line-break")
            result += u'\n';
    });
    return result;
}

void appendText(pugi::xml_node parent, const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A blank starts an element run only when it follows another blank or opens the text.
        // Example: for "a  b" the first blank joins "a " as plain text, the second becomes a
        // text:s, and "b" follows as text.
        const bool blankRun = c == u' ' && (plain.endsWith(u' ') || (plain.isEmpty() && i == 0));
        if (!blankRun && c != u'\t' && c != u'\n' && c != u'\r') {
            plain += c;
            continue;
        }
        appendPlain(parent, plain);
        plain.clear();
        if (c == u' ') {
            qsizetype end = i;
            while (end < text.size() && text.at(end) == u' ') ++end;
            appendSpaces(parent, int(end - i));
            i = end - 1;
        } else if (c == u'\t') {
            parent.append_child("text:tab");
        } else if (c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n'))) {
            parent.append_child("text:line-break");
        }
    }
    // Whatever plain text follows the last element is appended here.
    appendPlain(parent, plain);
}

void encode(pugi::xml_node textNode)
{
    const QString text = nodeText(textNode);
    if (!needsElements(text)) return;
    // The pieces are built in a scratch document and copied in front of the original node, which
    // is removed last so that it marks the insertion point until then.
    pugi::xml_document scratch;
    pugi::xml_node holder = scratch.append_child("holder");
    appendText(holder, text);
    pugi::xml_node parent = textNode.parent();
    for (pugi::xml_node piece : holder.children()) parent.insert_copy_before(piece, textNode);
    // After this the node passed in is gone; a caller must not use it again.
    parent.remove_child(textNode);
}

}  // namespace OdfText
