#pragma once

#include <QString>
#include <memory>

#include "platform/wordproc/DocxDocument.h"

// In place of the running Word: the document "open in Word" is a .docx file the user picks,
// read into the document engine. The commands that fill it save it and show it afterwards.
namespace WordApp {

// The file of the document open in Word: asks for a .docx, proposing the one taken last.
// Empty when the user cancels ("no Word").
QString activeDocumentPath();

// The document open in Word: asks for a .docx, proposing the one taken last. Null when the
// user cancels ("no Word") or the file cannot be read (the user is told why).
std::unique_ptr<DocxDocument> activeDocument();

// Opens the file, as Word's Documents.Open does; null when there is no such file or it
// cannot be read (the user is told which and why).
std::unique_ptr<DocxDocument> open(const QString& path);

}  // namespace WordApp
