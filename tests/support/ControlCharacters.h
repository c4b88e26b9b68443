#pragma once

#include <QByteArray>
#include <QString>

// Characters below U+0020, which no text the program writes may hold but a file's own
// CR LF line ends.
namespace ControlCharacters {

// Whether a byte of a file lies below 0x20 other than in its CR LF pairs.
bool inFile(const QByteArray& bytes);
// Whether a text holds a character below U+0020.
bool inText(const QString& text);

}  // namespace ControlCharacters
