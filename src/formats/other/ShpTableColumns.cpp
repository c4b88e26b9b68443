/*
 * Looks up each column's field index once when built, then reads the table's current record column
 * by column through those indices into the record's objects.
 */
#include "formats/other/ShpTableColumns.h"

#include "formats/other/cDBF.h"

ShpTableColumns::ShpTableColumns(const cDBF& table, std::span<const ShpColumn> columns)
    : m_table(table), m_columns(columns)
{
    m_fields.reserve(columns.size());
    for (const ShpColumn& column : columns) m_fields.push_back(table.fieldIndex(column.name.toString()));
}

void ShpTableColumns::read(ShpRecord& record) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) m_columns[i].read(m_table.GetField(m_fields[i]), record);
}
