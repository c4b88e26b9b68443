#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a write in place leaves beside a file and what its messages name, as the tests of
// shared folders plant and read them.
namespace NoteTexts {

// The text of a note of an unfinished write of file naming copy, with the digest of the
// copy's content (the content written said to be the same) and the file's identity: as the
// write helper makes a note, so that all its checks of the content find it true.
QByteArray naming(const QString& file, const QString& copy);

// The copies a failure message says hold the file's previous content.
QStringList copiesNamedIn(const QString& message);

}  // namespace NoteTexts
