/*
 * Holds one descriptor for a plain file: open() follows no link, waits on nothing and keeps only a
 * regular file, and otherwise describes in the user's words what stands at the name. Later checks
 * compare the device and inode of the open file with what a path leads to now, so a name is
 * removed only while it still leads here. The static helpers write from offset zero, then truncate
 * and fsync, so the target ends exactly as long as the new content and on the disk.
 */
#include "platform/io/PlainFile.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/io/SystemReason.h"

namespace {

// One MiB pieces bound the buffer that digest and copyContent allocate, whatever the file's size.
constexpr qint64 kPiece = 1 << 20;

// What stands at a name that is not a plain file, in the user's words.
QString kindOf(mode_t mode)
{
    if (S_ISLNK(mode)) return QStringLiteral("символическая ссылка");
    if (S_ISDIR(mode)) return QStringLiteral("папка");
    if (S_ISFIFO(mode)) return QStringLiteral("именованный канал (FIFO)");
    if (S_ISSOCK(mode)) return QStringLiteral("сокет");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("файл устройства");
    return QStringLiteral("файл особого рода");
}

// What stands at path when it could not be opened as a plain file (code: why not); empty when
// nothing does.
QString foundAt(const QByteArray& path, int code)
{
    // Opened without following a link, a name that has nothing at it is all ENOENT says:
    // a dangling link there fails with ELOOP.
    if (code == ENOENT) return {};
    struct stat info {};
    // The name may have changed since the open failed, so lstat looks again; a link that
    // O_NOFOLLOW refused with ELOOP shows here as a link.
    const bool stands = ::lstat(path.constData(), &info) == 0;
    // Gone between the open and this look: nothing stands there.
    if (!stands && errno == ENOENT) return {};
    if (stands && !S_ISREG(info.st_mode)) return kindOf(info.st_mode);
    return QStringLiteral("файл, который нельзя открыть (%1)").arg(systemReason(code));
}

// Up to size bytes at the offset; -1 with errno set when the read failed.
ssize_t readAt(int fd, char* data, qint64 size, off_t offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, data, size_t(size), offset);
        // EINTR is retried; a short read is returned as it is.
        if (got >= 0 || errno != EINTR) return got;
    }
}

// The file is as long as what was written, and on the disk.
int finish(int fd, off_t length)
{
    // Truncating to the written length drops the tail of a longer old content: 5 MiB old and 3 MiB
    // new leaves 3 MiB.
    if (::ftruncate(fd, length) != 0) return errno;
    if (::fsync(fd) != 0) return errno;
    return 0;
}

}  // namespace

PlainFile::PlainFile(int fd) : m_fd(fd) {}

PlainFile::~PlainFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

PlainFile::PlainFile(PlainFile&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

PlainFile& PlainFile::operator=(PlainFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

PlainFile PlainFile::open(const QString& path, Access access, QString* found)
{
    if (found) found->clear();
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer; O_NOFOLLOW makes a link at
    // the last step fail instead of being followed.
    const int how = (access == Access::Read ? O_RDONLY : O_RDWR) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    PlainFile file(::open(name.constData(), how));
    if (!file.isOpen()) {
        // errno is saved first, since the lstat in foundAt may change it.
        const int code = errno;
        if (found) *found = foundAt(name, code);
        return file;
    }
    const struct stat info = file.status();
    if (S_ISREG(info.st_mode)) return file;
    if (found) *found = kindOf(info.st_mode);
    // The returned object is closed; file closes its descriptor as it goes out of scope.
    return {};
}

struct stat PlainFile::status() const
{
    struct stat info {};
    // A closed descriptor or a failed fstat gives a zero-filled status.
    if (m_fd >= 0) ::fstat(m_fd, &info);
    return info;
}

bool PlainFile::isSameAs(const struct stat& other) const
{
    const struct stat own = status();
    // isOpen is checked so that a zero-filled status cannot match another zero-filled one.
    return isOpen() && own.st_dev == other.st_dev && own.st_ino == other.st_ino;
}

bool PlainFile::isNamedBy(const QString& path) const
{
    struct stat info {};
    // lstat, not stat: a link at the name is an inode of its own, so the answer is false.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && isSameAs(info);
}

bool PlainFile::removeName(const QString& path) const
{
    return isNamedBy(path) && ::unlink(QFile::encodeName(path).constData()) == 0;
}

QByteArray PlainFile::read(qint64 most) const
{
    QByteArray bytes(most, Qt::Uninitialized);
    const ssize_t got = readAt(m_fd, bytes.data(), most, 0);
    // One pread from offset 0, so fewer than most bytes may come back; a failed read gives an
    // empty array.
    bytes.resize(got > 0 ? got : 0);
    return bytes;
}

QByteArray PlainFile::digest() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (off_t offset = 0;;) {
        const ssize_t got = readAt(m_fd, piece.data(), piece.size(), offset);
        // A read that fails anywhere makes the whole digest empty, never one of a part.
        if (got < 0) return {};
        if (got == 0) return hash.result().toHex();
        hash.addData(QByteArrayView(piece.constData(), got));
        offset += got;
    }
}

bool PlainFile::writeAll(int fd, const char* data, qint64 size, off_t* offset)
{
    while (size > 0) {
        const ssize_t written = offset ? ::pwrite(fd, data, size_t(size), *offset) : ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // A write of zero bytes would repeat forever; it is reported as EIO.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= written;
        if (offset) *offset += written;
    }
    return true;
}

int PlainFile::copyContent(const PlainFile& from, int to, const std::function<bool()>& failsNow)
{
    QByteArray piece(kPiece, Qt::Uninitialized);
    off_t offset = 0;
    for (;;) {
        // Reading and writing share offset: writeAll advances it by what it wrote, so the next
        // piece is read from where the last one ended.
        const ssize_t got = readAt(from.fd(), piece.data(), piece.size(), offset);
        if (got < 0) return errno;
        if (got == 0) break;
        // Asked before each piece is written, so a full disk can be played at any piece.
        if (failsNow && failsNow()) return ENOSPC;
        if (!writeAll(to, piece.constData(), got, &offset)) return errno;
    }
    if (failsNow && failsNow()) return ENOSPC;
    // offset is now the count of bytes copied; an empty source truncates the target to zero.
    return finish(to, offset);
}

int PlainFile::writeContent(const QByteArray& bytes, int to)
{
    off_t offset = 0;
    if (!writeAll(to, bytes.constData(), bytes.size(), &offset)) return errno;
    return finish(to, off_t(bytes.size()));
}
