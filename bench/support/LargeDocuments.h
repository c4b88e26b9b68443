#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Word and OpenDocument texts whose text part is far larger than whoever makes them wants to
// hold, packed as they are made (StreamedZip): the hostile documents the word-processor engine
// is tried with, by its tests for what it refuses and by its benchmark for what that costs.
namespace LargeDocuments {

// The content part of an OpenDocument text up to its text, and after it.
extern const QByteArray kOdtContentHead;
extern const QByteArray kOdtContentTail;

// A .docx and an .odt written into the folder, each a few hundred kilobytes whose text part
// states 80 MB unpacked, beyond the cap of a part that is parsed. Their paths; empty when one
// could not be written.
QStringList writeStatedBeyondTheCap(const QString& folder);

// Opens the document as a template is opened to be filled, a .docx or an .odt by its name: why
// it is refused, empty when it opened.
QString refusalOfOpening(const QString& path);

}  // namespace LargeDocuments
