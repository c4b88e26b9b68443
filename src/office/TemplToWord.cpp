#include "office/TemplToWord.h"

#include <QFile>
#include <QFileInfo>

#include "app/AppState.h"
#include "app/DopFunction.h"
#include "app/Init.h"
#include "model/mDocument.h"
#include "model/mProj.h"
#include "office/CardDictionaries.h"
#include "office/CardTarget.h"
#include "office/OfficeDocumentFile.h"
#include "office/RegCardState.h"
#include "office/TemplPlaceholders.h"
#include "office/TemplTableTidy.h"
#include "office/WordApp.h"
#include "platform/ui/Prompts.h"
#include "platform/wordproc/DocxDocument.h"
#include "tree/mTreManipulate.h"

namespace mdlRegCard {

namespace {

// The exchange file's path without its extension; empty (the user told) when it has none.
QString exchangeFileBase()
{
    return DopFunction::GetFileNameNoExt(app().curProj->iFullFileName());
}

bool copyTemplate(const QString& from, const QString& to)
{
    if (QFileInfo(from).absoluteFilePath() == QFileInfo(to).absoluteFilePath()) {
        OfficeDocumentFile::reportUnwritable(to, QStringLiteral("копия совпала бы с самим шаблоном"));
        return false;
    }
    QFile target(to);
    if (target.exists() && !target.remove()) {
        OfficeDocumentFile::reportUnwritable(to, target.errorString());
        return false;
    }
    QFile source(from);
    if (source.copy(to)) return true;
    OfficeDocumentFile::reportUnwritable(to, source.errorString());
    return false;
}

std::shared_ptr<DocxDocument> openCopy(const QString& path)
{
    auto copy = std::make_shared<DocxDocument>();
    if (copy->open(path)) return copy;
    OfficeDocumentFile::reportUnreadable(path, copy->lastError());
    return nullptr;
}

void fill(DocxDocument& copy)
{
    if (copy.isProtected()) copy.unprotect();
    // The fill reads no dictionary that is not there: a failed load is tried again next time.
    if (!app().regCard().flagCardSpr) LoadCardSpr();
    ReplacePlaceholders(copy, TemplPlaceholders(TemplFlavour::Word));
    TidyTables(copy);
}

}  // namespace

bool FillTemplWord()
{
    State& state = app().regCard();
    state.wordDoc.reset();
    const QString templ = WordApp::activeDocumentPath();
    state.flagWordOn = !templ.isEmpty();
    if (!state.flagWordOn) {
        app().prompts().message(QStringLiteral("MS Word не найден"), Init::AppTitle(), Prompts::Icon::Warning);
        return false;
    }
    const QString base = app().curProj ? exchangeFileBase() : QString();
    if (base.isEmpty()) return false;
    const QString copyPath = base + u'.' + DopFunction::GetFileExt(templ);
    if (!copyTemplate(templ, copyPath)) return false;
    state.wordDoc = openCopy(copyPath);
    if (state.wordDoc) fill(*state.wordDoc);
    return state.wordDoc != nullptr;
}

void ToWord()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    const std::optional<QString> key = CardDocumentKey(app().treMan().SelectedItem(), app().treMan().nodes(), *project);
    if (!key) return;
    const std::shared_ptr<mDocument> document = project->colDocuments.Item(*key);
    TakeCardObjects(document);
    if (document && FillTemplWord()) {
        const QString path = exchangeFileBase() + QStringLiteral(".docx");
        if (OfficeDocumentFile::saveAs(*app().regCard().wordDoc, path)) app().prompts().showDocument(path);
    }
    app().regCard().wordDoc.reset();
}

}  // namespace mdlRegCard
