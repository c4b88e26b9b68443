#pragma once

#include <QString>
#include <optional>

#include "platform/sheet/CellValue.h"

class ExcelCells;
class ExcelHeaderMap;

// One row of the exchange table, its cells found by their column's header.
class ExcelRow {
public:
    ExcelRow(const ExcelCells& cells, const ExcelHeaderMap& headers, int row);

    int number() const { return m_row; }
    // Row 1 holds the header.
    bool has(const QString& header) const;
    // The cell's text; nothing when the header is absent or the cell cannot be read.
    std::optional<QString> text(const QString& header) const;
    // The cell's value; empty when the header is absent.
    CellValue value(const QString& header) const;
    // The member takes the cell's text trimmed, empty or not; an absent column or a cell
    // that cannot be read sets nothing.
    template <class T>
    void setTrimmed(const QString& header, T& object, QString T::*member) const
    {
        if (const std::optional<QString> cell = text(header)) object.*member = cell->trimmed();
    }

private:
    const ExcelCells& m_cells;
    const ExcelHeaderMap& m_headers;
    int m_row;
};
