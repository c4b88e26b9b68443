#pragma once

#include "platform/xml/XmlDoc.h"

// What writing a tree out and reading the bytes back does to it, done in place: text
// that follows text becomes one text, line ends become LF, text of blanks and line ends
// only goes, a CDATA section holding "]]>" becomes two, and comments and processing
// instructions go. Everything else (names, attributes, other text, the order) comes back
// as it was, so a tree in this form gives the bytes the written tree gives.
namespace XmlSavedForm {

void normalize(XmlElem root);

}  // namespace XmlSavedForm
