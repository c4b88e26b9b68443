#pragma once

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// The files below a folder, as sorted paths relative to it.
inline QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}
