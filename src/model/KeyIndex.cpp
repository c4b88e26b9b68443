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

constexpr qsizetype kLongestNumber = 9;

}  // namespace

// Keys a collection numbers itself ("_" and up to nine digits) are hashed by their number
// times two: keys made one after another then share cache lines of the table instead of
// landing anywhere in it, and the odd slots between them stay free, so another key
// hashed into their run still finds a free slot at once. Without a leading zero such a
// key is the only one with its number, so two of them with one hash are the same key and
// a lookup need not read the key text of the list.
KeyIndex::Hash KeyIndex::hashOf(const QString& key)
{
    const qsizetype length = key.size();
    if (length < 2 || length > kLongestNumber + 1 || key.front() != QLatin1Char('_')) return {qHash(key), false};
    size_t number = 0;
    for (qsizetype i = 1; i < length; ++i) {
        const char16_t digit = key[i].unicode();
        if (digit < u'0' || digit > u'9') return {qHash(key), false};
        number = number * 10 + (digit - u'0');
    }
    return {2 * number, length == 2 || key[1] != QLatin1Char('0')};
}

// The slot holding the key, or the free slot that ends its probe.
std::size_t KeyIndex::find(Hash hash, const QString& key, const std::vector<QString>& keys) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash.value & mask;
    for (; m_slots[at].position >= 0; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.hash != hash.value) continue;
        if ((hash.numbered && slot.numbered) || keys[static_cast<std::size_t>(slot.position)] == key) break;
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
    return m_slots[find(hashOf(key), key, keys)].position;
}

void KeyIndex::add(const QString& key, int position)
{
    reserveFor(m_filled + 1);
    const Hash hash = hashOf(key);
    m_slots[freeSlot(hash.value)] = {hash.value, position, hash.numbered};
    ++m_filled;
}

// Linear probing without tombstones: the entries after the freed slot that would no
// longer be reached from their home slot move back into it.
void KeyIndex::erase(const QString& key, const std::vector<QString>& keys)
{
    if (m_slots.empty()) return;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = find(hashOf(key), key, keys);
    if (m_slots[hole].position < 0) return;
    for (std::size_t next = (hole + 1) & mask; m_slots[next].position >= 0; next = (next + 1) & mask) {
        const std::size_t home = m_slots[next].hash & mask;
        const bool reachedPastHole = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (reachedPastHole) continue;
        m_slots[hole] = m_slots[next];
        hole = next;
    }
    m_slots[hole].position = -1;
    --m_filled;
}

// One pass over the slots, without reading a key: much quicker than indexing anew.
void KeyIndex::shiftFrom(int position, int by)
{
    for (Slot& slot : m_slots) {
        if (slot.position >= position) slot.position += by;
    }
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
    std::vector<Slot> old(sizeFor(count), Slot{0, -1, false});
    old.swap(m_slots);
    for (const Slot& slot : old) {
        if (slot.position >= 0) m_slots[freeSlot(slot.hash)] = slot;
    }
}
