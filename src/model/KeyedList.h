#pragma once

#include <QString>
#include <algorithm>
#include <vector>

#include "model/KeyIndex.h"
#include "model/ModelError.h"

// An ordered list of values, each stored under a text key that is unique in the list.
// Positions count from 1; enumeration runs in list order. Lookups by key and by
// position are constant time; inserting and removing renumber the positions after
// the place of change. A short list (most lists of keys a model object holds) is
// searched key by key and keeps no hash index: that is quicker and much smaller.
//
// V is a value type: std::shared_ptr<T> for lists of model objects, QString for
// lists of keys. Item yields V{} (a null pointer, an empty text) when there is
// nothing there and never fails.
template <class V>
class KeyedList {
public:
    using const_iterator = typename std::vector<V>::const_iterator;

    int Count() const { return static_cast<int>(m_values.size()); }
    bool isEmpty() const { return m_values.empty(); }
    bool Exists(const QString& key) const { return indexOf(key) != 0; }

    // 1-based position of the key, 0 when the list does not hold it.
    int indexOf(const QString& key) const
    {
        if (!indexed()) {
            const auto found = std::find(m_keys.begin(), m_keys.end(), key);
            return found == m_keys.end() ? 0 : static_cast<int>(found - m_keys.begin()) + 1;
        }
        return m_index.position(key, m_keys) + 1;
    }

    V Item(int position) const { return inRange(position) ? m_values[position - 1] : V{}; }
    V Item(const QString& key) const { return Item(indexOf(key)); }

    // Key at a position; the empty text when out of range.
    QString keyAt(int position) const { return inRange(position) ? m_keys[position - 1] : QString(); }
    const std::vector<QString>& keys() const { return m_keys; }

    // Appends under the key; a key already in the list fails and changes nothing.
    void Add(const QString& key, V value) { Insert(Count() + 1, key, std::move(value)); }
    // Appends under the key unless the list holds it already; false then, and nothing changes.
    bool TryAdd(const QString& key, V value) { return tryInsert(Count() + 1, key, std::move(value)); }

    // Inserts before the element at position (Count() + 1 appends); a key already in the
    // list fails and changes nothing.
    void Insert(int position, const QString& key, V value)
    {
        if (!tryInsert(position, key, std::move(value))) throw ModelError::duplicateKey(key);
    }

    // Removes the element at a position or under a key; false when there is none.
    bool Remove(int position)
    {
        if (!inRange(position)) return false;
        const auto at = static_cast<std::size_t>(position - 1);
        if (indexed()) {
            m_index.erase(m_keys[at], m_keys);
            m_index.shiftFrom(position, -1);
        }
        m_keys.erase(m_keys.begin() + at);
        m_values.erase(m_values.begin() + at);
        if (!indexed()) m_index.clear();
        return true;
    }
    bool Remove(const QString& key) { return Remove(indexOf(key)); }

    // Moves the element at position `from` so that it ends at position `to`, keeping its key.
    void Move(int from, int to)
    {
        if (!inRange(from) || !inRange(to) || from == to) return;
        const QString key = m_keys[from - 1];
        V value = m_values[from - 1];
        Remove(from);
        Insert(to, key, std::move(value));
    }

    void Clear()
    {
        m_keys.clear();
        m_values.clear();
        m_index.clear();
    }

    const_iterator begin() const { return m_values.cbegin(); }
    const_iterator end() const { return m_values.cend(); }

private:
    // Lists of up to this many keys are searched without the index.
    static constexpr std::size_t kSearchedLength = 8;

    bool inRange(int position) const { return position >= 1 && position <= Count(); }
    bool indexed() const { return m_keys.size() > kSearchedLength; }

    bool tryInsert(int position, const QString& key, V value)
    {
        const auto at = static_cast<std::size_t>(std::clamp(position, 1, Count() + 1) - 1);
        if (indexOf(key) != 0) return false;
        m_keys.insert(m_keys.begin() + at, key);
        m_values.insert(m_values.begin() + at, std::move(value));
        if (!indexed()) return true;
        if (m_index.empty()) {
            m_index.rebuild(m_keys);
            return true;
        }
        if (at + 1 < m_keys.size()) m_index.shiftFrom(static_cast<int>(at), 1);
        m_index.add(key, static_cast<int>(at));
        return true;
    }

    std::vector<QString> m_keys;
    std::vector<V> m_values;
    KeyIndex m_index;  // key -> 0-based position; empty while the list is searched
};
