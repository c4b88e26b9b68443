#pragma once

#include <QString>

// The copy of a file that a store puts into the base folder, written through the write
// helper, so the target never holds half a file and a link at the target is refused. A
// file already at the target is kept aside (a second name for it) until the store is
// kept, so a store that fails leaves the earlier copy as it was. Not kept, the copy is
// undone on destruction.
class StoredCopy {
public:
    StoredCopy() = default;
    ~StoredCopy();
    StoredCopy(const StoredCopy&) = delete;
    StoredCopy& operator=(const StoredCopy&) = delete;

    // Copies source to target; the reason, naming the target, when it could not, and
    // then nothing changed. The source may be the target itself.
    QString place(const QString& source, const QString& target);
    // The store succeeded: the file kept aside is removed.
    void keep();

private:
    void undo();

    QString m_target;
    QString m_aside;
    bool m_placed = false;
};
