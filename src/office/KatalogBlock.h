#pragma once

#include <QString>

#include "platform/sheet/CellAddress.h"

struct Katalog;

// Where one block of the coordinate catalogue in Excel stands. R is its first row (title
// line 1); n the points it lists: katCount, less one when the contour is listed closed (its
// last point repeats the first one's X and Y); L the last row of its table. The header takes
// rows R+3 to R+5, point i rows R+2i+4 and R+2i+5, the footer rows L+2 and L+4.
//
// The catalogue's rows are 16-bit, as the report manager's row field that holds the next
// block's row: a block fits when the row after it does.
struct KatalogBlock {
    static constexpr int kLastRow = 32767;

    int R = 1;
    int n = 0;
    int katCount = 0;

    // The block of that catalogue at katRow; row 0 counts as row 1.
    static KatalogBlock at(int katRow, const Katalog& katalog);

    int L() const { return R + 2 * n + 5; }
    // The first row of the next block: one empty row after the signatures for a contour
    // listed open, three for one listed closed.
    int nextRow() const { return R + 2 * katCount + 11; }
    bool fits() const { return R >= 1 && nextRow() <= kLastRow; }

    // "B17".
    static QString cell(char column, int row);
    // The range between two cells, given to the sheet as its "A4:I6" text, so a range whose
    // rows come in reverse order ("A7:I6", the body of a single point) is the rectangle
    // between them.
    static CellRange range(char left, int top, char right, int bottom);
};
