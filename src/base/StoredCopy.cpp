#include "base/StoredCopy.h"

#include <QFile>

namespace {

constexpr qint64 kChunk = 1 << 20;

// The source's bytes into a new file at path; a copy that fails leaves nothing there.
bool copyTo(const QString& source, const QString& path)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool written = true;
    while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        written = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    if (written && out.flush()) return true;
    out.remove();
    return false;
}

}  // namespace

StoredCopy::~StoredCopy()
{
    if (m_placed) undo();
}

bool StoredCopy::place(const QString& source, const QString& target)
{
    const QString part = target + QStringLiteral(".part");
    if (!copyTo(source, part)) return false;
    const QString aside = target + QStringLiteral(".old");
    const bool replacing = QFile::exists(target);
    if (replacing) QFile::remove(aside);
    if ((replacing && !QFile::rename(target, aside)) || !QFile::rename(part, target)) {
        if (replacing) QFile::rename(aside, target);
        QFile::remove(part);
        return false;
    }
    m_target = target;
    m_aside = replacing ? aside : QString();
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
