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
// The same with a UTF-8 text that a null character follows (as in a number buffer).
XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, std::string_view text);

}  // namespace XmlTextChild
