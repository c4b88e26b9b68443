#include "platform/drawing/DxfHandles.h"

quint64 DxfHandles::assign(const void* object, const QString& sourceHandle)
{
    const quint64 handle = m_next++;
    if (object) m_byObject.insert(object, handle);
    if (!sourceHandle.isEmpty()) m_bySource.insert(sourceHandle.trimmed().toUpper(), handle);
    return handle;
}

std::optional<quint64> DxfHandles::translate(const QString& sourceHandle) const
{
    const auto found = m_bySource.constFind(sourceHandle.trimmed().toUpper());
    if (found == m_bySource.cend()) return std::nullopt;
    return *found;
}
