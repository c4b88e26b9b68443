#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

// XML helpers shared by the parts of a workbook package. Elements are matched by their
// local name, so a part written with a namespace prefix ("x:row") reads like one without.
namespace SheetXml {

// Keeps whitespace that is an element's only content (a text cell holding " ").
// pugixml never loads a DTD nor expands entities beyond the five predefined ones.
inline constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// Parses a part; on failure the reason names the part. A part whose elements nest deeper
// than the engine walks is refused.
bool parse(pugi::xml_document& document, const QByteArray& bytes, const QString& partName, QString* error);
// The document as written into the package: its own declaration (or a standard one),
// no indentation.
QByteArray serialize(const pugi::xml_document& document);

// "row" for "x:row" and for "row".
const char* localName(const char* qualifiedName);
bool is(const pugi::xml_node& node, const char* local);
// The first child element with that local name; empty when there is none.
pugi::xml_node child(const pugi::xml_node& node, const char* local);
// The attribute whose local name this is ("r:id" and "id" alike); empty when absent.
pugi::xml_attribute attribute(const pugi::xml_node& node, const char* local);
// The child element with that local name, made (with the parent's prefix) when missing,
// placed before the first sibling that the order lists after it.
pugi::xml_node ensureChild(pugi::xml_node parent, const char* local, const char* const* order);

// Texts of the format escape the characters XML cannot hold as "_xHHHH_".
QString decodeText(const char* utf8);
QByteArray encodeText(const QString& text);

}  // namespace SheetXml
