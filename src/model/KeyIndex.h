#pragma once

#include <QString>
#include <vector>

// The index of a long keyed list: key text -> 0-based position in the list's key vector.
// An open-addressing table kept flat in one array, each slot holding a key's hash and
// position, so that a lookup or an addition usually costs one memory access; the key
// text itself is read from the list only to confirm a matching hash.
class KeyIndex {
public:
    // The position of key, -1 when the index does not hold it.
    int position(const QString& key, const std::vector<QString>& keys) const;
    // Takes in a key the index does not hold yet.
    void add(const QString& key, int position);
    // Lets go of a key; keys must still hold it at its position.
    void erase(const QString& key, const std::vector<QString>& keys);
    // Moves every position from `position` on by `by`, as an insertion or a removal before
    // them does.
    void shiftFrom(int position, int by);
    // Indexes every key of the list anew.
    void rebuild(const std::vector<QString>& keys);
    void clear();
    bool empty() const { return m_filled == 0; }

private:
    // Eight slots to a cache line, so that the table of a large pool stays small.
    struct Slot {
        quint32 tag;       // the key's hash, then one bit (see tagOf)
        qint32 position;   // -1: free
    };

    static quint32 tagOf(const QString& key);
    std::size_t homeOf(quint32 tag) const;
    std::size_t find(quint32 tag, const QString& key, const std::vector<QString>& keys) const;
    std::size_t freeSlot(quint32 tag) const;
    void reserveFor(std::size_t count);

    std::vector<Slot> m_slots;  // a power of two of them, or none
    std::size_t m_filled = 0;
};
