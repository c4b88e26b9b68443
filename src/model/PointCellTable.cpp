#include "model/PointCellTable.h"

#include <limits>

namespace {

// Marks a slot no cell has taken; cell numbers stay far from it.
constexpr qint64 kFree = std::numeric_limits<qint64>::min();
constexpr std::size_t kFirstSize = 64;

std::size_t mixed(qint64 x, qint64 y)
{
    quint64 h = quint64(x) * 0x9E3779B97F4A7C15ull + quint64(y);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

}  // namespace

// The slot of the cell, or the free slot where it would go.
template <class Head>
std::size_t PointCellTable<Head>::slotOf(qint64 x, qint64 y) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = mixed(x, y) & mask;
    while (m_slots[at].x != kFree && (m_slots[at].x != x || m_slots[at].y != y)) at = (at + 1) & mask;
    return at;
}

template <class Head>
Head PointCellTable<Head>::head(qint64 x, qint64 y) const
{
    if (m_slots.empty()) return Head{};
    return m_slots[slotOf(x, y)].head;
}

template <class Head>
Head& PointCellTable<Head>::headOf(qint64 x, qint64 y)
{
    if (4 * (m_used + 1) > 3 * m_slots.size()) grow();
    Slot& slot = m_slots[slotOf(x, y)];
    if (slot.x == kFree) {
        slot = {x, y, Head{}};
        ++m_used;
    }
    return slot.head;
}

// Cells left empty are dropped on the way; the table doubles when the cells that hold
// points would fill more than half of it. A table up to three quarters full stays small
// enough for the caches of a big quarter, and its probes stay within a cache line or two.
template <class Head>
void PointCellTable<Head>::grow()
{
    std::size_t holding = 0;
    for (const Slot& slot : m_slots) holding += slot.head ? 1 : 0;
    std::size_t size = m_slots.empty() ? kFirstSize : m_slots.size();
    while (2 * (holding + 1) > size) size *= 2;
    rehash(size);
}

template <class Head>
void PointCellTable<Head>::reserve(std::size_t cells)
{
    std::size_t size = m_slots.empty() ? kFirstSize : m_slots.size();
    while (2 * cells > size) size *= 2;
    if (size > m_slots.size()) rehash(size);
}

template <class Head>
void PointCellTable<Head>::rehash(std::size_t size)
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(size, Slot{kFree, 0, Head{}});
    m_used = 0;
    for (const Slot& slot : old) {
        if (!slot.head) continue;
        m_slots[slotOf(slot.x, slot.y)] = slot;
        ++m_used;
    }
}

template class PointCellTable<mPoint*>;
template class PointCellTable<std::uint32_t>;
