#pragma once

#include <QString>
#include <functional>
#include <pugixml.hpp>

#include "platform/wordproc/ParagraphText.h"

// How text stands in an OpenDocument text: paragraphs and headings (text:p, text:h) of
// spans, inside lists, sections and table cells; runs of blanks, tabs and line breaks are
// elements of their own, since plain blanks collapse to one.
namespace OdfText {

// Every paragraph and heading of the main text below `container`, in document order: not
// those of frames, text boxes, notes, annotations or cells hidden under a merge.
void forEachParagraph(pugi::xml_node container, const std::function<void(pugi::xml_node)>& visit);

// The paragraph's text nodes and marks, for finding text across spans.
void collect(pugi::xml_node paragraph, ParagraphText& text);

// The paragraph's text as a reader sees it.
QString plainText(pugi::xml_node paragraph);

// Appends the text to `parent`, with its blanks, tabs and line ends as elements.
void appendText(pugi::xml_node parent, const QString& text);

// Rewrites a text node whose text holds what plain text cannot (a run of blanks, a tab, a
// line end) as text and elements.
void encode(pugi::xml_node textNode);

}  // namespace OdfText
