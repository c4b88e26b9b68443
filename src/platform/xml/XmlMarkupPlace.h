#pragma once

#include <QString>
#include <optional>

// What a conforming reader that stopped on a character of a document was reading there,
// told from the document itself: the construct open at that character (the XML
// declaration, a tag, a comment, a reference ...). So a fault gets a reason in the
// program's words, whatever words the reader used.
namespace XmlMarkupPlace {

struct Reason {
    QString text;
    // Where it stands, in characters of the document.
    qsizetype position = 0;
};

// The reason for a fault on the character before stop (the reader read up to stop);
// nothing when the character lies in plain text.
std::optional<Reason> openAt(const QString& document, qsizetype stop);

}  // namespace XmlMarkupPlace
