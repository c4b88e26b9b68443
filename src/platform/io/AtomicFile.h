#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

// The one way the program writes a file. The bytes go to a temporary file beside the
// target; only when every write, the flush, the sync to the disk and the close have
// succeeded is the temporary file renamed over the target. Until then the target (and a
// backup beside it) stays as it was, and every failure comes back with its reason.
// QSaveFile is not enough: with Qt 6.4 its commit() reports success when the buffered data
// could not be flushed (a full disk), and leaves an empty target behind.
//
// A target that exists as a symbolic link, dangling or not, is refused rather than
// written through, so a planted link cannot redirect a write into another folder.
//
// Usage: open(), write() as often as needed, commit(). Destroying an uncommitted writer
// discards the temporary file.
class AtomicFile {
public:
    // The stages a test can make fail, to see that callers keep the old file and report.
    enum class Stage { Open, Write, Flush, Sync, Rename };
    using FaultHook = std::function<bool(Stage stage, const QString& target)>;

    explicit AtomicFile(QString target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    bool commit();
    // The open temporary file, for writers that stream into a device (image encoders);
    // null unless open. What they write is committed or discarded like the rest.
    QIODevice* device() const { return m_file.get(); }
    // Drops what was written; the target is untouched.
    void discard();

    qint64 bytesWritten() const { return m_written; }
    const QString& target() const { return m_target; }
    // Why the last step failed, in words for the user; empty when nothing failed.
    const QString& errorString() const { return m_error; }

    // Writes bytes as the whole new content of path. The reason of a failure, or empty.
    static QString writeWhole(const QString& path, const QByteArray& bytes);
    // Copies source to target the same way (a backup replaces an older one only when it
    // is complete). The reason of a failure, or empty.
    static QString copyWhole(const QString& source, const QString& target);
    // True when path exists as a symbolic link, whether or not it points anywhere.
    static bool isLink(const QString& path);

    // Test seam: a hook that returns true makes that stage fail as a full disk would.
    static void setFaultHook(FaultHook hook);

private:
    bool fail(const QString& reason);
    bool injected(Stage stage);

    QString m_target;
    QString m_error;
    std::unique_ptr<QFile> m_file;
    qint64 m_written = 0;
};
