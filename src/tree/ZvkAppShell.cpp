/*
 * Carries out the catalogue commands' shell requests on the program's shared state. File choice
 * goes through the one shared dialog, and questions go through the start module. The busy state
 * goes through Init plus an optional wait-pointer hook and a WaitProgress that exists only between
 * beginWork and endWork, so reached does nothing outside that span.
 */
#include "tree/ZvkAppShell.h"

#include <QCoreApplication>

#include "app/AppState.h"
#include "app/Init.h"
#include "app/InitShell.h"
#include "app/ServiceDialogs.h"

namespace {
const QString kFilter = QStringLiteral("Файлы ZVK (*.zvk)|*.zvk");
}  // namespace

std::optional<QString> ZvkAppShell::show(const QString& title, bool save)
{
    CdlgEx& dialog = app().dlgFiles;
    dialog.prepare(title, kFilter, app().settings.pathFolder);
    if (save)
        dialog.ShowSave();
    else
        dialog.ShowOpen();
    // A cancelled dialog gives nothing instead of a file name, so callers need not inspect
    // FileName.
    if (dialog.CancelError) return std::nullopt;
    return dialog.FileName;
}

std::optional<QString> ZvkAppShell::chooseOpen(const QString& title)
{
    std::optional<QString> chosen = show(title, false);
    // Only a completed open moves the remembered folder; a save leaves pathFolder as it was.
    if (chosen) app().settings.pathFolder = app().dlgFiles.FilePath;
    return chosen;
}

std::optional<QString> ZvkAppShell::chooseSave(const QString& title)
{
    return show(title, true);
}

QString ZvkAppShell::browseFolder(const QString& prompt)
{
    return mdlApiFunction::BrowseFolder(prompt);
}

void ZvkAppShell::setLastFolder(const QString& folder)
{
    app().settings.pathFolder = folder;
}

Prompts::Answer ZvkAppShell::ask(const QString& question)
{
    Init::AskUser(question, 1);
    // AskUser leaves its answer in app().msgAnswer: 6 maps to Yes, 7 to No, and every other value
    // to Cancel.
    switch (app().msgAnswer) {
    case 6: return Prompts::Answer::Yes;
    case 7: return Prompts::Answer::No;
    default: return Prompts::Answer::Cancel;
    }
}

void ZvkAppShell::message(const QString& text, const QString& title, Prompts::Icon icon)
{
    app().prompts().message(text, title, icon);
}

bool ZvkAppShell::fillPolygons() const
{
    return Init::GetFillPolygons();
}

void ZvkAppShell::yield()
{
    QCoreApplication::processEvents();
}

void ZvkAppShell::beginWork(const QString& what)
{
    Init::SetBusy(true);
    if (app().hooks.waitPointer) app().hooks.waitPointer(true);
    // emplace destroys any progress window already held, so a second beginWork without endWork
    // leaves only the newer one showing.
    m_progress.emplace(app().waitWindow(), what);
}

void ZvkAppShell::endWork()
{
    m_progress.reset();
    Init::SetBusy(false);
    if (app().hooks.waitPointer) app().hooks.waitPointer(false);
}

void ZvkAppShell::reached(qint64 done, qint64 total)
{
    if (m_progress) m_progress->reached(done, total);
}
