#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// One of the parcel card's code dictionaries ("Base/PravDok.csv" and its kin): the pairs of
// a code and its description, in file order, kept exactly as read. The card compares codes
// as stored, so neither side is trimmed.
class CardDictionary {
public:
    struct Entry {
        QString key;
        QString value;
    };

    // Appends the key and value cells of every row of the dictionary file, the columns
    // found by their header names (CsvDictionaryFile::column). Rows that are blank are
    // skipped, so a stray empty line (a trailing one too) costs nothing. False when the file
    // cannot be read or a row lacks one of the two columns; the rows before it stay.
    bool load(const QString& path, QStringView keyColumn, QStringView valueColumn);

    void clear() { m_entries.clear(); }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
