#include "platform/io/CompanionFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "platform/io/FileNameLimit.h"
#include "platform/io/FileRights.h"
#include "platform/io/SystemReason.h"
#include "platform/io/WriteFaults.h"

namespace {

constexpr int kHiddenAttempts = 100;
constexpr mode_t kPrivateUntilFilled = 0600;

// "." and six letters or digits, made in one piece.
QString randomEnding()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    char ending[] = ".XXXXXX";
    for (std::size_t i = 1; i < sizeof ending - 1; ++i)
        ending[i] = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return QString::fromLatin1(ending, sizeof ending - 1);
}

// Tries hidden names beside the place's file until one is taken: take(name) gives 0 when
// it took the name, EEXIST when something has it already (another is tried), or the errno
// of another failure. The name taken goes to created.
template <class Take>
int takeHiddenName(const FileNameLimit::Place& place, QString& created, Take take)
{
    for (int attempt = 0; attempt < kHiddenAttempts; ++attempt) {
        const QString name = FileNameLimit::beside(place, QStringLiteral("."), randomEnding());
        const int code = take(name);
        if (code == 0) created = name;
        if (code != EEXIST) return code;
    }
    return EEXIST;
}

// Renames only while nothing has the name; where the file system cannot say so in one call,
// a second name made by a hard link does, as it never replaces either.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.constData(), to.constData()) != 0) return errno;
    ::unlink(from.constData());
    return 0;
}

// An unnamed file is given a name through its entry in /proc, which an ordinary user may
// link; without /proc it could never be named, and none is made.
bool unnamedFilesCanBeNamed()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

QByteArray entryOf(int fd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

}  // namespace

CompanionFile::~CompanionFile()
{
    dropName();
}

int CompanionFile::createHiddenBeside(const QString& path, mode_t mode, QString& created)
{
    return createHiddenBeside(FileNameLimit::placeOf(path), mode, created);
}

int CompanionFile::createHiddenBeside(const FileNameLimit::Place& place, mode_t mode, QString& created)
{
    int fd = -1;
    const int code = takeHiddenName(place, created, [&fd, mode](const QString& name) {
        fd = ::open(QFile::encodeName(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        return fd >= 0 ? 0 : errno;
    });
    errno = code;
    return code == 0 ? fd : -1;
}

int CompanionFile::createUnnamed(const QString& folder, mode_t mode)
{
    if (!unnamedFilesCanBeNamed()) return -1;
    return ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

int CompanionFile::linkHiddenBeside(int fd, const FileNameLimit::Place& place, QString& created)
{
    return takeHiddenName(place, created, [fd](const QString& name) { return linkTo(fd, name); });
}

int CompanionFile::linkTo(int fd, const QString& path)
{
    const bool linked = ::linkat(AT_FDCWD, entryOf(fd).constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                                 AT_SYMLINK_FOLLOW) == 0;
    return linked ? 0 : errno;
}

QString CompanionFile::create(const QString& path)
{
    if (WriteFaults::failsAt(WriteFaults::Stage::Open, path)) return systemReason(ENOSPC);
    const int fd = createHiddenBeside(path, kPrivateUntilFilled, m_hidden);
    if (fd < 0) return systemReason(errno);
    m_file = PlainFile(fd);
    return {};
}

QString CompanionFile::takeRightsOf(const struct stat& like, const ExtendedAttributes& attributes)
{
    return FileRights::takeAsCompanion(m_file.fd(), like, attributes) ? QString() : systemReason(errno);
}

QString CompanionFile::takeRightsAsNoteOf(const struct stat& like, const ExtendedAttributes& attributes)
{
    return FileRights::takeAsNote(m_file.fd(), like, attributes) ? QString() : systemReason(errno);
}

QString CompanionFile::fill(const PlainFile& source)
{
    const int code = PlainFile::copyContent(source, m_file.fd());
    return code == 0 ? QString() : systemReason(code);
}

QString CompanionFile::fill(const QByteArray& bytes)
{
    const int code = PlainFile::writeContent(bytes, m_file.fd());
    return code == 0 ? QString() : systemReason(code);
}

int CompanionFile::giveName(const QString& name, bool replacing)
{
    if (WriteFaults::failsAt(WriteFaults::Stage::Rename, name)) return EACCES;
    const QByteArray from = QFile::encodeName(m_hidden);
    const QByteArray to = QFile::encodeName(name);
    const int code = replacing ? (::rename(from.constData(), to.constData()) == 0 ? 0 : errno)
                               : renameWithoutReplacing(from, to);
    if (code != 0) return code;
    m_hidden.clear();
    m_name = name;
    return 0;
}

void CompanionFile::dropName()
{
    if (m_hidden.isEmpty()) return;
    ::unlink(QFile::encodeName(m_hidden).constData());
    m_hidden.clear();
}
