/*
 * Assigns each object a handle, keeps a source file's handle where it is free, and maps old
 * handles to new ones.
 */
#include "platform/drawing/DxfHandles.h"

#include <algorithm>

namespace {

QString keyOf(const QString& sourceHandle)
{
    // The key is trimmed and upper-cased, so "1a " and "1A" are the same key.
    return sourceHandle.trimmed().toUpper();
}

}  // namespace

quint64 DxfHandles::fresh()
{
    while (m_taken.contains(m_next)) ++m_next;
    return m_next++;
}

// The first object to claim a file's handle keeps it; a pointer to that handle means it.
quint64 DxfHandles::assign(const void* object, const QString& sourceHandle)
{
    // An empty, non-hex or zero handle, or one already taken, gets a fresh one. The seed always
    // stays above every handle given out. The first object to claim a key keeps the mapping: if a
    // second object claims "1A", it gets a fresh handle, but translate("1A") still gives 0x1A.
    const QString key = keyOf(sourceHandle);
    bool parsed = false;
    quint64 handle = key.toULongLong(&parsed, 16);
    if (!parsed || handle == 0 || m_taken.contains(handle)) handle = fresh();
    m_taken.insert(handle);
    m_seed = std::max(m_seed, handle + 1);
    if (object) m_byObject.insert(object, handle);
    if (!key.isEmpty() && !m_bySource.contains(key)) m_bySource.insert(key, handle);
    return handle;
}

std::optional<quint64> DxfHandles::translate(const QString& sourceHandle) const
{
    const auto found = m_bySource.constFind(keyOf(sourceHandle));
    if (found == m_bySource.cend()) return std::nullopt;
    return *found;
}
