#include "office/WriterApp.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "office/OfficeDocumentFile.h"

namespace WriterApp {

namespace {
const QString kExtension = QStringLiteral(".odt");
}  // namespace

QString currentDocumentPath()
{
    return OfficeDocumentFile::choose(QStringLiteral("Документ Writer"),
                                      QStringLiteral("Документ Writer (*.odt)|*.odt"), true, app().writerDocumentPath);
}

QString documentName(const QString& path)
{
    return path.endsWith(kExtension, Qt::CaseInsensitive) ? path : path + kExtension;
}

std::unique_ptr<OdtDocument> open(const QString& path)
{
    auto document = std::make_unique<OdtDocument>();
    const QString named = QFileInfo::exists(path) ? path : documentName(path);
    if (!QFileInfo::exists(named)) {
        app().writerDocumentPath = named;
        document->create(named);
        return document;
    }
    if (document->open(named)) return document;
    OfficeDocumentFile::reportUnreadable(named, document->lastError());
    return nullptr;
}

std::unique_ptr<OdtDocument> currentDocument()
{
    const QString path = currentDocumentPath();
    return path.isEmpty() ? nullptr : open(path);
}

}  // namespace WriterApp
