/*
 * This cache keeps, for each contour key list, the resolved point pointers and their bounding box.
 * Entries are keyed by the list's shared data address and checked against the point pool's change
 * count and the owning project. A per-pass sequence records which entry answered each call, in
 * order. When the same drawing order repeats, position alone finds the entry without a map lookup.
 * rewind starts a new pass, and prefetch hints the entries coming up. When the map has grown,
 * entries whose key lists are held nowhere else are pruned.
 */
#include "plan/ContourPoints.h"

#include "model/mProj.h"
#include "plan/SameOwner.h"

const ResolvedContour& ContourPoints::of(const QStringList& keys, const mProj& project)
{
    static const ResolvedContour none;
    // An empty key list gets one shared empty contour. No entry is made and the pass position does
    // not advance.
    if (keys.isEmpty()) return none;
    const std::weak_ptr<const ModelObject>& owner = ownerOf(project);
    Entry& entry = entryOf(keys);
    // A new entry holds no keys yet; a found one holds the very list it was found by.
    if (entry.keys.constData() != keys.constData() || entry.poolChanges != project.colPoints.changeCount() ||
        !sameOwner(entry.project, owner))
        resolve(entry, keys, project);
    return entry.contour;
}

void ContourPoints::rewind()
{
    m_next = 0;
}

void ContourPoints::prefetch(std::size_t ahead) const
{
    const std::size_t rank = m_next + ahead;
    if (rank >= m_sequence.size() || !m_sequence[rank]) return;
    const Entry* entry = m_sequence[rank];
    // A compiler hint only; it changes no state and has no effect on the result.
    __builtin_prefetch(entry);
    __builtin_prefetch(&entry->contour);
}

ContourPoints::Entry& ContourPoints::entryOf(const QStringList& keys)
{
    const std::size_t rank = m_next++;
    // The fast path: the entry at this position in the last pass, when it was found by the very
    // same list data.
    if (rank < m_sequence.size() && m_sequence[rank] && m_sequence[rank]->keys.constData() == keys.constData())
        return *m_sequence[rank];
    const auto found = m_entries.find(keys.constData());
    // Pruning is considered only when a new entry is about to be inserted.
    if (found == m_entries.end()) pruneWhenGrown();
    Entry& entry = found != m_entries.end() ? found->second : m_entries[keys.constData()];
    // Grows with null slots, which later lookups treat as misses.
    if (rank >= m_sequence.size()) m_sequence.resize(rank + 1, nullptr);
    m_sequence[rank] = &entry;
    return entry;
}

// A live project at the address asked for last is that project.
const std::weak_ptr<const ModelObject>& ContourPoints::ownerOf(const mProj& project)
{
    // The weak pointer is taken again only when the address changes or the old project has
    // expired.
    if (m_lastProject != &project || m_lastOwner.expired()) {
        m_lastProject = &project;
        m_lastOwner = project.weak_from_this();
    }
    return m_lastOwner;
}

void ContourPoints::resolve(Entry& entry, const QStringList& keys, const mProj& project)
{
    entry.keys = keys;
    entry.project = ownerOf(project);
    entry.poolChanges = project.colPoints.changeCount();
    ResolvedContour& contour = entry.contour;
    // Resets every field but keeps the points vector's storage for reuse.
    contour = ResolvedContour{std::move(contour.points)};
    contour.points.clear();
    for (const QString& key : keys) {
        mPoint* point = project.colPoints.Item_ID(key).get();
        contour.points.push_back(point);
        if (!point) {
            // A missing key keeps a null slot so positions still line up with the keys. The
            // contour is marked incomplete, and that key is left out of the box.
            contour.complete = false;
            continue;
        }
        const double x = point->X_Full();
        const double y = point->Y_Full();
        const bool first = contour.empty();
        contour.minX = first ? x : std::min(contour.minX, x);
        contour.maxX = first ? x : std::max(contour.maxX, x);
        contour.minY = first ? y : std::min(contour.minY, y);
        contour.maxY = first ? y : std::max(contour.maxY, y);
    }
}

void ContourPoints::pruneWhenGrown()
{
    // Example: after a prune leaves 100 entries, the next prune waits until the map reaches 2 *
    // 100 + 1024 = 1224 entries.
    if (m_entries.size() < 2 * m_sizeAfterPrune + 1024) return;
    // A detached key list means the cache holds the only reference, so no live contour can ask for
    // that entry again.
    std::erase_if(m_entries, [](const auto& item) { return item.second.keys.isDetached(); });
    // Cleared because it may point at erased entries. The next pass rebuilds it.
    m_sequence.clear();
    m_sizeAfterPrune = m_entries.size();
}
