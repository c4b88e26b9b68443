#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class CadDocument;

// Reads an ASCII DXF file, R12 to R2018, into a drawing. What the engine does not model is
// kept and written back (see DxfKept). A file that cannot be read gives a message naming the
// file and the line, never a half-filled drawing.
namespace DxfReader {

struct Result {
    std::shared_ptr<CadDocument> document;  // null when the file could not be read
    QString error;
};

Result read(const QString& path);
// The bytes of a file; the name is used for the drawing and the messages.
Result readBytes(const QByteArray& bytes, const QString& fileName);

}  // namespace DxfReader
