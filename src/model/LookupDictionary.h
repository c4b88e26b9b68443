#pragma once

#include <QString>

#include "model/KeyedList.h"

// A lookup of names by code (or codes by name) filled from a code dictionary: keys are
// compared without regard to letter case, a key is held once and the first value added
// under it stays. Entries keep the order they were added in.
class LookupDictionary {
public:
    // Adds the value under the key; false, and nothing changes, when the key is there.
    bool add(const QString& key, const QString& value);
    // The value under the key; the empty text when there is none.
    QString value(const QString& key) const;
    // Whether the key was added, whatever its value.
    bool contains(const QString& key) const;
    // The key of the first entry, in the order of adding, whose value equals the text
    // exactly; the empty text when none does.
    QString keyOf(const QString& value) const;

    int count() const { return m_entries.Count(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.Clear(); }

private:
    struct Entry {
        QString key;
        QString value;
    };
    KeyedList<Entry> m_entries;  // under the case-folded key
};
