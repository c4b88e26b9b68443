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

namespace {

// "." before the name and "." with six random characters after it.
constexpr int kTemporaryNameBytes = 8;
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

const QString& linkRefusal()
{
    static const QString text = QStringLiteral("это символическая ссылка, запись через неё не выполняется");
    return text;
}

// A new file is as readable as the user's other files; a replaced one keeps its rights.
mode_t modeFor(const QString& path)
{
    struct stat info {};
    if (::stat(encoded(path).constData(), &info) == 0) return info.st_mode & 07777;
    return 0644;
}

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i) suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return suffix;
}

// A hidden name beside the path, the path's own name cut so that the whole fits the
// folder's limit on a name.
QString temporaryNameFor(const QString& path)
{
    const QFileInfo info(path);
    const int room = FileNameLimit::bytesIn(info.absolutePath()) - kTemporaryNameBytes;
    return info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + FileNameLimit::cut(info.fileName(), room)
           + QLatin1Char('.') + randomSuffix();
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
    m_error = reason;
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

QIODevice* AtomicFile::device()
{
    if (m_fd < 0) return nullptr;
    if (!m_device) {
        m_device = std::make_unique<QFile>();
        m_device->open(m_fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    }
    return m_device.get();
}

QString AtomicFile::refusal()
{
    m_path = m_target;
    if (m_target.isEmpty()) return QStringLiteral("не задано имя файла");
    if (isLink(m_target)) {
        if (!ChosenLinks::holds(m_target)) return linkRefusal();
        m_path = ChosenLinks::resolved(m_target);
        if (m_path.isEmpty()) return systemReason(ELOOP);
    }
    const QFileInfo info(m_path);
    if (info.isDir()) return QStringLiteral("это папка");
    if (info.exists() && ::faccessat(AT_FDCWD, encoded(m_path).constData(), W_OK, AT_EACCESS) != 0)
        return systemReason(errno);
    return {};
}

bool AtomicFile::open()
{
    discard();
    m_error.clear();
    m_backupError.clear();
    m_written = 0;
    if (const QString refused = refusal(); !refused.isEmpty()) return fail(refused);
    if (injected(Stage::Open)) return failWith(EACCES);
    return createTemporary();
}

bool AtomicFile::createTemporary()
{
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        const QString name = temporaryNameFor(m_path);
        m_fd = ::open(encoded(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST) return failWith(errno);
    }
    return failWith(EEXIST);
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
    if (injected(Stage::Sync)) return failWith(EIO);
    if (m_sync && ::fsync(m_fd) != 0) return failWith(errno);
    if (!closeTemporary()) return false;
    // The target may have turned into a link while we wrote.
    if (isLink(m_path)) return fail(linkRefusal());
    if (injected(Stage::Rename)) return failWith(EACCES);
    return moveIntoPlace();
}

bool AtomicFile::closeTemporary()
{
    m_device.reset();
    if (::fchmod(m_fd, modeFor(m_path)) != 0) return failWith(errno);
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
    return true;
}

void AtomicFile::backUpTarget()
{
    if (m_backup.isEmpty() || !QFileInfo(m_backupSource).isFile()) return;
    if (const QString reason = copyWhole(m_backupSource, m_backup); !reason.isEmpty())
        m_backupError = QStringLiteral("резервная копия %1 не создана: %2").arg(QDir::toNativeSeparators(m_backup), reason);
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
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    AtomicFile out(target);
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
