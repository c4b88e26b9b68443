#pragma once

#include <QStringList>

// The metrics editor's toolbar key "Writer" (frmMetrics.toWriter): computes the catalogue of
// the contour the editor shows, adds it to the current Writer document, saves the document
// (as OpenDocument text, under a name ending in ".odt") and shows it. The metrics editor
// calls `run` with its contour's point keys.
namespace KatalogToWriterCommand {

// Ends silently for an empty contour and when the user names no Writer document. A contour
// too long for the table's row numbers is refused with a message before anything is asked.
void run(const QStringList& contour);

}  // namespace KatalogToWriterCommand
