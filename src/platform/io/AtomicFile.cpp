#include "platform/io/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io/ChosenLinks.h"
#include "platform/io/FileNameLimit.h"
#include "platform/io/FileRights.h"
#include "platform/io/UnfinishedWrite.h"

namespace {

constexpr int kTemporaryAttempts = 100;

AtomicFile::FaultHook& faultHook()
{
    static AtomicFile::FaultHook hook;
    return hook;
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// While a write in place is unfinished the file may be broken: every failure names the copy
// of its last whole content.
QString namingTheCopy(const QString& reason, const QString& copy)
{
    if (copy.isEmpty()) return reason;
    return QStringLiteral("%1; прежнее содержимое файла сохранено в %2").arg(reason, shownPath(copy));
}

bool inPlaceWriteFails(const QString& target)
{
    const AtomicFile::FaultHook& hook = faultHook();
    return hook && hook(AtomicFile::Stage::InPlace, target);
}

const QString& linkRefusal()
{
    static const QString text = QStringLiteral("это символическая ссылка, запись через неё не выполняется");
    return text;
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i) suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

// A hidden name beside the path that fits the folder's limit on a name.
QString temporaryNameFor(const QString& path)
{
    return FileNameLimit::beside(path, QStringLiteral("."), u'.' + randomSuffix());
}

// Every byte, or false with errno set by the write that failed.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool mayWrite(const QString& path, int how = W_OK)
{
    return ::faccessat(AT_FDCWD, encoded(path).constData(), how, AT_EACCESS) == 0;
}

// The reason target cannot be written, or empty; path becomes the file written: the
// target, or where the user's link at it leads.
QString refusalFor(const QString& target, QString& path)
{
    path = target;
    if (target.isEmpty()) return QStringLiteral("не задано имя файла");
    if (AtomicFile::isLink(target)) {
        if (!ChosenLinks::holds(target)) return linkRefusal();
        path = ChosenLinks::resolved(target);
        if (path.isEmpty()) return systemReason(ELOOP);
    }
    const QFileInfo info(path);
    if (info.isDir()) return QStringLiteral("это папка");
    if (info.exists() && !mayWrite(path)) return systemReason(errno);
    // The new content is made beside the file.
    if (!mayWrite(info.absolutePath(), W_OK | X_OK)) return systemReason(errno);
    return {};
}

// Every byte from in to out (the file at target), counted in total; errno of the call that
// failed, or 0.
int copyAll(int in, int out, off_t& total, const QString& target)
{
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, chunk.data(), size_t(chunk.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        if (inPlaceWriteFails(target)) return ENOSPC;
        if (!writeAll(out, chunk.constData(), got)) return errno;
        total += got;
    }
}

// The content of the file at from written over the file at to, which stays the same file
// (its owner, group, mode, access list and other names) and only changes its bytes. The
// reason of a failure, or empty.
QString overwrite(const QString& from, const QString& to)
{
    const int in = ::open(encoded(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return systemReason(errno);
    const int out = ::open(encoded(to).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    int code = out < 0 ? errno : 0;
    off_t total = 0;
    if (code == 0) code = copyAll(in, out, total, to);
    if (code == 0 && inPlaceWriteFails(to)) code = ENOSPC;
    if (code == 0 && ::ftruncate(out, total) != 0) code = errno;
    if (code == 0 && ::fsync(out) != 0) code = errno;
    if (out >= 0 && ::close(out) != 0 && code == 0) code = errno;
    ::close(in);
    return code == 0 ? QString() : systemReason(code);
}

// The rename itself lives in the folder's entry; syncing the folder keeps it over a crash.
void syncFolder(const QString& path)
{
    const int fd = ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(QString target) : m_target(std::move(target)) {}

AtomicFile::~AtomicFile()
{
    discard();
}

void AtomicFile::setFaultHook(FaultHook hook)
{
    faultHook() = std::move(hook);
}

bool AtomicFile::injected(Stage stage)
{
    const FaultHook& hook = faultHook();
    return hook && hook(stage, m_target);
}

bool AtomicFile::userMayWrite(const QString& path)
{
    return mayWrite(path);
}

bool AtomicFile::isLink(const QString& path)
{
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(nativePath(path), error));
}

bool AtomicFile::nameTaken(const QString& path)
{
    return QFileInfo::exists(path) || isLink(path);
}

bool AtomicFile::fail(const QString& reason)
{
    m_error = namingTheCopy(reason, m_unfinishedCopy);
    discard();
    return false;
}

bool AtomicFile::failWith(int code)
{
    return fail(systemReason(code));
}

void AtomicFile::discard()
{
    m_device.reset();
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty()) ::unlink(encoded(m_temporary).constData());
    m_temporary.clear();
}

QFileDevice* AtomicFile::device()
{
    if (m_fd < 0) return nullptr;
    if (!m_device) {
        m_device = std::make_unique<QFile>();
        m_device->open(m_fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    }
    return m_device.get();
}

QString AtomicFile::refusalOf(const QString& target)
{
    QString path;
    const QString refused = refusalFor(target, path);
    return refused.isEmpty() ? refused : namingTheCopy(refused, UnfinishedWrite::copyLeft(path, {}));
}

bool AtomicFile::open()
{
    discard();
    m_error.clear();
    m_backupError.clear();
    m_written = 0;
    m_inPlace = false;
    const QString refused = refusalFor(m_target, m_path);
    m_unfinishedCopy = UnfinishedWrite::copyLeft(m_path, m_backup);
    if (!refused.isEmpty()) return fail(refused);
    if (injected(Stage::Open)) return failWith(EACCES);
    const QString principal = m_rightsFrom.isEmpty() ? m_path : m_rightsFrom;
    m_like = FileRights::of(principal);
    m_attributes = ExtendedAttributes::of(principal);
    return createTemporary() && takeRights();
}

bool AtomicFile::createTemporary()
{
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        const QString name = temporaryNameFor(m_path);
        m_fd = ::open(encoded(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                      FileRights::creationMode(m_like));
        if (m_fd >= 0) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST) return failWith(errno);
    }
    return failWith(EEXIST);
}

bool AtomicFile::takeRights()
{
    if (!m_like) return true;
    if (!m_rightsFrom.isEmpty()) return FileRights::takeAsCompanion(m_fd, *m_like, m_attributes) || failWith(errno);
    // Someone else's file cannot be given back to him, nor can a file whose access list or
    // attributes a new one cannot carry be replaced without losing them: it is written in
    // place, and the temporary file stays private meanwhile.
    m_inPlace = !FileRights::takeOwnerAndGroup(m_fd, *m_like) || !m_attributes.giveTo(m_fd);
    return m_inPlace || FileRights::takeMode(m_fd, m_like->st_mode) || failWith(errno);
}

bool AtomicFile::write(const char* data, qint64 size)
{
    if (m_fd < 0) return false;
    if (injected(Stage::Write)) return failWith(ENOSPC);
    if (!writeAll(m_fd, data, size)) return failWith(errno);
    m_written += size;
    return true;
}

bool AtomicFile::commit()
{
    if (m_fd < 0) {
        if (m_error.isEmpty()) m_error = QStringLiteral("файл не открыт для записи");
        return false;
    }
    if (injected(Stage::Flush)) return failWith(ENOSPC);
    if (m_device && m_device->error() != QFileDevice::NoError) return fail(m_device->errorString());
    if (m_sync && injected(Stage::Sync)) return failWith(EIO);
    if (m_sync && ::fsync(m_fd) != 0) return failWith(errno);
    if (!closeTemporary()) return false;
    if (m_lastStep) {
        if (const QString reason = m_lastStep(m_temporary); !reason.isEmpty()) return fail(reason);
    }
    // The target may have turned into a link while we wrote.
    if (isLink(m_path)) return fail(linkRefusal());
    if (injected(Stage::Rename)) return failWith(EACCES);
    return m_inPlace ? writeInPlace() : moveIntoPlace();
}

bool AtomicFile::closeTemporary()
{
    m_device.reset();
    const int fd = m_fd;
    m_fd = -1;
    // Some file systems (NFS) report a failed write only here.
    if (::close(fd) != 0) return failWith(errno);
    return true;
}

bool AtomicFile::moveIntoPlace()
{
    backUpTarget();
    if (::rename(encoded(m_temporary).constData(), encoded(m_path).constData()) != 0) return failWith(errno);
    m_temporary.clear();
    if (m_sync) syncFolder(m_path);
    finishUnfinishedWrite();
    return true;
}

bool AtomicFile::writeInPlace()
{
    // After a failed or killed write in place the copy left holds the last whole content,
    // and the target may be broken: the copy stays as it is.
    if (m_unfinishedCopy.isEmpty() && !beginWriteInPlace()) return false;
    if (const QString reason = overwrite(m_temporary, m_path); !reason.isEmpty()) {
        // The old content put back, the file opens as it was; the copy stays all the same
        // until a save succeeds.
        const bool restored = overwrite(m_unfinishedCopy, m_path).isEmpty();
        return fail(reason + (restored ? QStringLiteral("; файл оставлен как был")
                                       : QStringLiteral("; файл записан не полностью")));
    }
    finishUnfinishedWrite();
    discard();
    return true;
}

bool AtomicFile::beginWriteInPlace()
{
    const bool backupHoldsIt = !m_backup.isEmpty() && backsUpTarget();
    if (!backupHoldsIt) backUpTarget();
    const QString aside = backupHoldsIt ? m_backup : UnfinishedWrite::freeCopyName(m_path);
    if (const QString reason = backUp(m_path, aside); !reason.isEmpty())
        return fail(QStringLiteral("копия прежнего содержимого %1 не создана: %2; файл оставлен как был")
                        .arg(shownPath(aside), reason));
    if (const QString reason = noteWriteInPlace(aside); !reason.isEmpty()) {
        if (!backupHoldsIt) ::unlink(encoded(aside).constData());
        return fail(QStringLiteral("запись не начата: %1; файл оставлен как был").arg(reason));
    }
    m_unfinishedCopy = aside;
    return true;
}

QString AtomicFile::noteWriteInPlace(const QString& copy) const
{
    AtomicFile note(UnfinishedWrite::noteOf(m_path));
    note.setRightsFrom(m_path);
    if (note.open() && note.write(UnfinishedWrite::noteNaming(copy)) && note.commit()) return {};
    return note.errorString();
}

void AtomicFile::finishUnfinishedWrite()
{
    if (m_unfinishedCopy.isEmpty()) return;
    if (m_backup.isEmpty() || QFileInfo(m_unfinishedCopy) != QFileInfo(m_backup))
        ::unlink(encoded(m_unfinishedCopy).constData());
    UnfinishedWrite::end(m_path);
    m_unfinishedCopy.clear();
}

bool AtomicFile::backsUpTarget() const
{
    return QFileInfo(m_backupSource).canonicalFilePath() == QFileInfo(m_path).canonicalFilePath();
}

void AtomicFile::backUpTarget()
{
    if (m_backup.isEmpty() || !QFileInfo(m_backupSource).isFile()) return;
    // The target may be broken while a copy of its last whole content is left: it is
    // copied nowhere.
    if (!m_unfinishedCopy.isEmpty() && backsUpTarget()) return;
    if (const QString reason = backUp(m_backupSource, m_backup, m_sync); !reason.isEmpty())
        m_backupError = QStringLiteral("резервная копия %1 не создана: %2").arg(shownPath(m_backup), reason);
}

// A backup takes the rights of the file it copies, whatever an older one had.
QString AtomicFile::backUp(const QString& source, const QString& backup, bool syncToDisk)
{
    AtomicFile out(backup);
    out.setRightsFrom(source);
    out.setSyncToDisk(syncToDisk);
    return copyInto(source, out);
}

QString AtomicFile::writeWhole(const QString& path, const QByteArray& bytes, bool syncToDisk)
{
    AtomicFile file(path);
    file.setSyncToDisk(syncToDisk);
    if (file.open() && file.write(bytes) && file.commit()) return {};
    return file.errorString();
}

QString AtomicFile::copyWhole(const QString& source, const QString& target)
{
    AtomicFile out(target);
    return copyInto(source, out);
}

QString AtomicFile::copyInto(const QString& source, AtomicFile& out)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    if (!out.open()) return out.errorString();
    QByteArray chunk;
    while (!in.atEnd()) {
        chunk = in.read(1 << 20);
        if (in.error() != QFileDevice::NoError) return in.errorString();
        if (!out.write(chunk)) return out.errorString();
    }
    if (!out.commit()) return out.errorString();
    return {};
}

AtomicFile::FolderSync::FolderSync(const QString& folder) : m_folder(folder)
{
    m_fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

AtomicFile::FolderSync::~FolderSync()
{
    if (m_fd >= 0) ::close(m_fd);
}

QString AtomicFile::FolderSync::sync()
{
    if (m_fd < 0) return systemReason(EBADF);
    const FaultHook& hook = faultHook();
    if (hook && hook(Stage::Sync, m_folder)) return systemReason(EIO);
    if (::syncfs(m_fd) != 0 || ::fsync(m_fd) != 0) return systemReason(errno);
    return {};
}
