#pragma once

#include <QString>

#include "platform/xml/XmlDoc.h"

// Appending a named child that carries a text, as the metric writers build every leaf.
namespace XmlTextChild {

// The new last child of parent, holding text (no text node when text is empty); no
// element when the factory refuses (no parent, another document).
XmlElem append(XmlDoc& doc, XmlElem parent, const char* name, const QString& text = QString());

}  // namespace XmlTextChild
