/*
 * Walks a chosen folder tree breadth-first into a list of IN4 and XML paths, writes that list into
 * the folder's list file, reads it back into m_colToLoad, and then stores each listed file through
 * the base manager, renaming each one it stores. listFolder runs CreateSpis, CreateSpisOnDisk and
 * ReadSpisok in that order, and load then works through m_colToLoad with storeOne. Between steps,
 * letEventsRun lets window events run, and those events can call requestStop, windowClosed or load
 * again in the middle of a run. So m_isLoading, m_stopRequested and m_closedDuringRun are state
 * that these entry points share.
 */
#include "base/BulkLoad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppState.h"
#include "base/BaseShared.h"
#include "base/BulkLoadView.h"
#include "base/BaseRecord.h"
#include "base/OwnRecord.h"
#include "base/clsMenBase.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/InitText.h"
#include "platform/ui/Prompts.h"

const QString BulkLoad::Ready = QStringLiteral("готов к загрузке");
const QString BulkLoad::Processing = QStringLiteral("Обрабатывается");
const QString BulkLoad::Loaded = QStringLiteral("Загружен");
const QString BulkLoad::Failed = QStringLiteral("Ошибка загрузки");

namespace {

const QString kListFile = QStringLiteral("spisok.sps");
constexpr QDir::Filters kEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
constexpr QDir::SortFlags kOrder = QDir::Name | QDir::IgnoreCase;

// Child paths are built by plain concatenation, so every folder must end in "/": "C:/data" becomes
// "C:/data/".
QString withSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace

bool BulkLoad::listFolder(const QString& folder)
{
    CreateSpis(withSlash(folder));
    // A failed write returns before ReadSpisok, so m_colToLoad keeps the earlier list, although
    // m_colFiles already holds the new walk.
    if (const QString reason = CreateSpisOnDisk(folder); !reason.isEmpty()) {
        app().prompts().message(QStringLiteral("Не удалось записать список файлов\r\n") + QDir(folder).filePath(kListFile)
                                    + QStringLiteral("\r\n") + reason,
                                Init::AppTitle(), Prompts::Icon::Critical);
        return false;
    }
    ReadSpisok(QDir(folder).filePath(kListFile));
    // Reached only on success; it drops a stop that was asked for while no run was going.
    m_stopRequested = false;
    return true;
}

void BulkLoad::CreateSpis(const QString& root)
{
    if (root.isEmpty()) return;
    m_colDirs = QStringList{root};
    m_colDirsDone.clear();
    m_colFiles.clear();
    // Each kollectDir takes the front folder and appends its subfolders to the back, which gives
    // breadth-first order in m_colDirsDone.
    while (!m_colDirs.isEmpty()) {
        kollectDir();
        m_view.foldersWalked(static_cast<int>(m_colDirsDone.size()));
        m_view.letEventsRun();
    }
    // Files are collected in a second pass over the walked folders in walk order, so the list is
    // grouped by folder.
    for (const QString& folder : std::as_const(m_colDirsDone)) {
        kollectFile(folder);
        m_view.filesCollected(static_cast<int>(m_colFiles.size()));
        m_view.letEventsRun();
    }
}

void BulkLoad::kollectDir()
{
    const QString folder = m_colDirs.takeFirst();
    m_colDirsDone << folder;
    // Entries come sorted by name, ignoring case, so subfolders are queued alphabetically; hidden
    // and system entries are included.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kEntries, kOrder)) {
        m_view.letEventsRun();
        if (entry.isDir() && !entry.isSymLink()) m_colDirs << folder + entry.fileName() + u'/';
    }
}

// The masks match as the file system lists names, capitals or not; a folder whose name
// matches is collected too and fails when stored.
void BulkLoad::kollectFile(const QString& folder)
{
    const QDir dir(folder);
    // There is one pass per mask, so "b.in4" comes before "a.xml" in the same folder.
    for (const char* mask : {"*.in4", "*.xml"})
        for (const QString& name : dir.entryList({QString::fromLatin1(mask)}, kEntries, kOrder)) m_colFiles << folder + name;
}

QString BulkLoad::CreateSpisOnDisk(const QString& folder)
{
    AtomicFile file(QDir(folder).filePath(kListFile));
    bool written = file.open();
    // The loop stops at the first failed write, and commit is then skipped.
    for (qsizetype i = 0; written && i < m_colFiles.size(); ++i) {
        written = file.write(m_colFiles[i].toLocal8Bit() + "\r\n");
        m_view.letEventsRun();
    }
    return written && file.commit() ? QString() : file.errorString();
}

void BulkLoad::ReadSpisok(const QString& path)
{
    m_colToLoad.Clear();
    QFile file(path);
    // An unreadable file gives empty text, just like an empty file: m_colToLoad has already been
    // cleared, but the view is not told.
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    if (text.isEmpty()) return;
    QStringList paths;
    for (const QString& piece : text.split(QStringLiteral("\r\n")))
        if (!piece.isEmpty() && m_colToLoad.TryAdd(piece, piece)) paths << piece;
    m_view.listRead(paths);
}

void BulkLoad::load()
{
    // A call made during a run, through the events let in, acts as a stop request.
    if (m_isLoading) return requestStop();
    m_isLoading = true;
    // The list as it stands: the events let through may not change what is walked.
    const std::vector<QString> paths = m_colToLoad.keys();
    for (const QString& path : paths) {
        // The stop is checked only between files, so the file being stored always finishes first.
        if (m_stopRequested) {
            m_view.letEventsRun();
            break;
        }
        // An empty path, or one no longer listed, ends the whole run rather than being skipped.
        if (path.isEmpty() || !storeOne(path)) break;
    }
    m_isLoading = false;
    // After a run cut short by closing the window, both flags clear. A stop asked without closing
    // stays set, so the next load stops at once.
    if (m_closedDuringRun) m_stopRequested = m_closedDuringRun = false;
}

// False when the path is no longer listed.
bool BulkLoad::storeOne(const QString& path)
{
    if (!m_colToLoad.Exists(path)) return false;
    m_view.fileState(path, Processing);
    m_view.letEventsRun();
    bool stored = false;
    // An exception counts as a failed store and does not end the run.
    try {
        stored = saveToBaseT(path);
    } catch (const std::exception&) {
        stored = false;
    }
    m_view.fileState(path, stored ? Loaded : Failed);
    // Renamed only once stored; a rename that fails leaves the file as it is.
    if (stored) QFile::rename(path, srtName(path));
    // Failed files leave the list too, so a later load does not retry them until the list file is
    // read again.
    m_colToLoad.Remove(path);
    return true;
}

void BulkLoad::windowClosed()
{
    if (m_isLoading)
        m_stopRequested = m_closedDuringRun = true;
    else
        m_stopRequested = false;
}

bool BulkLoad::saveToBaseT(const QString& path)
{
    const std::shared_ptr<BaseRecord> record = OwnRecord::read(path);
    return record && menBase().SaveRecord(*record, 0);
}

// "a/b.in4" gives the stem "a/b." and the name "a/b.srt". If that name exists, the name falls back
// to "a/b_1.srt", then "a/b_2.srt", and so on, keeping the first one that does not exist.
QString BulkLoad::srtName(const QString& path)
{
    const QString stem = path.chopped(3);
    QString name = stem + QStringLiteral("srt");
    const QString numbered = stem.endsWith(u'.') ? stem.chopped(1) : stem;
    for (int n = 1; QFileInfo::exists(name); ++n) name = numbered + u'_' + QString::number(n) + QStringLiteral(".srt");
    return name;
}
