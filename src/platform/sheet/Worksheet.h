#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

#include "platform/sheet/CellStyle.h"
#include "platform/sheet/SheetData.h"

class SheetStyles;

// The edges of a range that a border step draws, as a spreadsheet names them: the two
// diagonals of every cell, the four outer edges and the lines between the cells.
enum class BorderEdge { DiagonalDown, DiagonalUp, Left, Top, Bottom, Right, InsideVertical, InsideHorizontal };

enum class MarginSide { Left, Right, Top, Bottom };

// One worksheet of a workbook: cells by row and column, their formats, the columns' and
// rows' sizes and formats, merged ranges, the selection and the page margins.
//
// Formatting a range is one pass over the range's cells (or over its columns or rows when
// it spans whole columns or rows): linear in the cells touched. A cell made in a row or
// column that has its own format takes that format.
class Worksheet {
public:
    Worksheet(QString name, SheetStyles& styles, bool dates1904 = false);

    const QString& name() const { return m_name; }
    // The workbook counts serial dates from 1904 instead of 1900.
    bool dates1904() const { return m_dates1904; }

    // --- Values ------------------------------------------------------------------------
    CellValue value(CellRef cell) const;
    // The value replaces the cell's value and its formula; the cell keeps its format.
    void setValue(CellRef cell, const CellValue& value);
    // The entry as if typed: an empty text empties the cell; a text that reads wholly as a
    // number in the locale becomes that number unless the cell's format is text ("@");
    // any other text is stored as it is.
    void enter(CellRef cell, const QString& typed, const QLocale& locale = QLocale());
    // The last row with a cell that holds a value; 0 for a sheet without values.
    int lastRowWithValue() const;

    // --- Formats -------------------------------------------------------------------------
    // The format a cell shows with: its own, else its row's, else its column's.
    int styleOf(CellRef cell) const;
    QString numberFormat(CellRef cell) const;
    bool isDateFormatted(CellRef cell) const;
    double fontSize(CellRef cell) const;
    Alignment alignment(CellRef cell) const;
    // The line's name in the file ("thin", "hair"), empty for none.
    QString border(CellRef cell, BorderSide side) const;

    void setNumberFormat(const CellRange& range, const QString& code);
    void setFontSize(const CellRange& range, double points);
    void setAlignment(const CellRange& range, const AlignmentChange& change);
    // Draws or clears one edge of the range. Clearing an outer edge also clears the facing
    // side of the neighbouring cells, so no line stays visible there.
    void setBorder(const CellRange& range, BorderEdge edge, BorderLine line);

    // --- Columns, rows, merges, selection, page ------------------------------------------
    // Widths in the spreadsheet's character units (digits of the default font).
    void setColumnWidth(int left, int right, double characters);
    std::optional<double> columnWidth(int column) const;
    void setRowHeight(int top, int bottom, double points);
    std::optional<double> rowHeight(int row) const;

    // The cells become one; only the top left cell keeps its value. Merged ranges that
    // overlap it are undone first.
    void merge(const CellRange& range);
    void unmerge(const CellRange& range);
    const std::vector<CellRange>& merges() const { return m_data.merges; }

    void select(const CellRange& range);
    std::optional<CellRange> selection() const { return m_data.selection; }

    void setMargin(MarginSide side, double points);
    // Points; the spreadsheet's defaults when the sheet sets none.
    double margin(MarginSide side) const;

    // --- For the package reader and writer ------------------------------------------------
    const SheetData& data() const { return m_data; }
    SheetData& dataForLoading() { return m_data; }
    SheetStyles& styles() const { return m_styles; }
    // Something was changed since the sheet was read or made.
    bool changed() const { return m_changed; }
    void markSaved() { m_changed = false; }

private:
    const SheetCell* find(CellRef cell) const;
    SheetCell& cellAt(CellRef cell);
    void removeIfBare(CellRef cell);
    int inheritedStyle(int row, int column) const;
    void restyle(const CellRange& range, const std::function<int(int)>& change);
    void restyleColumns(const CellRange& range, const std::function<int(int)>& change);
    void restyleRows(const CellRange& range, const std::function<int(int)>& change);
    void restyleCells(const CellRange& range, const std::function<int(int)>& change);
    void restyleExisting(const CellRange& range, const std::function<int(int)>& change);
    void drawSide(const CellRange& range, BorderSide side, BorderLine line);
    void clearFacing(const CellRange& range, BorderSide side);

    QString m_name;
    SheetStyles& m_styles;
    bool m_dates1904 = false;
    SheetData m_data;
    bool m_changed = false;
};
