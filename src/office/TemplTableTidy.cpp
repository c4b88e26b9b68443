/*
 * Tidies the tables of a filled Word document in two passes: empty trailing rows are dropped from
 * each table first, then each table left with one row gets a bottom border when it has an empty
 * cell.
 */
#include "office/TemplTableTidy.h"

#include "platform/wordproc/DocxDocument.h"

namespace mdlRegCard {

namespace {

bool isEmptyCell(const DocxTable& table, int row, int column)
{
    const std::optional<QString> text = table.cellText(row, column);
    // A cell with no text at all (unreachable) counts as filled; text starting with '\r' is an
    // empty paragraph.
    return text && (text->isEmpty() || text->startsWith(u'\r'));
}

bool hasEmptyCell(const DocxTable& table, int row)
{
    for (int column = 1; column <= table.columnCount(); ++column)
        if (isEmptyCell(table, row, column)) return true;
    return false;
}

bool isEmptyRow(const DocxTable& table, int row)
{
    for (int column = 1; column <= table.columnCount(); ++column)
        if (!isEmptyCell(table, row, column)) return false;
    return true;
}

void dropEmptyLastRows(DocxTable table)
{
    // Re-reads the row count after each delete and stops at row 1, or when a delete fails, so the
    // loop cannot spin on a row it cannot remove.
    for (int last = table.rowCount(); last > 1 && isEmptyRow(table, last); last = table.rowCount())
        if (!table.deleteRow(last)) return;
}

}  // namespace

void TidyTables(DocxDocument& document)
{
    const int tables = document.tableCount();
    for (int t = 1; t <= tables; ++t)
        if (std::optional<DocxTable> table = document.table(t)) dropEmptyLastRows(*table);
    // Runs after every deletion, so a table trimmed down to one row also gets its border.
    for (int t = 1; t <= document.tableCount(); ++t) {
        std::optional<DocxTable> table = document.table(t);
        if (table && table->rowCount() == 1 && hasEmptyCell(*table, 1)) table->setRowBottomBorder(1);
    }
}

}  // namespace mdlRegCard
