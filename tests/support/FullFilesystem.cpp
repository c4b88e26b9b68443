/*
 * Mounts a size-limited tmpfs with the mount command and makes it refuse writes, either by filling
 * it with a filler file or by remounting it read-only. release() undoes both. The destructor
 * lazily unmounts only what the constructor mounted. files() and changesSince() take snapshots of
 * the mount point without the filler, so a test can report what a failed write changed.
 */
#include "support/FullFilesystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace {

// files() lists hidden files too, so it is this name, not the leading dot, that keeps the filler
// out of snapshots.
const QString kFiller = QStringLiteral(".filler");

// The command's exit code and what it printed, for the skip message.
int run(const QString& program, const QStringList& arguments, QString& output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A limit of -1 waits without a time limit. A false result means the program did not run to
    // its end, and its error text is returned with -1.
    if (!process.waitForFinished(-1)) {
        output = process.errorString();
        return -1;
    }
    output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // A crash counts as failure (-1) whatever exit code it reports.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

// m_ownFolder is declared before m_path, so it is already built when its path is taken here.
FullFilesystem::FullFilesystem(const QString& size, const QString& at) : m_path(at.isEmpty() ? m_ownFolder.path() : at)
{
    QString output;
    const int code = run(QStringLiteral("mount"),
                         {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=") + size,
                          QStringLiteral("tmpfs"), m_path},
                         output);
    m_mounted = code == 0;
    if (!m_mounted)
        m_skipReason = QStringLiteral("a small tmpfs could not be mounted (needs root): ") +
                       (output.isEmpty() ? QStringLiteral("mount failed") : output);
}

FullFilesystem::~FullFilesystem()
{
    if (!m_mounted) return;
    QString output;
    // The -l flag detaches the mount at once even when files on it are still open. The temporary
    // folder is removed afterwards by the member destructors.
    run(QStringLiteral("umount"), {QStringLiteral("-l"), m_path}, output);
}

bool FullFilesystem::remount(const QString& mode)
{
    QString output;
    return run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,") + mode, m_path},
               output) == 0;
}

void FullFilesystem::refuse(Refusal how)
{
    if (how == Refusal::Full)
        fill();
    else
        makeReadOnly();
}

void FullFilesystem::fill()
{
    QFile filler(filePath(kFiller));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'x');
    // Writes are unbuffered, so each 4096-byte block reaches the file system, and the first short
    // or failed write shows the space is used up.
    while (filler.write(block) == block.size()) {}
    // A page can be left with less than a block free: take it byte by byte.
    while (filler.write("x", 1) == 1) {}
}

void FullFilesystem::fillLeaving(qint64 bytes)
{
    constexpr qint64 kPage = 4096;
    fill();
    QFile filler(filePath(kFiller));
    // Shrinks the filler by bytes rounded up to whole pages: 100 bytes frees 4096 and 5000 bytes
    // frees 8192. The size never goes below 0.
    filler.resize(std::max<qint64>(0, filler.size() - (bytes + kPage - 1) / kPage * kPage));
}

void FullFilesystem::makeReadOnly()
{
    remount(QStringLiteral("ro"));
}

void FullFilesystem::release()
{
    // The remount comes first, because the filler cannot be removed while the mount is read-only.
    remount(QStringLiteral("rw"));
    QFile::remove(filePath(kFiller));
}

FullFilesystem::Files FullFilesystem::files() const
{
    Files found;
    const QDir root(path());
    QDirIterator it(path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (it.fileName() == kFiller) continue;
        QFile in(file);
        // A file that cannot be read is recorded as "<unreadable>" so it still takes part in
        // comparisons.
        found[root.relativeFilePath(file)] = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }
    return found;
}

std::string FullFilesystem::changesSince(const Files& before) const
{
    const Files now = files();
    QStringList changes;
    // Both maps are sorted by relative path, so removed and changed files come first in path
    // order, followed by added ones.
    for (const auto& [name, bytes] : before) {
        const auto found = now.find(name);
        if (found == now.end())
            changes << name + QStringLiteral(" removed");
        else if (found->second != bytes)
            changes << name + QStringLiteral(" changed: %1 bytes, was %2").arg(found->second.size()).arg(bytes.size());
    }
    for (const auto& [name, bytes] : now)
        if (!before.count(name)) changes << name + QStringLiteral(" added (%1 bytes)").arg(bytes.size());
    return changes.join(u'\n').toStdString();
}
