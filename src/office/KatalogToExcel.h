#pragma once

#include <QStringList>
#include <optional>

class Worksheet;
struct KatalogBlock;

// The coordinate catalogue of turning points in Excel: one block per contour, written at
// the row app().numStrokExcel (katRow) from the catalogue app().katalog, which the
// computation just before filled for that contour. Numbers are written as text in the
// user's locale and entered as if typed: angles' degrees and the point number "0", minutes
// "#0.00", lengths "0.00", coordinates by the setting okrCoord (they stay text, since their
// columns are text-formatted).
namespace mdlPrintExcel {

// Point i in its two rows: its number, the angle at it, its coordinates and its name in the
// upper row, the direction and length of the side leaving it in the lower one; the other
// cell of each column's pair is emptied. The name is the point's number when the setting
// PorNomInNamePnt is on, else the point's name without outer blanks. A key that names no
// point of the current project ends the rows there.
void KatalogRows(Worksheet& sheet, const KatalogBlock& block, const QStringList& contour);

// Perimeter and area two rows below the table; two rows further, the "Склав:" line when
// flagSostavil is on (the name of Sostavil, else the initials and surname of Ispoln) and the
// "Перевірив:" line when flagProveril is on.
void KatalogFooter(Worksheet& sheet, const KatalogBlock& block);

// The whole block of `contour` at katRow (title and header by the first selected object,
// the point rows, the footer); the row at which the next block starts. Nothing is written
// and nothing is given when the block would not fit in the catalogue's rows.
std::optional<int> KatalogToExcel(Worksheet& sheet, const QStringList& contour);

}  // namespace mdlPrintExcel
