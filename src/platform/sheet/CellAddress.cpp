/*
 * Converts column numbers to letter names and back, and parses A1 text into cells and ranges.
 * Parsing walks one corner at a time with a Cursor: readColumn and readRow each take an optional
 * "$" and then their characters. readCorner needs the whole text consumed. CellRange::parse splits
 * at the first colon and accepts two cells, two bare columns or two bare rows.
 */
#include "platform/sheet/CellAddress.h"

#include <algorithm>

namespace CellAddress {

QString columnName(int column)
{
    if (column < 1 || column > kMaxColumn) return {};
    QString name;
    // Letters are base 26 with no zero digit, last letter first, hence the subtractions of 1: 28
    // gives 27 % 26 = 1, 'B', then rest 27 / 26 = 1 gives 'A', so "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        name.prepend(QChar(u'A' + (rest - 1) % 26));
    return name;
}

int columnNumber(QStringView letters)
{
    // No name of four or more letters can be at most "XFD" (16384), so such a name is refused
    // before the sum is built.
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int number = 0;
    for (QChar c : letters) {
        const char16_t upper = c.toUpper().unicode();
        if (upper < u'A' || upper > u'Z') return 0;
        number = number * 26 + (upper - u'A' + 1);
    }
    return number <= kMaxColumn ? number : 0;
}

}  // namespace CellAddress

namespace {

using CellAddress::kMaxColumn;
using CellAddress::kMaxRow;

struct Cursor {
    QStringView text;
    qsizetype at = 0;

    bool atEnd() const { return at >= text.size(); }
    void skip(char16_t c)
    {
        if (!atEnd() && text[at] == c) ++at;
    }
};

// Letters of a column name (after an optional "$"); 0 when there are none or too many.
int readColumn(Cursor& cursor)
{
    cursor.skip(u'$');
    const qsizetype start = cursor.at;
    // Only ASCII letters are taken; any other letter stops the column and then fails readCorner's
    // end check.
    while (!cursor.atEnd() && cursor.text[cursor.at].isLetter() && cursor.text[cursor.at].unicode() < 0x80)
        ++cursor.at;
    return CellAddress::columnNumber(cursor.text.sliced(start, cursor.at - start));
}

// Digits of a row number (after an optional "$"); 0 when there are none or it is too large.
int readRow(Cursor& cursor)
{
    cursor.skip(u'$');
    qint64 row = 0;
    const qsizetype start = cursor.at;
    while (!cursor.atEnd() && cursor.text[cursor.at] >= u'0' && cursor.text[cursor.at] <= u'9') {
        row = row * 10 + (cursor.text[cursor.at].unicode() - u'0');
        // Checked after each digit, so the sum stops just past kMaxRow and cannot overflow.
        if (row > kMaxRow) return 0;
        ++cursor.at;
    }
    return cursor.at > start ? int(row) : 0;
}

// One corner of a range: a cell, a bare column or a bare row; 0 for the part it lacks.
std::optional<CellRef> readCorner(QStringView text)
{
    Cursor cursor{text};
    CellRef corner{0, readColumn(cursor)};
    corner.row = readRow(cursor);
    // Trailing characters, or neither a column nor a row (an empty text, a lone "$"), make the
    // corner unreadable.
    if (!cursor.atEnd() || (corner.row == 0 && corner.column == 0)) return std::nullopt;
    return corner;
}

}  // namespace

std::optional<CellRef> CellRef::parse(QStringView text)
{
    const std::optional<CellRef> corner = readCorner(text);
    if (!corner || corner->row == 0 || corner->column == 0) return std::nullopt;
    return corner;
}

QString CellRef::text() const
{
    return CellAddress::columnName(column) + QString::number(row);
}

std::optional<CellRange> CellRange::parse(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    const auto first = readCorner(colon < 0 ? text : text.first(colon));
    const auto second = colon < 0 ? first : readCorner(text.sliced(colon + 1));
    if (!first || !second) return std::nullopt;
    const bool bothCells = first->row && first->column && second->row && second->column;
    const bool bothColumns = !first->row && !second->row && first->column && second->column;
    const bool bothRows = !first->column && !second->column && first->row && second->row;
    // Bare columns or rows need the colon: "B" alone is refused, while "B:E" covers columns 2 to
    // 5, rows 1 to kMaxRow.
    if (bothColumns && colon >= 0) return columns(std::min(first->column, second->column), std::max(first->column, second->column));
    if (bothRows && colon >= 0) return rows(std::min(first->row, second->row), std::max(first->row, second->row));
    if (!bothCells) return std::nullopt;
    // Corners in either order give one range: "C5:A1" becomes top 1, left 1, bottom 5, right 3.
    return CellRange{std::min(first->row, second->row), std::min(first->column, second->column),
                     std::max(first->row, second->row), std::max(first->column, second->column)};
}

QString CellRange::text() const
{
    const QString start = topLeft().text();
    // Whole columns are written as cells: columns(2, 5) gives "B1:E1048576", not "B:E".
    if (top == bottom && left == right) return start;
    return start + u':' + CellRef{bottom, right}.text();
}
