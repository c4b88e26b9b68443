#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// IN4 files, CSV dictionaries and catalogue files are Windows-1251 on disk;
// inside the program every text is a QString.
namespace Cp1251 {

// One character for each byte, so that a position in the bytes is the same in the text.
QString decode(QByteArrayView bytes);
// The same into text, whose room is kept for the next call: for a file read a block at a time.
void decodeInto(QByteArrayView bytes, QString& text);
QByteArray encode(const QString& text);

}  // namespace Cp1251
