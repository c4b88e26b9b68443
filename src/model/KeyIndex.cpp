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
// key is the only one with its number, so its tag (the hash, then a bit that says so)
// tells it from every other key without its text being read.
quint32 KeyIndex::tagOf(const QString& key)
{
    const qsizetype length = key.size();
    const auto hashed = [&] { return quint32(qHash(key) & 0x7FFFFFFF) << 1; };
    if (length < 2 || length > kLongestNumber + 1 || key.front() != QLatin1Char('_')) return hashed();
    quint32 number = 0;
    for (qsizetype i = 1; i < length; ++i) {
        const char16_t digit = key[i].unicode();
        if (digit < u'0' || digit > u'9') return hashed();
        number = number * 10 + (digit - u'0');
    }
    const bool numbered = length == 2 || key[1] != QLatin1Char('0');
    return (2 * number) << 1 | quint32(numbered);
}

std::size_t KeyIndex::homeOf(quint32 tag) const
{
    return (tag >> 1) & (m_slots.size() - 1);
}

// The slot holding the key, or the free slot that ends its probe.
std::size_t KeyIndex::find(quint32 tag, const QString& key, const std::vector<QString>& keys) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = homeOf(tag);
    for (; m_slots[at].position >= 0; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.tag == tag && ((tag & 1) || keys[static_cast<std::size_t>(slot.position)] == key)) break;
    }
    return at;
}

std::size_t KeyIndex::freeSlot(quint32 tag) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = homeOf(tag);
    while (m_slots[at].position >= 0) at = (at + 1) & mask;
    return at;
}

int KeyIndex::position(const QString& key, const std::vector<QString>& keys) const
{
    if (m_slots.empty()) return -1;
    return m_slots[find(tagOf(key), key, keys)].position;
}

void KeyIndex::add(const QString& key, int position)
{
    reserveFor(m_filled + 1);
    const quint32 tag = tagOf(key);
    m_slots[freeSlot(tag)] = {tag, position};
    ++m_filled;
}

// Linear probing without tombstones: the entries after the freed slot that would no
// longer be reached from their home slot move back into it.
void KeyIndex::erase(const QString& key, const std::vector<QString>& keys)
{
    if (m_slots.empty()) return;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = find(tagOf(key), key, keys);
    if (m_slots[hole].position < 0) return;
    for (std::size_t next = (hole + 1) & mask; m_slots[next].position >= 0; next = (next + 1) & mask) {
        const std::size_t home = homeOf(m_slots[next].tag);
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
    std::vector<Slot> old(sizeFor(count), Slot{0, -1});
    old.swap(m_slots);
    for (const Slot& slot : old) {
        if (slot.position >= 0) m_slots[freeSlot(slot.tag)] = slot;
    }
}
