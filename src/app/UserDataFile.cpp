#include "app/UserDataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppState.h"

namespace UserDataFile {

QString seeded(const QString& relativePath)
{
    const QString user = QDir(app().userDataFolder()).filePath(relativePath);
    if (!QFile::exists(user)) {
        QDir().mkpath(QFileInfo(user).absolutePath());
        QFile::copy(QDir(app().programFolder).filePath(relativePath), user);
        // An installed copy is read-only; the user's must be writable.
        QFile(user).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return user;
}

}  // namespace UserDataFile
