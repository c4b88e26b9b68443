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

// Every character the code page holds becomes its byte, as the system's converter writes
// it. A character it lacks never becomes a control byte (the system's converter writes
// 0x1A, which a reader of the text takes for the end of a file or loses): it becomes
// lookAlike()'s characters, so that the text stays readable and no byte of it lies below
// 0x20 that did not stand there as a character. A first surrogate at the very end waits
// for its pair and is lost.
QByteArray encode(QStringView text);
// The most bytes a character of a text may become (a look-alike of several characters).
inline constexpr qsizetype kMostBytesPerCharacter = 4;
// The same written at out, which has room for kMostBytesPerCharacter bytes a character,
// for a text written piece by piece: a piece ends inside the text, so a first surrogate
// at its end has no pair and becomes "?". Gives the end of what it wrote.
char* encodeTo(QStringView text, char* out);
// What the code page writes for a character it lacks (c beyond the basic plane, or one
// whose byteOf is 0): the closest characters it holds, at most kMostBytesPerCharacter.
// An apostrophe, a prime or an accent standing for one is "’" (Ukrainian texts carry
// U+02BC, the apostrophe Unicode recommends); other dashes, quotes and signs their
// nearest forms; a letter with a mark the code page lacks the letter without it, a
// compatibility form (a ligature, a wide or small form, a superscript, a space) the
// characters it stands for. An invisible formatting character (zero widths, direction
// marks, variation selectors, the byte-order mark) and a combining mark the code page
// cannot put on its letter are left out (the empty text). Anything else is "?".
QString lookAlike(char32_t c);
// The byte of one character, 0 where the code page has none (U+0000 gives 0 too).
unsigned char byteOf(char16_t c);
// Whether the code page has a byte for the character (U+0000 and the other control
// characters included).
bool holds(char32_t c);

}  // namespace Cp1251
