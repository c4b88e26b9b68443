/*
 * Locks a folder against new files through its permissions. When a probe file can still be made,
 * it falls back to the immutable attribute set with chattr, and it undoes both on destruction.
 */
#include "support/UnwritableFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

void setFolderPermissions(const QString& folder, bool writable)
{
    // Owner and group keep read and search; only the owner gets write back. Others get nothing
    // either way, whatever the folder had before.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;
    if (writable) permissions |= QFile::WriteOwner;
    QFile::setPermissions(folder, permissions);
}

bool chattr(const QString& flag, const QString& folder)
{
    return QProcess::execute(QStringLiteral("chattr"), {flag, folder}) == 0;
}

}  // namespace

UnwritableFolder::UnwritableFolder(QString folder) : m_folder(std::move(folder))
{
    setFolderPermissions(m_folder, false);
    if (!holds()) m_immutable = chattr(QStringLiteral("+i"), m_folder);
}

UnwritableFolder::~UnwritableFolder()
{
    if (m_immutable) chattr(QStringLiteral("-i"), m_folder);
    setFolderPermissions(m_folder, true);
}

bool UnwritableFolder::holds() const
{
    QFile probe(QDir(m_folder).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
}
