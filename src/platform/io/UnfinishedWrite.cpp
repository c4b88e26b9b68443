#include "platform/io/UnfinishedWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io/FileNameLimit.h"

namespace UnfinishedWrite {

namespace {

// A note names one path; anything longer is not one.
constexpr qint64 kLongestNote = 16 * 1024;

// The copy of path's own name with the number; none for the first.
QString copyNamed(const QString& path, int number)
{
    const QString ending = number == 0 ? QStringLiteral(".bak") : QStringLiteral(".%1.bak").arg(number);
    return FileNameLimit::beside(path, QString(), ending);
}

// Whether the noted name is one this program gives a copy of path: a note is read from a
// shared folder, and the copy it names is removed once the write is finished.
bool isCopyOf(const QString& path, const QString& noted, const QString& backup)
{
    if (!backup.isEmpty() && noted == QFileInfo(backup).absoluteFilePath()) return true;
    if (noted == copyNamed(path, 0)) return true;
    static const QRegularExpression numbered(QStringLiteral("\\.(\\d{1,6})\\.bak$"));
    const QRegularExpressionMatch match = numbered.match(noted);
    return match.hasMatch() && noted == copyNamed(path, match.captured(1).toInt());
}

// The note's text, read without following a link and without waiting on a pipe planted in
// its place; empty when no plain file has its name.
QByteArray noteText(const QString& note)
{
    const int fd = ::open(QFile::encodeName(note).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    QByteArray text;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        text.resize(kLongestNote);
        const ssize_t read = ::read(fd, text.data(), size_t(text.size()));
        text.resize(read > 0 ? qsizetype(read) : 0);
    }
    ::close(fd);
    return text;
}

// A link is not a copy this program makes, and may lead anywhere.
bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

}  // namespace

QString noteOf(const QString& path)
{
    return FileNameLimit::beside(path, QStringLiteral("."), QStringLiteral(".unfinished"));
}

QByteArray noteNaming(const QString& copy)
{
    return QFileInfo(copy).absoluteFilePath().toUtf8();
}

QString copyLeft(const QString& path, const QString& backup)
{
    if (path.isEmpty()) return {};
    const QString noted = QString::fromUtf8(noteText(noteOf(path)));
    if (noted.isEmpty()) return {};
    if (!isCopyOf(path, noted, backup) || !isPlainFile(noted)) return {};
    return noted;
}

QString freeCopyName(const QString& path)
{
    for (int number = 0;; ++number) {
        const QString name = copyNamed(path, number);
        // A dangling link takes a name as well.
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
}

void end(const QString& path)
{
    ::unlink(QFile::encodeName(noteOf(path)).constData());
}

}  // namespace UnfinishedWrite
