#pragma once

#include <QString>
#include <vector>

// The answer to "Укажите номер строки или интервал:" as the list of rows it names, in the
// order it names them: items separated by ","; "n" is row n; "a-b" rows a to b upwards
// (none when b is below a); "a-" rows a to openEnd. Duplicates stay. Items that are empty,
// hold more than one "-", or are no whole numbers are skipped, and so are rows outside 0
// to 32767 (row 0 names no cell: the readers skip it, the writers start at row 2 below
// it). Numbers are read with either decimal separator and blanks around them.
namespace ExcelRowRange {

std::vector<qint16> parse(const QString& answer, int openEnd);

}  // namespace ExcelRowRange
