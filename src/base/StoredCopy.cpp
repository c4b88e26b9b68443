#include "base/StoredCopy.h"

#include <QFile>

StoredCopy::~StoredCopy()
{
    if (m_placed) undo();
}

bool StoredCopy::place(const QString& source, const QString& target)
{
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(source, part)) return false;
    const QString aside = target + QStringLiteral(".old");
    QFile::remove(aside);
    const bool movedAside = QFile::exists(target) && QFile::rename(target, aside);
    if (!QFile::rename(part, target)) {
        if (movedAside) QFile::rename(aside, target);
        QFile::remove(part);
        return false;
    }
    m_target = target;
    m_aside = movedAside ? aside : QString();
    m_placed = true;
    return true;
}

void StoredCopy::keep()
{
    if (!m_aside.isEmpty()) QFile::remove(m_aside);
    m_placed = false;
}

void StoredCopy::undo()
{
    QFile::remove(m_target);
    if (!m_aside.isEmpty()) QFile::rename(m_aside, m_target);
    m_placed = false;
}
