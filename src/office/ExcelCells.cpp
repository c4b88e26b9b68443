/*
 * Reads cells of the attached sheet by column and row, refusing any address outside the sheet
 * before it reaches the sheet: text gives nothing there, and value gives an empty value.
 */
#include "office/ExcelCells.h"

#include "platform/sheet/CellText.h"
#include "platform/sheet/Worksheet.h"

namespace {

bool onSheet(int column, int row)
{
    return column >= 1 && column <= CellAddress::kMaxColumn && row >= 1 && row <= CellAddress::kMaxRow;
}

}  // namespace

std::optional<QString> ExcelCells::text(const QString& column, int row) const
{
    // An empty letter, such as that of a header that was not found, becomes column 0, which
    // onSheet rejects.
    return text(column.isEmpty() ? 0 : CellAddress::columnNumber(column), row);
}

std::optional<QString> ExcelCells::text(int column, int row) const
{
    if (!m_sheet || !onSheet(column, row)) return std::nullopt;
    return cellText(*m_sheet, {row, column});
}

CellValue ExcelCells::value(int column, int row) const
{
    return m_sheet && onSheet(column, row) ? m_sheet->value({row, column}) : CellValue();
}

int ExcelCells::lastRowWithValue() const
{
    return m_sheet ? m_sheet->lastRowWithValue() : 0;
}
