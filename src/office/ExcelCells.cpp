#include "office/ExcelCells.h"

#include "platform/sheet/CellText.h"
#include "platform/sheet/Worksheet.h"

namespace {

std::optional<CellRef> address(const QString& column, int row)
{
    return CellRef::parse(column + QString::number(row));
}

}  // namespace

std::optional<QString> ExcelCells::text(const QString& column, int row) const
{
    const std::optional<CellRef> cell = address(column, row);
    if (!m_sheet || !cell) return std::nullopt;
    return cellText(*m_sheet, *cell);
}

CellValue ExcelCells::value(const QString& column, int row) const
{
    const std::optional<CellRef> cell = address(column, row);
    return m_sheet && cell ? m_sheet->value(*cell) : CellValue();
}

int ExcelCells::lastRowWithValue() const
{
    return m_sheet ? m_sheet->lastRowWithValue() : 0;
}
