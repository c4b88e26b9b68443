/*
 * Finds the user's copy of a program file under the user data folder, copying it from the program
 * folder when no copy is there yet. setAside moves an unreadable file away and tells the user the
 * outcome, and reseeded chains the two so that a moved-away file is copied afresh.
 */
#include "app/UserDataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppState.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/UnreadableFile.h"
#include "platform/text/InitText.h"
#include "platform/ui/Prompts.h"

namespace UserDataFile {

namespace {

QString userPath(const QString& relativePath)
{
    return QDir(app().userDataFolder()).filePath(relativePath);
}

}  // namespace

QString seeded(const QString& relativePath)
{
    const QString user = userPath(relativePath);
    // Copying happens only when nothing exists at the path and AtomicFile::isLink reports no link
    // there, so any existing entry is never copied over.
    if (!QFile::exists(user) && !AtomicFile::isLink(user)) {
        // For "Template/SpravFirms.xml" this creates the "Template" folder first; if it or the
        // copy fails, the path is still returned.
        QDir().mkpath(QFileInfo(user).absolutePath());
        AtomicFile::copyWhole(QDir(app().programFolder).filePath(relativePath), user);
    }
    return user;
}

bool setAside(const QString& path, const QString& why)
{
    QString error;
    const QString aside = UnreadableFile::setAside(path, app().now().date(), &error);
    const QString shown = QDir::toNativeSeparators(path);
    const QString text =
        aside.isEmpty()
            ? QStringLiteral("Файл %1 не прочитан: %2.\nОтложить его не удалось (%3); используются значения по умолчанию.")
                  .arg(shown, why, error)
            : QStringLiteral("Файл %1 не прочитан: %2.\nОн сохранён как %3; используются значения по умолчанию.")
                  .arg(shown, why, QDir::toNativeSeparators(aside));
    app().prompts().message(text, Init::AppTitle(), Prompts::Icon::Warning);
    // The message is shown either way; the result reports only whether the file was moved.
    return !aside.isEmpty();
}

QString reseeded(const QString& relativePath, const QString& why)
{
    // seeded copies only when the path is empty, so a fresh copy appears only after the move
    // succeeded.
    setAside(userPath(relativePath), why);
    return seeded(relativePath);
}

}  // namespace UserDataFile
