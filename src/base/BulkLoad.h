#pragma once

#include <QString>
#include <QStringList>

#include "model/KeyedList.h"

class BulkLoadView;

// Loading whole folder trees of exchange files into the base, without a window: the walk
// of a chosen folder (breadth-first; the IN4 files of a folder before its XML files, each
// group by name), the list file "spisok.sps" written into that folder and read back, and
// the run that stores each listed file as a new record and renames a stored file to the
// extension "srt" so that a later walk passes it over. Its state lasts as long as the
// object; the loading window keeps one for the program's run.
class BulkLoad {
public:
    static const QString Ready;       // "готов к загрузке"
    static const QString Processing;  // "Обрабатывается"
    static const QString Loaded;      // "Загружен"
    static const QString Failed;      // "Ошибка загрузки"

    explicit BulkLoad(BulkLoadView& view) : m_view(view) {}

    // A folder was chosen: walks it, writes its list file and reads that back. A list file
    // that cannot be written ends the choice with a message; the earlier list stays.
    bool listFolder(const QString& folder);

    // The walk below root, a folder path ending in "/", into colFiles. Folder links are not
    // followed, so a link back up the tree cannot make the walk endless.
    void CreateSpis(const QString& root);
    void kollectDir();
    void kollectFile(const QString& folder);
    // Writes colFiles into the folder's list file, a path a line, each ending in CR LF, in
    // the system's 8-bit encoding. The reason when it cannot be written, else empty.
    QString CreateSpisOnDisk(const QString& folder);
    // The list file into colToLoad and the view; an empty or unreadable file leaves the
    // view as it was.
    void ReadSpisok(const QString& path);

    // Stores what is left of the list, in its order, until the list ends or a stop is
    // asked for; the file being stored is finished first.
    void load();
    // A stop of the run; one asked with no run stops the next at once, until a folder is
    // chosen again or the window closes.
    void requestStop() { m_stopRequested = true; }
    // Closing the window forgets a stop asked for; a run still going is stopped.
    void windowClosed();

    // Stores one file as a new record by the exact ending of its path ("in4", "xml").
    bool saveToBaseT(const QString& path);
    // The name a stored file takes: its last three characters "srt", or "name_1.srt",
    // "name_2.srt"... when that is taken.
    static QString srtName(const QString& path);

    bool isLoading() const { return m_isLoading; }
    bool stopRequested() const { return m_stopRequested; }
    const QStringList& colFiles() const { return m_colFiles; }
    const QStringList& colDirsDone() const { return m_colDirsDone; }
    const KeyedList<QString>& colToLoad() const { return m_colToLoad; }

private:
    bool storeOne(const QString& path);

    BulkLoadView& m_view;
    QStringList m_colDirs;
    QStringList m_colDirsDone;
    QStringList m_colFiles;
    KeyedList<QString> m_colToLoad;
    bool m_isLoading = false;
    bool m_stopRequested = false;
    bool m_closedDuringRun = false;
};
