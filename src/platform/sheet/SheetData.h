#pragma once

#include <QByteArray>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sheet/CellAddress.h"
#include "platform/sheet/CellValue.h"
#include "platform/sheet/SheetColumns.h"
#include "platform/sheet/XmlAttributes.h"

// What a worksheet holds, as its part of the package stores it. Only cells that hold a
// value or a format exist: a sheet that declares a million rows and fills ten allocates ten.

// A cell's formula as the file holds it (its text and attributes, shared formulas
// included), kept while the cell's value stays the formula's result.
struct SheetFormula {
    QByteArray text;
    XmlAttributes attributes;
};

struct SheetCell {
    int column = 1;
    int style = 0;  // index into the workbook's cell formats
    CellValue value;
    std::shared_ptr<const SheetFormula> formula;
};

struct SheetRow {
    std::vector<SheetCell> cells;  // ordered by column
    std::optional<double> height;  // points, when the row has its own height
    std::optional<int> style;      // the row's own format, taken by its new cells
    bool hidden = false;
    XmlAttributes otherAttributes;
};

// Printed page margins in points.
struct PageMargins {
    double left = 0.7 * 72;
    double right = 0.7 * 72;
    double top = 0.75 * 72;
    double bottom = 0.75 * 72;
    double header = 0.3 * 72;
    double footer = 0.3 * 72;
};

struct SheetData {
    std::map<int, SheetRow> rows;
    SheetColumns columns;
    std::vector<CellRange> merges;
    std::optional<PageMargins> margins;  // when the sheet has margins of its own
    std::optional<CellRange> selection;  // the first range of the selection, when there is one
    // What the writer puts back into the part (the part keeps the rest as it was read).
    bool marginsChanged = false;
    bool selectionChanged = false;
    qint64 cellCount = 0;
};
