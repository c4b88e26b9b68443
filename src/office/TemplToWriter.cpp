#include "office/TemplToWriter.h"

#include "app/AppState.h"
#include "app/Init.h"
#include "office/RegCardState.h"
#include "office/TemplFillCommand.h"
#include "office/TemplPlaceholders.h"
#include "office/WriterApp.h"
#include "platform/ui/Prompts.h"

namespace mdlRegCard {

namespace {

const QString kExtension = QStringLiteral(".odt");

void release()
{
    State& state = app().regCard();
    state.writerDoc.reset();
    state.flagWriterOn = false;
}

// The filled document goes under the exchange file's name, which must not be the template's.
bool keptApart(const OdtDocument& templ)
{
    return !app().curProj || SparesTemplate(templ.fullName(), ExchangeFileBase() + kExtension);
}

}  // namespace

bool ConnectWriter(const QString& path)
{
    State& state = app().regCard();
    state.writerDoc = WriterApp::open(path);
    state.flagWriterOn = state.writerDoc != nullptr;
    return state.flagWriterOn;
}

bool FillTemplWriter()
{
    const QString path = WriterApp::currentDocumentPath();
    if (path.isEmpty()) {
        release();
        app().prompts().message(QStringLiteral("Writer не найден"), Init::AppTitle(), Prompts::Icon::Warning);
        return false;
    }
    if (!ConnectWriter(path)) return false;
    State& state = app().regCard();
    if (!keptApart(*state.writerDoc)) {
        release();
        return false;
    }
    FillPlaceholders(*state.writerDoc, TemplFlavour::Writer);
    return true;
}

void ToWriter()
{
    RunTemplFill([] { return FillTemplWriter() ? app().regCard().writerDoc.get() : nullptr; }, kExtension);
    release();
}

}  // namespace mdlRegCard
