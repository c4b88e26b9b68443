#include "support/FileOwnership.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

FileOwnership FileOwnership::of(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return {info.st_uid, info.st_gid, mode_t(info.st_mode & 07777), info.st_ino};
}

bool FileOwnership::give(const QString& path, uid_t owner, gid_t group, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), owner, group) == 0 && ::chmod(name.constData(), mode) == 0;
}
