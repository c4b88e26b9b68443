#pragma once

#include <QStringList>

// The recent-files list of the File menu: at most six paths, the newest first.
class RecentFiles {
public:
    static constexpr int capacity = 6;

    // Puts the path on top; an equal entry moves to the top; an empty path is ignored.
    void add(const QString& path);
    // Entry 1 is the newest.
    const QStringList& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    QStringList m_entries;
};
