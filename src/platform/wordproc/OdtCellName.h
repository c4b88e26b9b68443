#pragma once

#include <QString>
#include <optional>

// Cell names of a Writer table: the letters count the cells of a row from the left ("A" to
// "Z", then "a" to "z", then two letters), the number counts the rows from 1.
namespace OdtCellName {

struct Position {
    int cell = 0;  // the cell's place in its row, from 0
    int row = 0;   // from 0
};

QString letters(int cell);
QString name(int cell, int row);
std::optional<Position> parse(const QString& name);

}  // namespace OdtCellName
