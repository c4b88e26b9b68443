/*
 * Prepares each state act: sets the starting letter, builds the list of the act's documents and
 * the owner's later documents, and declines the owner's name with an optional warning. Owners are
 * matched by their name strings in app().sheet.docOwnerName at 1-based document positions.
 */
#include "cad/stateact/ActOwnerDocs.h"

#include <exception>

#include "app/AppState.h"
#include "platform/text/InitText.h"
#include "cad/SheetCad.h"
#include "cad/stateact/GAktState.h"
#include "model/mProj.h"
#include "platform/text/clsTextUtil.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitWindow.h"

namespace mdlGAkt {

namespace {

const QString PleaseWait = QStringLiteral("Пожалуйста, подождите...");
const QString StartLetter = QStringLiteral("А");

const QString& ownerOf(int document)
{
    return SheetCad::entry(app().sheet.docOwnerName, document);
}

bool ownedEarlier(int document)
{
    // Quadratic in the document count; names are compared exactly.
    for (int earlier = 1; earlier < document; ++earlier)
        if (ownerOf(earlier) == ownerOf(document)) return true;
    return false;
}

void declineOwner()
{
    AppState& state = app();
    const QString& owner = ownerOf(state.gakt().gaCurDoc);
    state.setFio(clsTextUtil().DeclineDative(owner));
    if (state.settings.flagSklFio) AskToCheckDeclension(owner);
}

}  // namespace

void AskToCheckDeclension(const QString& owner)
{
    AppState& state = app();
    QString& askedOf = state.gakt().gaDeclensionAskedOf;
    // gaDeclensionAskedOf remembers the last owner asked about, so repeated calls for the same
    // owner show the message once.
    if (state.fioFam == state.fioFam2 || askedOf == owner) return;
    askedOf = owner;
    state.prompts().message(QStringLiteral("Проверьте правильность склонения ФИО владельца"), Init::AppTitle());
}

std::shared_ptr<mPolygon> FirstParcelOf(int document)
{
    const auto project = app().curProj;
    const auto record = project ? project->colDocuments.Item(document) : nullptr;
    return record ? project->colPolygons.Item(record->LinkPolygon.keyAt(1)) : nullptr;
}

void FilterPovtor()
{
    std::vector<int>& list = app().gakt().gaDocList;
    std::erase_if(list, ownedEarlier);
}

void FindOwnerUchastki()
{
    AppState& state = app();
    const int act = state.gakt().gaCurDoc;
    std::vector<int>& docs = state.sheet.ownerDocs;
    // The act's own document always comes first, even without repeats.
    docs.assign(1, act);
    if (!state.settings.flagPovtor) return;
    // Only later positions are scanned, up to sheet.docCount.
    for (int d = act + 1; d <= state.sheet.docCount; ++d)
        if (ownerOf(d) == ownerOf(act)) docs.push_back(d);
}

void StartAct()
{
    State& state = app().gakt();
    state.gaLetter = StartLetter;
    state.gaDocList.assign(1, state.gaCurDoc);
    // Filtering runs before FindOwnerUchastki, which reads gaCurDoc rather than gaDocList.
    if (app().settings.flagPovtor) FilterPovtor();
    FindOwnerUchastki();
}

void CheckGAktData()
{
    WaitWindow& wait = app().waitWindow();
    wait.show(QStringLiteral("Проверка неодходимой информации"), PleaseWait);
    try {
        StartAct();
        // An empty list (the owner had an earlier document) leaves the rows and the name
        // untouched.
        if (!app().gakt().gaDocList.empty()) {
            app().sheet.smegRowCount = 0;
            declineOwner();
        }
    } catch (const std::exception&) {
    }
    // Exceptions from the steps are caught above, so the wait window is hidden in every case.
    wait.hide();
}

}  // namespace mdlGAkt
