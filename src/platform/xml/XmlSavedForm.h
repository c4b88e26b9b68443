#pragma once

#include <vector>

#include "platform/xml/XmlDoc.h"

// What writing a tree out and reading the bytes back does to it, done in place: text
// that follows text becomes one text, line ends become LF, text of blanks and line ends
// only goes, a CDATA section holding "]]>" becomes two, and comments and processing
// instructions go. Everything else (names, attributes, other text, the order) comes back
// as it was, so a tree in this form gives the bytes the written tree gives.
namespace XmlSavedForm {

// Before that, in the same walk, every text and attribute value loses the characters
// XML 1.0 forbids (XmlChars). Returns the elements whose text or attributes lost any, in
// document order, each once. The children of the elements in inSavedForm are known to
// be in that form already, without a forbidden character: the walk passes them by.
std::vector<XmlElem> normalize(XmlElem root, const std::vector<XmlElem>& inSavedForm = {});

}  // namespace XmlSavedForm
