#include "model/KeyIndex.h"

#include <QHashFunctions>

namespace {

constexpr std::size_t kFirstSize = 32;

// The table stays at most half full.
std::size_t sizeFor(std::size_t count)
{
    std::size_t size = kFirstSize;
    while (size < 2 * count) size *= 2;
    return size;
}

}  // namespace

// The slot holding the key, or the free slot that ends its probe.
std::size_t KeyIndex::find(size_t hash, const QString& key, const std::vector<QString>& keys) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    for (; m_slots[at].position >= 0; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.hash == hash && keys[static_cast<std::size_t>(slot.position)] == key) break;
    }
    return at;
}

std::size_t KeyIndex::freeSlot(size_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    while (m_slots[at].position >= 0) at = (at + 1) & mask;
    return at;
}

int KeyIndex::position(const QString& key, const std::vector<QString>& keys) const
{
    if (m_slots.empty()) return -1;
    return m_slots[find(qHash(key), key, keys)].position;
}

void KeyIndex::add(const QString& key, int position)
{
    reserveFor(m_filled + 1);
    const size_t hash = qHash(key);
    m_slots[freeSlot(hash)] = {hash, position};
    ++m_filled;
}

// Keys enter in the order of their positions, so the last one entered last: nothing
// after it in its probe sequence can depend on its slot, which is simply freed.
void KeyIndex::eraseLast(const QString& key, const std::vector<QString>& keys)
{
    if (m_slots.empty()) return;
    Slot& slot = m_slots[find(qHash(key), key, keys)];
    if (slot.position < 0) return;
    slot.position = -1;
    --m_filled;
}

void KeyIndex::rebuild(const std::vector<QString>& keys)
{
    clear();
    reserveFor(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) add(keys[i], static_cast<int>(i));
}

void KeyIndex::clear()
{
    m_slots.clear();
    m_filled = 0;
}

void KeyIndex::reserveFor(std::size_t count)
{
    if (2 * count <= m_slots.size()) return;
    std::vector<Slot> old(sizeFor(count), Slot{0, -1});
    old.swap(m_slots);
    for (const Slot& slot : old) {
        if (slot.position >= 0) m_slots[freeSlot(slot.hash)] = slot;
    }
}
