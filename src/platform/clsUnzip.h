#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "platform/ui/ProgressReport.h"

// Unpacks the entries of a ZIP package whose file names match a mask into a folder.
// Every entry is checked before anything is written: a package holding an absolute path, a
// drive letter, a ".." step or a symbolic link, or one whose entries say they unpack to more
// than the limits allow, is refused as a whole, so nothing lands outside the target folder.
// Entry headers can lie, so the limits are kept while unpacking too: past the total size,
// past the compression ratio (a "zip bomb") or at a failed write, unpacking stops and what
// this call wrote (files and the folders it made) is removed again; a file that was there
// before is replaced only when every entry has unpacked, so it keeps its old content.
//
// The files are not synced one by one (a package of many small files would wait on the disk
// for each): the file system is synced once, when every entry has unpacked. Before anything
// is written, the room the entries say they need is compared with the room on the disk.
class clsUnzip {
public:
    struct Limits {
        qint64 maxTotalBytes = qint64(1) << 30;
        // How many times larger than its packed bytes a file may unpack, once it is past
        // graceBytes (small files of one repeated byte pack far better than that).
        qint64 maxRatio = 100;
        qint64 graceBytes = qint64(1) << 20;
        // Where the user changes the two limits, named in a refusal when not empty.
        QString totalSetting;
        QString ratioSetting;
    };

    // mask: a file-name wildcard ("*.exe"); "*.*" and "*" take every entry.
    // Returns false with lastError() set, in words for the user, when the package cannot be
    // read, holds an unsafe entry, passes a limit, or a file cannot be written. The words
    // name entries and paths below the folder, not the package, which the caller knows.
    bool UnzipFiles(const QString& zipPath, const QString& mask, const QString& folder, const Limits& limits);
    // With the default limits.
    bool UnzipFiles(const QString& zipPath, const QString& mask, const QString& folder);

    // Told how far the unpacking got, every few entries: each entry counts as its declared
    // bytes and a share of its own (so many small files move it as a few large ones do).
    // While the package's directory is read, and the entries are checked, it is told 0 of 0
    // now and then: the caller's windows stay painted.
    void setProgress(ProgressReport progress) { m_progress = std::move(progress); }
    // Asked between entries; true stops the unpacking as a refusal would (nothing kept).
    void setStopRequested(std::function<bool()> stop) { m_stop = std::move(stop); }

    const QString& lastError() const { return m_lastError; }
    // Files written by the last successful call, as full paths.
    const QStringList& extractedFiles() const { return m_extracted; }

    // A relative path whose steps all stay below the folder it is unpacked into.
    static bool isSafeEntryPath(const QString& entryName);

private:
    bool fail(const QString& error);
    ProgressReport m_progress;
    std::function<bool()> m_stop;
    QString m_lastError;
    QStringList m_extracted;
};
