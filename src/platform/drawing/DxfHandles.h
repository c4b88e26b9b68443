#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The handles of a file being written: every object gets a fresh one before anything is
// written, so pointers to objects further on can be written too; handles from the file a
// drawing was read from are translated to the new ones.
class DxfHandles {
public:
    quint64 assign(const void* object, const QString& sourceHandle = {});
    // The handle assigned to the object; 0 when none was.
    quint64 of(const void* object) const { return m_byObject.value(object, 0); }
    // The new handle of an old one; nothing for an object that is not written.
    std::optional<quint64> translate(const QString& sourceHandle) const;
    // The next free handle ($HANDSEED).
    quint64 seed() const { return m_next; }

private:
    quint64 m_next = 1;
    QHash<const void*, quint64> m_byObject;
    QHash<QString, quint64> m_bySource;
};
