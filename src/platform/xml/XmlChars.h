#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/xml/XmlDoc.h"

// The characters XML 1.0 allows (its production Char: tab, line feed, carriage return,
// U+0020 to U+D7FF, U+E000 to U+FFFD and U+10000 to U+10FFFF) and the UTF-8 that holds
// them. Everything else makes a file that no conforming reader accepts, even as a
// character reference.
namespace XmlChars {

bool isXmlChar(char32_t code);

// One character of UTF-8 text. The length is 0 where the bytes at that position are not
// well-formed UTF-8: a stray or missing continuation byte, an overlong form, a surrogate,
// a value past U+10FFFF.
struct Utf8Char {
    char32_t code = 0;
    int length = 0;
};
Utf8Char decodeAt(QByteArrayView utf8, qsizetype position);

// A text that goes into a document as it stands and comes back from a written file the
// same: no control character (tab and line ends included), neither U+FFFE nor U+FFFF, and
// not blanks only.
bool isPlainText(const QString& text);

// The UTF-8 text without the characters XML 1.0 forbids (bytes that are not UTF-8 count
// as such); nothing when it has none.
std::optional<std::string> withoutForbidden(const char* utf8);

// Drops the characters XML 1.0 forbids from the node's own text and attribute values;
// true when it lost any.
bool dropForbiddenAt(XmlElem node);

// Blanks that lay the markup out (with a line end, or beside other children), or no text
// at all. Blanks on one line that are an element's only text are a value.
bool isLayout(const char* text, bool alone);

}  // namespace XmlChars
