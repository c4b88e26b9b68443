#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

// The handles of a file being written: every object gets one before anything is written, so
// pointers to objects further on can be written too. An object from a file keeps the handle
// it had there (its pointers stay as they were); a new object, or one whose handle is already
// taken, gets a free one from the floor up, the floor lying above every handle of the file.
class DxfHandles {
public:
    explicit DxfHandles(quint64 floor = 1) : m_next(floor) {}

    quint64 assign(const void* object, const QString& sourceHandle = {});
    // The handle assigned to the object; 0 when none was.
    quint64 of(const void* object) const { return m_byObject.value(object, 0); }
    // The new handle of an old one; nothing for an object that is not written.
    std::optional<quint64> translate(const QString& sourceHandle) const;
    // Above every handle assigned ($HANDSEED).
    quint64 seed() const { return m_seed; }

private:
    quint64 fresh();

    quint64 m_next;
    quint64 m_seed = 1;
    QSet<quint64> m_taken;
    QHash<const void*, quint64> m_byObject;
    QHash<QString, quint64> m_bySource;
};
