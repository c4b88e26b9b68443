#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Cells and ranges of a worksheet in the "A1" notation: a column of letters ("A" to
// "XFD") followed by the row number. Rows and columns count from 1.
namespace CellAddress {

inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;

// "A" for 1, "Z" for 26, "AA" for 27; empty outside 1 to kMaxColumn.
QString columnName(int column);
// 1 for "A" (letter case ignored); 0 for a text that is no column name.
int columnNumber(QStringView letters);

}  // namespace CellAddress

struct CellRef {
    int row = 1;
    int column = 1;

    // "B17" (also "b17", "$B$17"); nothing for a text that is no cell of a sheet.
    static std::optional<CellRef> parse(QStringView text);
    QString text() const;
    bool operator==(const CellRef&) const = default;
};

// A rectangle of cells, from its top left to its bottom right corner.
struct CellRange {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    static CellRange of(CellRef cell) { return {cell.row, cell.column, cell.row, cell.column}; }
    // Whole columns from left to right.
    static CellRange columns(int left, int right) { return {1, left, CellAddress::kMaxRow, right}; }
    static CellRange rows(int top, int bottom) { return {top, 1, bottom, CellAddress::kMaxColumn}; }

    // "B17", "A1:Z1", "B:E" (whole columns), "3:5" (whole rows); the corners may come in
    // either order. Nothing for a text that names no range of a sheet.
    static std::optional<CellRange> parse(QStringView text);
    // "A1" for one cell, "A1:I3" otherwise.
    QString text() const;

    bool wholeColumns() const { return top == 1 && bottom == CellAddress::kMaxRow; }
    bool wholeRows() const { return left == 1 && right == CellAddress::kMaxColumn; }
    bool contains(CellRef cell) const
    {
        return cell.row >= top && cell.row <= bottom && cell.column >= left && cell.column <= right;
    }
    bool overlaps(const CellRange& other) const
    {
        return other.left <= right && other.right >= left && other.top <= bottom && other.bottom >= top;
    }
    qint64 cellCount() const { return qint64(bottom - top + 1) * (right - left + 1); }
    CellRef topLeft() const { return {top, left}; }
    bool operator==(const CellRange&) const = default;
};
