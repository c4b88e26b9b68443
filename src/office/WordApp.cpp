/*
 * Picks a .docx through OfficeDocumentFile::choose, proposing app().wordDocumentPath, and opens it
 * only as an existing file; activeDocument chains the two and gives null when the choice is
 * cancelled.
 */
#include "office/WordApp.h"

#include "app/AppState.h"
#include "office/OfficeDocumentFile.h"

namespace WordApp {

QString activeDocumentPath()
{
    return OfficeDocumentFile::choose(QStringLiteral("Документ Word"), QStringLiteral("Документ Word (*.docx)|*.docx"),
                                      false, app().wordDocumentPath);
}

std::unique_ptr<DocxDocument> activeDocument()
{
    const QString path = activeDocumentPath();
    return path.isEmpty() ? nullptr : open(path);
}

std::unique_ptr<DocxDocument> open(const QString& path)
{
    return OfficeDocumentFile::openExisting<DocxDocument>(path);
}

}  // namespace WordApp
