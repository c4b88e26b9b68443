#pragma once

#include <QString>

class Worksheet;

// The cells the catalogue and the land-use list write: each text is entered as if typed in
// the user's locale, so a text that reads as a number there becomes a number (unless the
// cell is formatted as text) and an empty text empties the cell.
namespace mdlPrintExcel {

// The cell of that column letter and row; a cell outside the sheet is skipped.
void SetCell(Worksheet& sheet, const QString& column, int row, const QString& text);
// Cells A, B and C of the row get a, b and c.
void SetRowABC(Worksheet& sheet, int row, const QString& a, const QString& b, const QString& c);
// The same with the first two swapped: A gets b, B gets a.
void SetRowBAC(Worksheet& sheet, int row, const QString& a, const QString& b, const QString& c);

}  // namespace mdlPrintExcel
