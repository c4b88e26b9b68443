#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// IN4 files, CSV dictionaries and catalogue files are Windows-1251 on disk;
// inside the program every text is a QString.
namespace Cp1251 {

// One character for each byte, so that a position in the bytes is the same in the text.
QString decode(QByteArrayView bytes);
// The same into text, whose room is kept for the next call: for a file read a block at a time.
void decodeInto(QByteArrayView bytes, QString& text);

// As the system's converter writes the code page: a character the code page lacks becomes
// the byte 0x1A, one for a pair of surrogates too, while the invisible formatting
// characters (zero widths, direction marks, variation selectors, the byte-order mark)
// vanish. A first surrogate at the very end waits for its pair and is lost.
QByteArray encode(QStringView text);
// The same written at out, which has room for a byte per character, for a text written
// piece by piece: a piece ends inside the text, so a first surrogate at its end has no
// pair and becomes 0x1A. Gives the end of what it wrote.
char* encodeTo(QStringView text, char* out);
// The byte of one character, 0 where the code page has none (U+0000 gives 0 too).
unsigned char byteOf(char16_t c);

}  // namespace Cp1251
