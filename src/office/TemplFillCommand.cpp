/*
 * Frames the placeholder fill commands. The selected tree node's document becomes the source of
 * the card objects, and the caller's fill produces a document. That document is saved under the
 * exchange file's base name with the given extension and then shown. SparesTemplate lets a fill
 * refuse a target path that resolves to its own template.
 */
#include "office/TemplFillCommand.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "app/DopFunction.h"
#include "model/mDocument.h"
#include "model/mProj.h"
#include "office/CardTarget.h"
#include "office/OfficeDocumentFile.h"
#include "platform/ui/Prompts.h"
#include "platform/wordproc/PackageDocument.h"
#include "tree/mTreManipulate.h"

namespace mdlRegCard {

namespace {

// The selected node's document made the card objects' source; null when there is none.
std::shared_ptr<mDocument> takeSelectedDocument()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return nullptr;
    const std::optional<QString> key = CardDocumentKey(treMan().SelectedItem(), treMan().nodes(), *project);
    if (!key) return nullptr;
    const std::shared_ptr<mDocument> document = project->colDocuments.Item(*key);
    // The result of TakeCardObjects is not checked, so a document without a parcel or owner still
    // goes on to the fill.
    TakeCardObjects(document);
    return document;
}

}  // namespace

QString ExchangeFileBase()
{
    // Needs a current project. RunTemplFill calls it only after takeSelectedDocument has found
    // one.
    return DopFunction::GetFileNameNoExt(app().curProj->iFullFileName());
}

bool SparesTemplate(const QString& templ, const QString& target)
{
    // The paths are compared in absolute form, so a relative name and an absolute name of the same
    // file match.
    if (QFileInfo(templ).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) return true;
    OfficeDocumentFile::reportUnwritable(target, QStringLiteral("копия совпала бы с самим шаблоном"));
    return false;
}

void RunTemplFill(const std::function<PackageDocument*()>& fill, const QString& extension)
{
    if (!takeSelectedDocument()) return;
    const QString base = ExchangeFileBase();
    // An empty base stops the command before the fill runs.
    if (base.isEmpty()) return;
    PackageDocument* filled = fill();
    if (!filled) return;
    const QString path = base + extension;
    if (OfficeDocumentFile::saveAs(*filled, path)) app().prompts().showDocument(path);
}

}  // namespace mdlRegCard
