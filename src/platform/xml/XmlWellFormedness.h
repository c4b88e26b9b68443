#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <pugixml.hpp>

// Whether a document is well-formed XML 1.0, decided before the lenient parser reads it:
// - bytes that are not UTF-8, and characters outside those XML allows, found here;
// - the markup, by a conforming parser (Qt's QXmlStreamReader): declarations, names,
//   attributes, nesting, comments, references, text outside the root;
// - a second document type, which that parser lets through, and every entity but the
//   five predefined ones: the document type is never read, so no other entity is defined
//   for this program; one the file declares is refused where it is used.
// The reasons are worded for the user and name the byte where the fault stands.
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
