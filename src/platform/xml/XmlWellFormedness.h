#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <pugixml.hpp>

// What the parser lets through although XML 1.0 forbids it, found before parsing:
// - bytes that are not UTF-8, and characters outside those XML allows;
// - a second root element, and text (or CDATA) outside the root element;
// - a reference to an entity other than the five predefined ones: the document type is
//   never read, so no other entity is defined for this program;
// - a character reference to a character XML forbids, a "&" that starts no reference,
//   a "<" in an attribute value, and "]]>" in text.
// The nesting of tags and the syntax of names and attributes are left to the parser,
// which reports them itself; so a construct left open here ends the check.
namespace XmlWellFormedness {

struct Fault {
    QString reason;
    // Bytes from the start of the text checked.
    qsizetype offset = 0;
};

// The first fault of the UTF-8 text of a whole document; nothing when it has none.
std::optional<Fault> check(QByteArrayView utf8);

// The reason of a failed parse, as the messages word it.
QString parseFailure(const pugi::xml_parse_result& result);

}  // namespace XmlWellFormedness
