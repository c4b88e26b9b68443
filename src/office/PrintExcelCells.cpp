/*
 * Writes texts into cells named by column letter and row by parsing them into a CellRef and
 * entering them on the Worksheet; the row helpers fill columns A to C.
 */
#include "office/PrintExcelCells.h"

#include "platform/sheet/Worksheet.h"

namespace mdlPrintExcel {

void SetCell(Worksheet& sheet, const QString& column, int row, const QString& text)
{
    // For example, "B" and 7 give "B7"; an address that does not parse is skipped.
    if (const std::optional<CellRef> cell = CellRef::parse(QString(column + QString::number(row))))
        sheet.enter(*cell, text);
}

void SetRowABC(Worksheet& sheet, int row, const QString& a, const QString& b, const QString& c)
{
    SetCell(sheet, QStringLiteral("A"), row, a);
    SetCell(sheet, QStringLiteral("B"), row, b);
    SetCell(sheet, QStringLiteral("C"), row, c);
}

void SetRowBAC(Worksheet& sheet, int row, const QString& a, const QString& b, const QString& c)
{
    // Passing b first swaps the two texts.
    SetRowABC(sheet, row, b, a, c);
}

}  // namespace mdlPrintExcel
