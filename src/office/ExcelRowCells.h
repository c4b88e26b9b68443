#pragma once

#include <QString>

class ExcelHeaderMap;
class Worksheet;

// One row of the attached sheet as the table writers fill it: each cell found by its
// column's header and written only when row 1 holds that header. A value is written as
// what it is, a number as a number and a text as a text (an empty text empties the
// cell); a number format, when given, is set on the cell first.
class ExcelRowCells {
public:
    ExcelRowCells(Worksheet& sheet, const ExcelHeaderMap& headers, int row);

    int number() const { return m_row; }
    bool has(const QString& header) const;
    void writeText(const QString& header, const QString& value, const QString& format = QString());
    void writeNumber(const QString& header, double value, const QString& format = QString());

private:
    // The cell's column, after its format is set; 0 when the header is absent.
    int prepare(const QString& header, const QString& format);

    Worksheet& m_sheet;
    const ExcelHeaderMap& m_headers;
    int m_row;
};
