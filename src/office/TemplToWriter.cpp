#include "office/TemplToWriter.h"

#include "app/AppState.h"
#include "office/RegCardState.h"
#include "office/TemplFillCommand.h"
#include "office/TemplPlaceholders.h"
#include "office/WriterApp.h"

namespace mdlRegCard {

namespace {

const QString kExtension = QStringLiteral(".odt");

void release()
{
    State& state = regCard();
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
    State& state = regCard();
    state.writerDoc = WriterApp::openExisting(path);
    state.flagWriterOn = state.writerDoc != nullptr;
    return state.flagWriterOn;
}

bool FillTemplWriter()
{
    // A cancelled choice is the user's own: nothing is written and nothing needs saying.
    const QString path = WriterApp::templatePath();
    if (path.isEmpty() || !ConnectWriter(path) || !keptApart(*regCard().writerDoc)) {
        release();
        return false;
    }
    FillPlaceholders(*regCard().writerDoc, TemplFlavour::Writer);
    return true;
}

void ToWriter()
{
    RunTemplFill([] { return FillTemplWriter() ? regCard().writerDoc.get() : nullptr; }, kExtension);
    release();
}

}  // namespace mdlRegCard
