#include "platform/io/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

AtomicFile::FaultHook& faultHook()
{
    static AtomicFile::FaultHook hook;
    return hook;
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A new file is as readable as the user's other files; a replaced one keeps its rights.
QFileDevice::Permissions permissionsFor(const QString& target)
{
    const QFileInfo info(target);
    if (info.exists()) return info.permissions();
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
           | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

bool syncToDisk(QFile& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

// The rename itself lives in the folder's entry; syncing the folder keeps it over a crash.
void syncFolder(const QString& target)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(target);
#endif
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

bool AtomicFile::fail(const QString& reason)
{
    m_error = reason;
    discard();
    return false;
}

void AtomicFile::discard()
{
    if (!m_file) return;
    m_file->close();
    m_file->remove();
    m_file.reset();
}

bool AtomicFile::open()
{
    discard();
    m_error.clear();
    m_backupError.clear();
    m_written = 0;
    if (m_target.isEmpty()) return fail(QStringLiteral("не задано имя файла"));
    if (isLink(m_target)) return fail(QStringLiteral("это символическая ссылка, запись через неё не выполняется"));
    if (QFileInfo(m_target).isDir()) return fail(QStringLiteral("это папка"));
    if (injected(Stage::Open)) return fail(systemReason(EACCES));
    const QFileInfo info(m_target);
    auto file = std::make_unique<QTemporaryFile>(info.absolutePath() + QLatin1Char('/') + QLatin1Char('.')
                                                 + info.fileName() + QStringLiteral(".XXXXXX"));
    file->setAutoRemove(false);
    if (!file->open()) {
        m_error = file->errorString();
        return false;
    }
    m_file = std::move(file);
    return true;
}

bool AtomicFile::write(const char* data, qint64 size)
{
    if (!m_file) return false;
    if (injected(Stage::Write)) return fail(systemReason(ENOSPC));
    if (m_file->write(data, size) != size) return fail(m_file->errorString());
    m_written += size;
    return true;
}

bool AtomicFile::commit()
{
    if (!m_file) {
        if (m_error.isEmpty()) m_error = QStringLiteral("файл не открыт для записи");
        return false;
    }
    if (injected(Stage::Flush)) return fail(systemReason(ENOSPC));
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError) return fail(m_file->errorString());
    if (injected(Stage::Sync)) return fail(systemReason(EIO));
    if (m_sync && !syncToDisk(*m_file)) return fail(systemReason(errno));
    m_file->setPermissions(permissionsFor(m_target));
    m_file->close();
    if (m_file->error() != QFileDevice::NoError) return fail(m_file->errorString());
    // The target may have turned into a link while we wrote.
    if (isLink(m_target)) return fail(QStringLiteral("это символическая ссылка, запись через неё не выполняется"));
    if (injected(Stage::Rename)) return fail(systemReason(EACCES));
    backUpTarget();
    std::error_code error;
    std::filesystem::rename(nativePath(m_file->fileName()), nativePath(m_target), error);
    if (error) return fail(QString::fromStdString(error.message()));
    m_file.reset();
    if (m_sync) syncFolder(m_target);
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
