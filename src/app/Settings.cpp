/*
 * The constructor applies the home-folder fallback, so a fresh Settings already names a new
 * project there; a whitespace-only folder counts as none.
 */
#include "app/Settings.h"

#include <QDir>

Settings::Settings()
{
    useHomeFolderWhenNoFolder();
}

QString Settings::defaultFileName()
{
    return QStringLiteral("новый.in4");
}

void Settings::useHomeFolderWhenNoFolder()
{
    if (!pathFolder.trimmed().isEmpty()) return;
    pathFolder = QDir::homePath();
    FileName = defaultFileName();
    FullFilename = QDir(pathFolder).filePath(FileName);
}
