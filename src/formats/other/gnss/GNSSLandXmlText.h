#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The text of a receiver's LandXML export made fit for a plain XML parser: the maker's own
// block and the root's attributes (namespaces, schema location) taken out, so every element
// stands in no namespace.
namespace GNSSLandXmlText {

// The file's bytes as text, in the encoding its declaration names (UTF-8 without one). A
// byte-order mark stays as the text's first character, since it counts as text before the
// root. Nothing for an encoding unknown here or bytes that are not text in it.
std::optional<QString> decode(const QByteArray& bytes);

struct Cleaned {
    QString text;
    // Nothing, or something other than markup, stood before the root element.
    bool flagHeadCut = false;
};

// LoadClearXML: every copy of the first "<HexagonLandXML" ... "</HexagonLandXML>" piece is
// removed; the root start tag becomes the bare "<LandXML>"; what stands before it is kept
// when it starts with "<" (the declaration), else cut to its first "<". Nothing when the
// text has no "<LandXML" start tag or the maker's block is not closed.
std::optional<Cleaned> LoadClearXML(QString text);

}  // namespace GNSSLandXmlText
