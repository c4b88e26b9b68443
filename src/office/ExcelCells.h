#pragma once

#include <QString>
#include <optional>

#include "platform/sheet/CellValue.h"

class Worksheet;

// The cells of the attached sheet as the table commands address them: a column letter
// followed by the row number. Reading gives the cell's text (see cellText); nothing when
// the cell cannot be read: no sheet is attached, the address names no cell (a column
// letter that is empty because its header was not found), or the cell holds an error value.
class ExcelCells {
public:
    explicit ExcelCells(const Worksheet* sheet = nullptr) : m_sheet(sheet) {}

    std::optional<QString> text(const QString& column, int row) const;
    // The same by the column's number (1 for "A"; 0 names no cell).
    std::optional<QString> text(int column, int row) const;
    // The value itself; an empty value for an address that names no cell.
    CellValue value(int column, int row) const;
    // The sheet's last row with a value; 0 without a sheet.
    int lastRowWithValue() const;

private:
    const Worksheet* m_sheet;
};
