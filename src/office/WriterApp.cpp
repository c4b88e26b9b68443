#include "office/WriterApp.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "office/OfficeDocumentFile.h"

namespace WriterApp {

std::unique_ptr<OdtDocument> currentDocument()
{
    QString path = OfficeDocumentFile::choose(QStringLiteral("Документ Writer"),
                                              QStringLiteral("Документ Writer (*.odt)|*.odt"), true,
                                              app().writerDocumentPath);
    if (path.isEmpty()) return nullptr;
    if (QFileInfo(path).suffix().isEmpty()) app().writerDocumentPath = path += QStringLiteral(".odt");
    auto document = std::make_unique<OdtDocument>();
    if (!QFileInfo::exists(path)) {
        document->create(path);
        return document;
    }
    if (document->open(path)) return document;
    OfficeDocumentFile::reportUnreadable(path, document->lastError());
    return nullptr;
}

}  // namespace WriterApp
