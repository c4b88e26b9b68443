/*
 * Keeps one copy per path by removing it before prepending; entries past six drop.
 */
#include "app/RecentFiles.h"

void RecentFiles::add(const QString& path)
{
    if (path.isEmpty()) return;
    m_entries.removeAll(path);
    m_entries.prepend(path);
    while (m_entries.size() > capacity) m_entries.removeLast();
}
