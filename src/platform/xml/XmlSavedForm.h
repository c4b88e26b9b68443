#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/xml/XmlDoc.h"

// What writing a tree out and reading the bytes back does to it, done in place: text
// that follows text becomes one text, line ends become LF, text of blanks that spans a
// line or stands beside other children goes (blanks on one line that are an element's
// only text stay, as XmlDoc reads them), a CDATA section holding "]]>" becomes two, and
// comments and processing instructions go. Everything else (names, attributes, other text, the order) comes back
// as it was, so a tree in this form gives the bytes the written tree gives.
namespace XmlSavedForm {

// Before that, in the same walk, every text and attribute value loses the characters
// XML 1.0 forbids (XmlChars). Returns the elements whose text or attributes lost any, in
// document order, each once. The children of the elements in printedElsewhere are not
// printed from the tree (XmlPrintedChildren): the walk passes them by, and each of those
// elements stands in the result at its place, so that the fields its printer names can
// take that place. visit, when given, is handed every element of the walk in document
// order, so that work on each element need not walk the large tree again; an element it
// returns false for is the last it sees of that element's subtree.
std::vector<XmlElem> normalize(XmlElem root, const std::vector<XmlElem>& printedElsewhere = {},
                               const std::function<bool(XmlElem)>& visit = {});

// An element's only text as the printer prints it into printed, in this form: what an
// element of the tree holding the text would come back as (up to a null character,
// without forbidden characters, line ends as LF, nothing for blanks with a line end),
// escaped as the printer escapes it. True when the text lost a forbidden character.
bool printedText(const QString& text, std::string& printed);
// Whether printedText would drop a forbidden character of the text; scratch is its room.
bool losesCharacters(const QString& text, std::string& scratch);

}  // namespace XmlSavedForm
