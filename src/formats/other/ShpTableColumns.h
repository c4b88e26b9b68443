#pragma once

#include <span>
#include <vector>

#include "formats/other/ShpColumn.h"

class cDBF;
struct ShpRecord;

// The columns an import reads from a dBase table, each found among the table's fields once
// for the table: a run reads tens of columns from each of thousands of records, and finding
// a field by its name every time cost more than reading it.
class ShpTableColumns {
public:
    ShpTableColumns(const cDBF& table, std::span<const ShpColumn> columns);

    // Reads every column from the table's current record into the record's objects.
    void read(ShpRecord& record) const;

private:
    const cDBF& m_table;
    std::span<const ShpColumn> m_columns;
    // The table's field of each column, -1 where the table has none.
    std::vector<int> m_fields;
};
