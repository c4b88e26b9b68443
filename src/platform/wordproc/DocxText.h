#pragma once

#include <QString>
#include <functional>
#include <pugixml.hpp>

#include "platform/wordproc/ParagraphText.h"

// How text stands in WordprocessingML: paragraphs (w:p) of runs (w:r) holding text (w:t),
// tabs and breaks, inside tables, content controls, hyperlinks and tracked insertions.
namespace DocxText {

// Every paragraph of the main text below `container`, in document order: those of the body
// and of table cells, not those of frames, text boxes or deleted text.
void forEachParagraph(pugi::xml_node container, const std::function<void(pugi::xml_node)>& visit);

// The paragraph's text nodes and marks, for finding text across runs.
void collect(pugi::xml_node paragraph, ParagraphText& text);

// The paragraph's text as a reader sees it; a tab is "\t".
QString plainText(pugi::xml_node paragraph);

// Sets the attribute, adding it when the element has none.
void setAttribute(pugi::xml_node element, const char* name, const char* value);

// Sets a w:t's text, keeping its blanks.
void setRunText(pugi::xml_node textElement, const QString& text);

}  // namespace DocxText
