#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <string>

// A small file system of its own (a tmpfs mounted on a temporary folder) that a test fills
// up or makes read-only, so that a real writer meets a full disk (files can still be
// created, but no byte more stored) or a read-only one. Mounting needs root (as CI runs);
// where it is not permitted the fixture says why and the test skips. Unmounted when it goes.
class FullFilesystem {
public:
    enum class Refusal { Full, ReadOnly };

    // Mounted on a temporary folder of its own, or on the existing folder at.
    explicit FullFilesystem(const QString& size = QStringLiteral("64k"), const QString& at = QString());
    ~FullFilesystem();
    FullFilesystem(const FullFilesystem&) = delete;
    FullFilesystem& operator=(const FullFilesystem&) = delete;

    bool mounted() const { return m_mounted; }
    // Why the file system could not be mounted, for the test's skip message.
    const QString& skipReason() const { return m_skipReason; }

    const QString& path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + u'/' + name; }

    // Fills the file system or makes it read-only.
    void refuse(Refusal how);
    // Takes every free block with a filler file, so that the next write fails.
    void fill();
    // Takes every free block but room for bytes (in whole pages): a disk nearly full.
    void fillLeaving(qint64 bytes);
    // Remounts the file system read-only.
    void makeReadOnly();
    // Writable again, the filler gone.
    void release();

    // Every file below the mount point but the filler, by its path relative to it, with
    // its bytes: what a failed write must leave as it was.
    using Files = std::map<QString, QByteArray>;
    Files files() const;
    // The files added, removed or changed from before to now, one a line; empty when none.
    std::string changesSince(const Files& before) const;

private:
    bool remount(const QString& mode);

    QTemporaryDir m_ownFolder;
    QString m_path;
    bool m_mounted = false;
    QString m_skipReason;
};

// Skips the running test when the fixture could not mount its file system.
#define SKIP_UNLESS_MOUNTED(filesystem) \
    if (!(filesystem).mounted()) GTEST_SKIP() << (filesystem).skipReason().toStdString()
