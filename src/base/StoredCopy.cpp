/*
 * Places a file into the base folder so that a failed store can be undone. place keeps an existing
 * target under a second ".old" name, copies the source over it, and remembers what undo needs.
 * keep drops the aside name, and the destructor undoes a placement that was never kept.
 */
#include "base/StoredCopy.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "platform/io/AtomicFile.h"

namespace {

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// A second name for the file at target, so that the earlier copy survives its
// replacement; a copy where the file system has no hard links. The reason, or empty.
QString keepAside(const QString& target, const QString& aside)
{
    // A leftover aside from an earlier store is removed first, because create_hard_link fails when
    // its name exists.
    QFile::remove(aside);
    std::error_code error;
    std::filesystem::create_hard_link(nativePath(target), nativePath(aside), error);
    return error ? AtomicFile::copyWhole(target, aside) : QString();
}

QString notCopied(const QString& target, const QString& reason)
{
    return QStringLiteral("Не удалось записать копию %1: %2").arg(QDir::toNativeSeparators(target), reason);
}

}  // namespace

StoredCopy::~StoredCopy()
{
    if (m_placed) undo();
}

QString StoredCopy::place(const QString& source, const QString& target)
{
    const QString aside = target + QStringLiteral(".old");
    const bool replacing = QFile::exists(target) && !AtomicFile::isLink(target);
    if (replacing)
        if (const QString reason = keepAside(target, aside); !reason.isEmpty()) return notCopied(target, reason);
    if (const QString reason = AtomicFile::copyWhole(source, target); !reason.isEmpty()) {
        // A failed copy drops the aside, leaving only the untouched original.
        if (replacing) QFile::remove(aside);
        return notCopied(target, reason);
    }
    m_target = target;
    m_aside = replacing ? aside : QString();
    m_placed = true;
    return {};
}

void StoredCopy::keep()
{
    if (!m_aside.isEmpty()) QFile::remove(m_aside);
    m_placed = false;
}

void StoredCopy::undo()
{
    // With no aside the target was new, so undo removes it; otherwise renaming the aside over the
    // target restores the earlier copy, and a rename error is ignored.
    if (m_aside.isEmpty()) {
        QFile::remove(m_target);
    } else {
        std::error_code error;
        std::filesystem::rename(nativePath(m_aside), nativePath(m_target), error);
    }
    m_placed = false;
}
