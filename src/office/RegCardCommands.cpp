/*
 * Runs the registration-card commands. Each command fills a fresh copy of the template held in
 * app().regCard().wordDoc, saves it to the filled-card path, and then shows it or prints it.
 * EditCard and CardAutomat first make a document the card objects through TakeCardObjects. They
 * then go through fillAndWrite, which opens the template with OpenWordCard and fills it with
 * FillCard. Both commands end by releasing wordDoc, so the next command opens the template again.
 * Printing goes through the state's CardPrinter, which is made as a SystemCardPrinter on first use
 * unless one is already set.
 */
#include "office/RegCardCommands.h"

#include <QDir>
#include <QFileInfo>

#include "app/AppState.h"
#include "app/Init.h"
#include "model/mProj.h"
#include "office/CardPrinter.h"
#include "office/CardTarget.h"
#include "office/OfficeDocumentFile.h"
#include "office/RegCardFill.h"
#include "office/RegCardState.h"
#include "office/SystemCardPrinter.h"
#include "platform/ui/Prompts.h"
#include "platform/wordproc/DocxDocument.h"
#include "tree/mTreManipulate.h"

namespace mdlRegCard {

namespace {

const QString kCardFile = QStringLiteral("карточка/карточка.docx");
// The number of copies passed to every print job of printCard.
constexpr int kCopies = 2;

struct PrintJob {
    int firstPage;
    int lastPage;
};

void tell(const QString& text)
{
    app().prompts().message(text, Init::AppTitle(), Prompts::Icon::Warning);
}

void fillFailed()
{
    tell(QStringLiteral("Ошибка заполнения карточки"));
}

void releaseWord()
{
    app().regCard().wordDoc.reset();
}

// Returns the printer kept in the card state and makes a SystemCardPrinter only when none is set.
// An installed printer is kept, and one object serves every job of a batch, so lastError reports
// the job that failed.
CardPrinter& printer()
{
    std::shared_ptr<CardPrinter>& printer = app().regCard().printer;
    if (!printer) printer = std::make_shared<SystemCardPrinter>();
    return *printer;
}

// A fresh card filled for the card objects and written; false after the message saying why.
bool fillAndWrite()
{
    // OpenWordCard has already told the user why it failed, so nothing more is said here.
    if (!OpenWordCard()) return false;
    DocxDocument& card = *app().regCard().wordDoc;
    if (!FillCard(card)) {
        fillFailed();
        return false;
    }
    // FilledCardPath is only the file name in the user's data folder, without the template's
    // subfolder, so the template file is not the one written.
    return OfficeDocumentFile::saveAs(card, FilledCardPath());
}

bool printCard(bool twoSided)
{
    // Two-sided is one job for pages 1 to 2. One-sided is two jobs, page 1 and then page 2, each
    // of kCopies copies.
    const std::vector<PrintJob> jobs = twoSided ? std::vector<PrintJob>{{1, 2}} : std::vector<PrintJob>{{1, 1}, {2, 2}};
    for (const PrintJob& job : jobs)
        if (!printer().print(FilledCardPath(), job.firstPage, job.lastPage, kCopies)) return false;
    return true;
}

// One card of the batch; false when the batch stops (the user has been told).
bool printDocument(int position, bool twoSided)
{
    const std::shared_ptr<mProj>& project = app().curProj;
    // Without a current project a null document is passed; otherwise the document is looked up by
    // its position in the list.
    if (!TakeCardObjects(project ? project->colDocuments.Item(position) : nullptr)) {
        fillFailed();
        return false;
    }
    if (!fillAndWrite()) {
        // When the template could not be opened, flagWordOn is false, and the open's own message
        // is followed by the fill-failure message. When the template opened, fillAndWrite's
        // outcome stands without a second message.
        if (!app().regCard().flagWordOn) fillFailed();
        return false;
    }
    if (printCard(twoSided)) return true;
    // The printer's last error is appended on its own line.
    tell(QStringLiteral("Ошибка заполнения карточки\n") + printer().lastError());
    return false;
}

}  // namespace

QString CardTemplatePath()
{
    const QString own = QDir(app().userDataFolder()).filePath(kCardFile);
    // A template in the user's data folder wins over the copy in the program folder.
    return QFileInfo::exists(own) ? own : QDir(app().programFolder).filePath(kCardFile);
}

QString FilledCardPath()
{
    return QDir(app().userDataFolder()).filePath(QFileInfo(kCardFile).fileName());
}

bool OpenWordCard()
{
    State& state = app().regCard();
    const QString templ = CardTemplatePath();
    auto card = std::make_shared<DocxDocument>();
    // The open result is kept in flagWordOn. wordDoc holds the document only when it opened and is
    // null otherwise, so callers must check the return before dereferencing wordDoc.
    state.flagWordOn = card->open(templ);
    state.wordDoc = state.flagWordOn ? card : nullptr;
    if (state.flagWordOn) return true;
    // A template that exists but will not open is reported with the document's error. A missing
    // template gets the "Word не найден" message.
    if (QFileInfo::exists(templ))
        OfficeDocumentFile::reportUnreadable(templ, card->lastError());
    else
        tell(QStringLiteral("Word не найден"));
    return false;
}

void EditCard()
{
    const std::shared_ptr<mProj> project = app().curProj;
    if (!project) return;
    const std::optional<QString> key = CardDocumentKey(app().treMan().SelectedItem(), app().treMan().nodes(), *project);
    // When the selected node has no document key, the command ends silently.
    if (!key) return;
    if (!TakeCardObjects(project->colDocuments.Item(*key)))
        fillFailed();
    else if (fillAndWrite())
        app().prompts().showDocument(FilledCardPath());
    // Released on every path once a key was found, so the next command opens a fresh template
    // copy.
    releaseWord();
}

void CardAutomat(const std::vector<int>& docNumbers, bool twoSided)
{
    // An interval that names no document is a card that could not be filled.
    if (docNumbers.empty()) fillFailed();
    // Positions are handled in list order. The first failure ends the loop, and the cards already
    // printed stay printed.
    for (int position : docNumbers)
        if (!printDocument(position, twoSided)) break;
    releaseWord();
}

}  // namespace mdlRegCard
