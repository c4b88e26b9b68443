/*
 * Finds a cell's column through the header map and reads the cell through the cells. The row holds
 * both by reference, so they must outlive it, and an absent header becomes column 0, which reads
 * as nothing.
 */
#include "office/ExcelRow.h"

#include "office/ExcelCells.h"
#include "office/ExcelHeaderMap.h"

ExcelRow::ExcelRow(const ExcelCells& cells, const ExcelHeaderMap& headers, int row)
    : m_cells(cells)
    , m_headers(headers)
    , m_row(row)
{
}

bool ExcelRow::has(const QString& header) const
{
    return m_headers.has(header);
}

std::optional<QString> ExcelRow::text(const QString& header) const
{
    return m_cells.text(m_headers.columnNumber(header), m_row);
}

CellValue ExcelRow::value(const QString& header) const
{
    return m_cells.value(m_headers.columnNumber(header), m_row);
}
