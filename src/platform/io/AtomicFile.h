#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

// The one way the program writes a file. The bytes go to a temporary file beside the
// target; only when every write, the flush, the sync to the disk and the close have
// succeeded is the temporary file renamed over the target. Until then the target (and a
// backup beside it) stays as it was, no temporary file is left after a failure, and every
// failure comes back with its reason: the system's words for the first call that failed
// ("No space left on device"), not for a later one. QSaveFile is not enough: with Qt 6.4
// its commit() reports success when the buffered data could not be flushed (a full disk),
// and leaves an empty target behind.
//
// A target the user may not write (its rights, a read-only disk) is refused with the
// reason, as a text editor does, and never replaced. A target that exists as a symbolic
// link, dangling or not, is refused rather than written through, so a planted link cannot
// redirect a write into another folder; only a link the user chose (ChosenLinks) is
// followed: the file it leads to is replaced, and the link stays. The temporary name fits
// the file system's limit on a name for every target name that fits it.
//
// Usage: open(), write() as often as needed (a large file streams through), commit().
// Destroying an uncommitted writer discards the temporary file.
class AtomicFile {
public:
    // The stages a test can make fail, to see that callers keep the old file and report.
    enum class Stage { Open, Write, Flush, Sync, Rename };
    using FaultHook = std::function<bool(Stage stage, const QString& target)>;

    explicit AtomicFile(QString target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Before the new content replaces the target, the file source (the target itself, or
    // the name it had before) is copied to backup the same way, so only a complete copy
    // replaces an older backup. The copy is made only once the new content is safely on the
    // disk: a write that fails leaves the backup as it was. A missing source makes no copy;
    // a copy that fails does not stop the write, and its reason is in backupError().
    void setBackup(QString source, QString backup)
    {
        m_backupSource = std::move(source);
        m_backup = std::move(backup);
    }

    // Whether the file is synced to the disk before it replaces the target (it is unless
    // told otherwise). A writer of a folder of many small files at once (a catalogue
    // export) would crawl with a sync per file and may skip it: each file is still complete
    // or absent, but a power cut soon after the write may lose it.
    void setSyncToDisk(bool sync) { m_sync = sync; }

    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool commit();
    // The open temporary file, for writers that stream into a device (image encoders);
    // null unless open. What they write is committed or discarded like the rest.
    QIODevice* device();
    // The open temporary file's name, for a writer that opens a file by its name itself
    // (dxflib); empty unless open. The file is committed or discarded like the rest.
    const QString& temporaryPath() const { return m_temporary; }
    // Drops what was written; the target is untouched.
    void discard();

    qint64 bytesWritten() const { return m_written; }
    const QString& target() const { return m_target; }
    // The file that replaces: the target, or the file the user's link at it leads to.
    const QString& writtenPath() const { return m_path; }
    // Why the last step failed, in words for the user; empty when nothing failed.
    const QString& errorString() const { return m_error; }
    // Why the backup was not made, naming it; empty when it was or none was asked for.
    const QString& backupError() const { return m_backupError; }

    // Writes bytes as the whole new content of path. The reason of a failure, or empty.
    static QString writeWhole(const QString& path, const QByteArray& bytes, bool syncToDisk = true);
    // Copies source to target the same way (a backup replaces an older one only when it
    // is complete). The reason of a failure, or empty.
    static QString copyWhole(const QString& source, const QString& target);
    // True when path exists as a symbolic link, whether or not it points anywhere.
    static bool isLink(const QString& path);
    // True when anything has the name: a file, a folder, or a link, whether or not it leads
    // anywhere. A free name for a new file is one no such thing has.
    static bool nameTaken(const QString& path);

    // Test seam: a hook that returns true makes that stage fail as a full disk would.
    static void setFaultHook(FaultHook hook);

private:
    bool fail(const QString& reason);
    bool failWith(int code);
    bool injected(Stage stage);
    // The reason the target cannot be replaced, or empty; sets the path written.
    QString refusal();
    bool createTemporary();
    bool closeTemporary();
    bool moveIntoPlace();
    void backUpTarget();

    QString m_target;
    QString m_path;
    QString m_temporary;
    QString m_backupSource;
    QString m_backup;
    QString m_error;
    QString m_backupError;
    int m_fd = -1;
    std::unique_ptr<QFile> m_device;
    qint64 m_written = 0;
    bool m_sync = true;
};
