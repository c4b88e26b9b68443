/*
 * Writes one row's cells by header. prepare finds the column and sets its format, and the write
 * happens only when prepare returns a column. The row holds the sheet and the map by reference.
 */
#include "office/ExcelRowCells.h"

#include "office/ExcelHeaderMap.h"
#include "platform/sheet/Worksheet.h"

ExcelRowCells::ExcelRowCells(Worksheet& sheet, const ExcelHeaderMap& headers, int row)
    : m_sheet(sheet)
    , m_headers(headers)
    , m_row(row)
{
}

bool ExcelRowCells::has(const QString& header) const
{
    return m_headers.has(header);
}

void ExcelRowCells::writeText(const QString& header, const QString& value, const QString& format)
{
    // An empty text writes an empty value, which clears the cell instead of storing an empty
    // string.
    if (const int column = prepare(header, format))
        m_sheet.setValue({m_row, column}, value.isEmpty() ? CellValue() : CellValue::text(value));
}

void ExcelRowCells::writeNumber(const QString& header, double value, const QString& format)
{
    if (const int column = prepare(header, format)) m_sheet.setValue({m_row, column}, CellValue::number(value));
}

int ExcelRowCells::prepare(const QString& header, const QString& format)
{
    const int column = m_headers.columnNumber(header);
    if (column && !format.isEmpty()) m_sheet.setNumberFormat(CellRange::of({m_row, column}), format);
    return column;
}
