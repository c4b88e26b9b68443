#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class OdtDocument;

// A table of an OdtDocument, used as Writer's table object is used: cells by name, ranges
// by two names, rows by index from 0.
//
// Names follow Writer: within a row the letters count that row's cells from the left as
// they stand after the merges made so far. A horizontal merge leaves one cell, so the cells
// to its right take the next letters; a cell covered by a merge from a row above keeps its
// own name (a covered stretch several grid columns wide, left by a merge of a rectangle, is
// one cell). The file holds the grid of OpenDocument: spanning cells and covered cells.
//
// The handle holds the table's rows as they were when it was made; rows added to the table
// by other means afterwards are not seen.
class OdtTable {
public:
    OdtTable(OdtDocument& document, pugi::xml_node table);

    QString name() const;
    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const;

    // Inserts `count` grid columns before the grid column `index` (equal to the column
    // count: at the end). A cell spanning over that place widens.
    bool insertColumns(int index, int count);
    // Height in centimetres; with `automatic` it is the least height and the row grows with
    // its text.
    bool setRowHeight(int row, double height, bool automatic);
    // Merges the rectangle from the first cell to the second; false when a cell of the
    // rectangle reaches out of it or a name names no cell. The text of the merged cells
    // moves into the first one.
    bool merge(const QString& fromCell, const QString& toCell);
    // Side codes: 1 top, 2 bottom, 3 left, 4 right, 5 all four.
    bool clearBorder(const QString& cell, int side);
    // The cell's whole text becomes `text`, aligned by the code (0 left, 1 right,
    // 2 justified, 3 centred), in plain characters of `size` points.
    bool setCellText(const QString& cell, const QString& text, int alignment, double size);
    // The cell's paragraphs joined by line feeds; none when the name names no cell.
    std::optional<QString> cellText(const QString& cell) const;

private:
    struct Box {
        int column = 0;  // first grid column
        int width = 1;   // grid columns
        int anchorRow = 0;
        pugi::xml_node node;  // the grid cell at `column`
    };
    struct Anchor {
        int row = 0;
        int column = 0;
        int width = 1;
        int height = 1;
    };
    std::vector<pugi::xml_node> cells(int row) const;
    std::vector<Box> boxes(int row) const;
    std::optional<Anchor> anchorAbove(int row, int column) const;
    std::optional<std::pair<int, Box>> locate(const QString& cell) const;
    bool rectangleIsWhole(int top, int bottom, int left, int right) const;
    void coverRectangle(pugi::xml_node anchor, int top, int bottom, int left, int right);
    void insertColumnsInRow(int row, int index, int count);
    void insertColumnElements(int index, int count);
    std::vector<pugi::xml_node> columns() const;
    void changed() const;

    OdtDocument* m_document;
    pugi::xml_node m_table;
    std::vector<pugi::xml_node> m_rows;
};
