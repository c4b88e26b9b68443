#include "office/TemplToWord.h"

#include <QFile>

#include "app/AppState.h"
#include "app/DopFunction.h"
#include "app/Init.h"
#include "office/OfficeDocumentFile.h"
#include "office/RegCardState.h"
#include "office/TemplFillCommand.h"
#include "office/TemplPlaceholders.h"
#include "office/TemplTableTidy.h"
#include "office/WordApp.h"
#include "platform/ui/Prompts.h"
#include "platform/wordproc/DocxDocument.h"

namespace mdlRegCard {

namespace {

bool copyTemplate(const QString& from, const QString& to)
{
    if (!SparesTemplate(from, to)) return false;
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
    FillPlaceholders(copy, TemplFlavour::Word);
    TidyTables(copy);
}

}  // namespace

bool FillTemplWord()
{
    State& state = regCard();
    state.wordDoc.reset();
    const QString templ = WordApp::activeDocumentPath();
    state.flagWordOn = !templ.isEmpty();
    if (!state.flagWordOn) {
        app().prompts().message(QStringLiteral("MS Word не найден"), Init::AppTitle(), Prompts::Icon::Warning);
        return false;
    }
    const QString base = app().curProj ? ExchangeFileBase() : QString();
    if (base.isEmpty()) return false;
    const QString copyPath = base + u'.' + DopFunction::GetFileExt(templ);
    if (!copyTemplate(templ, copyPath)) return false;
    state.wordDoc = openCopy(copyPath);
    if (state.wordDoc) fill(*state.wordDoc);
    return state.wordDoc != nullptr;
}

void ToWord()
{
    RunTemplFill([] { return FillTemplWord() ? regCard().wordDoc.get() : nullptr; }, QStringLiteral(".docx"));
    regCard().wordDoc.reset();
}

}  // namespace mdlRegCard
