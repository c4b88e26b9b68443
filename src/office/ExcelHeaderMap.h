#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class ExcelCells;

// Where the headers of a table layout stand in row 1 of the attached sheet: the column
// letter of each header text, empty when row 1 does not hold it.
class ExcelHeaderMap {
public:
    // Forgets every column found before, then compares the cells of row 1 under the given
    // column letters (A to AZ), left to right, with each header exactly (letter case and
    // blanks count); a header in several cells gets the rightmost. A cell that cannot be
    // read ends the search there, keeping what was found before it.
    void search(const ExcelCells& cells, const QStringList& columns, const QStringList& headers);

    // The column letter; empty when the header was not found.
    QString column(const QString& header) const;
    // The column's number (1 for "A"); 0 when the header was not found.
    int columnNumber(const QString& header) const { return m_columns.value(header); }
    bool has(const QString& header) const { return columnNumber(header) != 0; }

private:
    QHash<QString, int> m_columns;
};
