/*
 * Resolves the current Writer document to an .odt path that the user picks or names, then opens
 * it. When no file exists under that name, it creates an empty document instead, so a name the
 * user types anew still yields a document.
 */
#include "office/WriterApp.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "office/OfficeDocumentFile.h"

namespace WriterApp {

namespace {

const QString kExtension = QStringLiteral(".odt");

// orNew is passed on to choose: the current document asks with it true, the template with it
// false.
QString askDocument(bool orNew)
{
    return OfficeDocumentFile::choose(QStringLiteral("Документ Writer"),
                                      QStringLiteral("Документ Writer (*.odt)|*.odt"), orNew, app().writerDocumentPath);
}

}  // namespace

QString currentDocumentPath()
{
    return askDocument(true);
}

QString templatePath()
{
    return askDocument(false);
}

QString documentName(const QString& path)
{
    return path.endsWith(kExtension, Qt::CaseInsensitive) ? path : path + kExtension;
}

std::unique_ptr<OdtDocument> open(const QString& path)
{
    // A path naming an existing file is kept as typed; otherwise ".odt" is added, so "plan"
    // becomes "plan.odt", which may itself already exist.
    const QString named = QFileInfo::exists(path) ? path : documentName(path);
    if (QFileInfo::exists(named)) return openExisting(named);
    // Only a newly created document's name is remembered here, as the path proposed next time.
    app().writerDocumentPath = named;
    auto document = std::make_unique<OdtDocument>();
    document->create(named);
    return document;
}

std::unique_ptr<OdtDocument> currentDocument()
{
    const QString path = currentDocumentPath();
    return path.isEmpty() ? nullptr : open(path);
}

std::unique_ptr<OdtDocument> openExisting(const QString& path)
{
    return OfficeDocumentFile::openExisting<OdtDocument>(path);
}

}  // namespace WriterApp
