#pragma once

#include <QByteArray>
#include <QString>

// Control characters (below U+0020, DEL, U+0080 to U+009F), which no text the program
// writes may hold but a file's own CR LF line ends.
namespace ControlCharacters {

// Whether a byte of a file lies below 0x20 other than in its CR LF pairs, or is DEL.
bool inFile(const QByteArray& bytes);
// Whether a text holds a control character.
bool inText(const QString& text);

}  // namespace ControlCharacters
