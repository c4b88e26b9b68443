#include "support/AccessControl.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <optional>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "support/OrdinaryUser.h"

namespace AccessControl {

namespace {

// The program's standard output, or none when it failed or is not installed.
std::optional<QString> run(const char* program, const QStringList& arguments)
{
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (found.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(-1)) {
        process.kill();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

bool setfacl(const QStringList& arguments)
{
    return run("setfacl", arguments).has_value();
}

QString accessListOf(const QString& path)
{
    return run("getfacl",
               {QStringLiteral("--omit-header"), QStringLiteral("--numeric"), QStringLiteral("--absolute-names"), path})
        .value_or(QString());
}

bool supported(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    if (!probe.open()) return false;
    return setfacl({QStringLiteral("-m"), QStringLiteral("u:12345:r"), probe.fileName()}) &&
           setAttribute(probe.fileName(), "user.probe", "1");
}

bool setAttribute(const QString& path, const QByteArray& name, const QByteArray& value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name.constData(), value.constData(), size_t(value.size()),
                      0) == 0;
}

QByteArray attributeOf(const QString& path, const QByteArray& name)
{
    QByteArray value(4096, Qt::Uninitialized);
    const ssize_t size =
        ::getxattr(QFile::encodeName(path).constData(), name.constData(), value.data(), size_t(value.size()));
    if (size < 0) return QByteArrayLiteral("<none>");
    value.truncate(size);
    return value;
}

bool mayOpen(const QString& path, bool forWriting, uid_t user, gid_t group, const std::vector<gid_t>& memberOf)
{
    const OrdinaryUser as(user, group, memberOf);
    const int fd = ::open(QFile::encodeName(path).constData(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace AccessControl
