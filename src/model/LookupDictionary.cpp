/*
 * Keys are stored case-folded, so "ABC" and "abc" reach one entry, while each Entry keeps the key
 * as first written, and keyOf returns that.
 */
#include "model/LookupDictionary.h"

bool LookupDictionary::add(const QString& key, const QString& value)
{
    return m_entries.TryAdd(key.toCaseFolded(), Entry{key, value});
}

QString LookupDictionary::value(const QString& key) const
{
    return m_entries.Item(key.toCaseFolded()).value;
}

bool LookupDictionary::contains(const QString& key) const
{
    return m_entries.Exists(key.toCaseFolded());
}

QString LookupDictionary::keyOf(const QString& value) const
{
    // A linear scan in adding order; values are compared with their letter case.
    for (const Entry& entry : m_entries)
        if (entry.value == value) return entry.key;
    return {};
}
