#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/stat.h>
#include <sys/types.h>

// An open plain file, held by its descriptor. What lies beside a file in a shared folder may
// be anyone's: a link planted there may lead to any file the user can read, a pipe blocks
// whoever opens it. So such a name is opened without following a link and without waiting,
// and only a plain file is kept open; for anything else the caller learns what stands there.
// What is read or written through the descriptor is that file's, whatever stands at the
// name later. Closed when it goes.
class PlainFile {
public:
    enum class Access { Read, ReadWrite };

    PlainFile() = default;
    // A file the caller has just opened or created itself.
    explicit PlainFile(int fd);
    ~PlainFile();
    PlainFile(PlainFile&& other) noexcept;
    PlainFile& operator=(PlainFile&& other) noexcept;
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    // The plain file at path, open; when none could be opened there, found says in the user's
    // words what stands at the name instead (a link, a folder, a pipe, a file that may not be
    // opened), and is left empty when nothing does.
    static PlainFile open(const QString& path, Access access = Access::Read, QString* found = nullptr);

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // Its owner, size and identity now.
    struct stat status() const;
    // Whether the name still leads to this very file, itself and not through a link.
    bool isNamedBy(const QString& path) const;
    // Removes the name while it still leads to this very file, and only then: a name in a
    // shared folder may be given to another file at any time. True when it was removed.
    bool removeName(const QString& path) const;
    // Whether this is the same file as the one of that status.
    bool isSameAs(const struct stat& other) const;
    // Its first bytes, at most most of them.
    QByteArray read(qint64 most) const;
    // The SHA-256 digest of its whole content, in hex; empty when it could not be read.
    QByteArray digest() const;

    // Writes the whole content of from over the file open as to, from its start, cuts off what
    // is left of the old one and syncs it to the disk. failsNow is asked before each piece and
    // at the end whether a full disk is to be played. errno of the call that failed, or 0.
    static int copyContent(const PlainFile& from, int to, const std::function<bool()>& failsNow = {});
    // The same for bytes.
    static int writeContent(const QByteArray& bytes, int to);
    // Every byte into the open file, at its position or at the offset (moved past them), or
    // false with errno set by the write that failed.
    static bool writeAll(int fd, const char* data, qint64 size, off_t* offset = nullptr);

private:
    int m_fd = -1;
};
