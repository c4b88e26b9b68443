#pragma once

#include <QString>

#include "platform/xml/XmlDoc.h"

// Appending a named child that carries a text, as the metric writers build every leaf.
namespace XmlTextChild {

// The new last child of parent, holding text (no text node when text is empty); no
// element when there is no parent or it is of another document. name must be a valid
// XML name.
XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, const QString& text = QString());

}  // namespace XmlTextChild
