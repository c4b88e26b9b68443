#pragma once

#include <QHash>
#include <QString>
#include <string_view>
#include <vector>

#include "model/In4Record.h"

// The values an IN4 text holds otherwise than the project, because their records cannot
// carry some character of theirs (In4Record::carried replaced it): each named by its
// object, its record and its part, for the save's warning. The project keeps its values.
class In4ChangedValues {
public:
    // The changes the rule made in one record of the object (named as the warning names
    // it, "участок 0001"); the record's code and how many parts it has.
    void add(const QString& object, std::string_view code, int partCount,
             const std::vector<In4Record::Alteration>& alterations);

    // The warning that names them for the file; empty when there are none.
    QString warning(const QString& file) const;

private:
    // One field of one object, with every change made in it (a field written in several
    // records, a parcel's once for each of its owners, is named once).
    struct Entry {
        QString object;
        QString field;
        In4Record::Alteration made;
    };

    std::vector<Entry> m_entries;
    QHash<QString, std::size_t> m_entryOf;
};
