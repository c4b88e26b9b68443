#pragma once

#include <QString>
#include <string_view>

#include "platform/xml/XmlDoc.h"

// Appending a named child that carries a text, as the metric writers build every leaf.
namespace XmlTextChild {

// The new last child of parent, holding text (no text node when text is empty); no
// element when there is no parent or it is of another document. name must be a valid
// XML name.
XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, const QString& text = QString());

// Makes the text, UTF-8 followed by a null character, the element's only content (none
// for an empty one); a text node it holds alone keeps its place and only takes the text.
void replaceContent(XmlElem element, std::string_view text);

}  // namespace XmlTextChild
