/*
 * Records the number of each row 1 column whose text equals a wanted header; a later match
 * overwrites an earlier one, and the letter is derived back from that number.
 */
#include "office/ExcelHeaderMap.h"

#include "office/ExcelCells.h"
#include "platform/sheet/CellAddress.h"

void ExcelHeaderMap::search(const ExcelCells& cells, const QStringList& columns, const QStringList& headers)
{
    m_columns.clear();
    for (const QString& letter : columns) {
        const std::optional<QString> text = cells.text(letter, 1);
        if (!text) return;
        if (headers.contains(*text)) m_columns.insert(*text, CellAddress::columnNumber(letter));
    }
}

QString ExcelHeaderMap::column(const QString& header) const
{
    return CellAddress::columnName(columnNumber(header));
}
