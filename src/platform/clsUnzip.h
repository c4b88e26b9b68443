#pragma once

#include <QString>
#include <QStringList>

// Unpacks the entries of a ZIP package whose file names match a mask into a folder.
// Every entry path is checked before anything is written: a package holding an absolute
// path, a drive letter or a ".." step is refused as a whole, so nothing lands outside the
// target folder and a refused package leaves no half-unpacked files behind.
class clsUnzip {
public:
    // mask: a file-name wildcard ("*.exe"); "*.*" and "*" take every entry.
    // Returns false with lastError() set when the package cannot be read, holds an unsafe
    // entry path, or a file cannot be written.
    bool UnzipFiles(const QString& zipPath, const QString& mask, const QString& folder);

    const QString& lastError() const { return m_lastError; }
    // Files written by the last successful call, as full paths.
    const QStringList& extractedFiles() const { return m_extracted; }

    // A relative path whose steps all stay below the folder it is unpacked into.
    static bool isSafeEntryPath(const QString& entryName);

private:
    bool fail(const QString& error);
    QString m_lastError;
    QStringList m_extracted;
};
