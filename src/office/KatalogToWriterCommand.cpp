/*
 * Runs the Writer catalogue: checks the contour's size, computes app().katalog for it, takes the
 * current Writer document, adds the table to it and saves and shows the document.
 */
#include "office/KatalogToWriterCommand.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "geometry/mdlRaschet.h"
#include "office/KatalogToWriter.h"
#include "office/OfficeDocumentFile.h"
#include "office/WriterApp.h"
#include "platform/ui/Prompts.h"

namespace KatalogToWriterCommand {

void run(const QStringList& contour)
{
    if (contour.isEmpty()) return;
    if (contour.size() > mdlPrintExcel::kMaxWriterKatalogPoints) {
        app().prompts().message(QStringLiteral("Контур слишком велик для каталога в Writer: %1 точек, не более %2.")
                                    .arg(contour.size())
                                    .arg(mdlPrintExcel::kMaxWriterKatalogPoints),
                                Init::AppTitle(), Prompts::Icon::Warning);
        return;
    }
    // Computed before the document is asked for; KatalogToWriter reads the catalogue only from
    // app().katalog, so this step must come first.
    app().katalog = mdlRaschet::RaschetKatalog(app().curProj.get(), contour);
    const auto document = WriterApp::currentDocument();
    if (!document) return;
    mdlPrintExcel::KatalogToWriter(*document, contour);
    OfficeDocumentFile::saveAndShow(*document, WriterApp::documentName(document->fullName()));
}

}  // namespace KatalogToWriterCommand
