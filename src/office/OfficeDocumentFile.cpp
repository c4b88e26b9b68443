/*
 * Helpers for picking, checking, reporting and saving office documents through the application's
 * prompts. choose wraps the file dialog and remembers the last path taken. isThere and
 * openExisting report a missing or unreadable file, and saveAs and saveAndShow report a failed
 * save with the document's last error.
 */
#include "office/OfficeDocumentFile.h"

#include <QFileInfo>

#include "app/AppState.h"
#include "app/Init.h"
#include "platform/io/ChosenLinks.h"
#include "platform/ui/Prompts.h"
#include "platform/wordproc/PackageDocument.h"

namespace OfficeDocumentFile {

QString choose(const QString& title, const QString& filter, bool save, QString& lastPath)
{
    Prompts::FileRequest request;
    request.save = save;
    // The dialog never asks before overwriting.
    request.confirmOverwrite = false;
    request.title = title;
    request.filter = filter;
    // The dialog opens in the last path's folder, or in the dialog's default folder when there is
    // no last path.
    request.initialFolder = lastPath.isEmpty() ? QString() : QFileInfo(lastPath).absolutePath();
    request.proposedName = lastPath;
    const auto choice = app().prompts().chooseFile(request);
    // Cancelling, or getting no path or an empty path, returns empty and leaves lastPath
    // unchanged.
    if (!choice || choice->paths.isEmpty() || choice->paths.first().isEmpty()) return {};
    lastPath = choice->paths.first();
    // Only save dialogs record the chosen path with ChosenLinks.
    if (save) ChosenLinks::pickedInSaveDialog({lastPath});
    return lastPath;
}

void reportUnreadable(const QString& path, const QString& reason)
{
    app().prompts().message(QStringLiteral("Не удалось открыть документ\n%1\n%2").arg(path, reason), Init::AppTitle(),
                            Prompts::Icon::Warning);
}

bool isThere(const QString& path)
{
    if (QFileInfo(path).isFile()) return true;
    reportUnreadable(path, QStringLiteral("файл не найден"));
    return false;
}

void reportUnwritable(const QString& path, const QString& reason)
{
    // Unlike a read failure, a write failure is shown as critical.
    app().prompts().message(QStringLiteral("Не удалось записать документ\n%1\n%2").arg(path, reason), Init::AppTitle(),
                            Prompts::Icon::Critical);
}

bool saveAs(PackageDocument& document, const QString& path)
{
    if (document.saveAs(path)) return true;
    reportUnwritable(path, document.lastError());
    return false;
}

bool saveAndShow(PackageDocument& document, const QString& path)
{
    if (!saveAs(document, path)) return false;
    app().prompts().showDocument(path);
    return true;
}

}  // namespace OfficeDocumentFile
