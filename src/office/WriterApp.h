#pragma once

#include <QString>
#include <memory>

#include "platform/wordproc/OdtDocument.h"

// In place of Writer and its office library: the current Writer document is an .odt file
// the user picks, or names anew for an empty document. The commands that write into it save
// it and show it afterwards.
namespace WriterApp {

// The file of the current Writer document: asks for an .odt, proposing the one taken last.
// Empty when the user cancels ("no Writer").
QString currentDocumentPath();

// The template a fill reads: asks for an existing .odt, proposing the one taken last. Empty
// when the user cancels.
QString templatePath();

// The name OpenDocument text is written under: `path` when it ends in ".odt", else `path`
// with ".odt" added, so a document named "каталог.docx" does not carry another format's name.
QString documentName(const QString& path);

// The document at `path`: an existing file read, else a new, empty document named
// documentName(path) (or that file, when it exists), which becomes the path proposed next.
// Null when the file cannot be read (the user is told which and why).
std::unique_ptr<OdtDocument> open(const QString& path);

// Both: null when the user cancels or the file cannot be read.
std::unique_ptr<OdtDocument> currentDocument();

// The existing document at `path`; null when there is no such file or it cannot be read (the
// user is told which and why). Never a new document.
std::unique_ptr<OdtDocument> openExisting(const QString& path);

}  // namespace WriterApp
