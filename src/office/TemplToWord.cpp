#include "office/TemplToWord.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "office/RegCardState.h"
#include "office/TemplFillCommand.h"
#include "office/TemplPlaceholders.h"
#include "office/TemplTableTidy.h"
#include "office/WordApp.h"
#include "platform/ui/Prompts.h"
#include "platform/wordproc/DocxDocument.h"

namespace mdlRegCard {

namespace {

const QString kWordExtension = QStringLiteral(".docx");

void fill(DocxDocument& document)
{
    if (document.isProtected()) document.unprotect();
    FillPlaceholders(document, TemplFlavour::Word);
    TidyTables(document);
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
    const QString base = app().curProj ? ExchangeFileBase() : QString();
    if (base.isEmpty() || !SparesTemplate(templ, base + kWordExtension)) return false;
    state.wordDoc = WordApp::open(templ);
    if (state.wordDoc) fill(*state.wordDoc);
    return state.wordDoc != nullptr;
}

void ToWord()
{
    RunTemplFill([] { return FillTemplWord() ? app().regCard().wordDoc.get() : nullptr; }, kWordExtension);
    app().regCard().wordDoc.reset();
}

}  // namespace mdlRegCard
