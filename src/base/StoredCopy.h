#pragma once

#include <QString>

// The copy of a file that a store puts into the base folder. The source is first copied
// beside the target under a temporary name, so the target never holds half a file; a
// file already at the target is moved aside until the store is kept, so a store that
// fails leaves the earlier copy as it was. Not kept, the copy is undone on destruction.
class StoredCopy {
public:
    StoredCopy() = default;
    ~StoredCopy();
    StoredCopy(const StoredCopy&) = delete;
    StoredCopy& operator=(const StoredCopy&) = delete;

    // Copies source to the temporary name and puts it at target; false, nothing changed,
    // when either step fails. The source may be the target itself.
    bool place(const QString& source, const QString& target);
    // The store succeeded: the file moved aside is removed.
    void keep();

private:
    void undo();

    QString m_target;
    QString m_aside;
    bool m_placed = false;
};
