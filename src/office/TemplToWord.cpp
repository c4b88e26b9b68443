/*
 * Fills the template open in Word. FillTemplWord refuses a template that is the exchange file the
 * result is saved to, opens it into the shared wordDoc, unprotects it, fills the placeholders and
 * tidies the tables. ToWord hands that document to RunTemplFill and then releases it.
 */
#include "office/TemplToWord.h"

#include "app/AppState.h"
#include "office/RegCardState.h"
#include "office/TemplFillCommand.h"
#include "office/TemplPlaceholders.h"
#include "office/TemplTableTidy.h"
#include "office/WordApp.h"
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
    State& state = regCard();
    // Cleared first, so an early return leaves no document from an earlier run in wordDoc.
    state.wordDoc.reset();
    // A cancelled choice is the user's own: nothing is written and nothing needs saying.
    const QString templ = WordApp::activeDocumentPath();
    state.flagWordOn = !templ.isEmpty();
    if (!state.flagWordOn) return false;
    const QString base = app().curProj ? ExchangeFileBase() : QString();
    if (base.isEmpty() || !SparesTemplate(templ, base + kWordExtension)) return false;
    state.wordDoc = WordApp::open(templ);
    if (state.wordDoc) fill(*state.wordDoc);
    return state.wordDoc != nullptr;
}

void ToWord()
{
    RunTemplFill([] { return FillTemplWord() ? regCard().wordDoc.get() : nullptr; }, kWordExtension);
    // Released whatever RunTemplFill did, so the next run starts empty.
    regCard().wordDoc.reset();
}

}  // namespace mdlRegCard
