#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class DocxDocument;

// A table of a DocxDocument, as Word's table object is used: rows and cells counted from 1,
// a cell being the c-th cell standing in row r. Where no cell stands there (a short row,
// or a cell merged into the one above it) the cell operations do nothing and say so.
class DocxTable {
public:
    DocxTable(DocxDocument& document, pugi::xml_node table) : m_document(&document), m_table(table) {}

    int rowCount() const;
    // The columns of the table's grid.
    int columnCount() const;

    // The cell's text, its paragraphs joined by a carriage return as Word gives them (an
    // empty cell gives an empty text); none where no cell stands.
    std::optional<QString> cellText(int row, int column) const;
    // Replaces the cell's content with the text, in the formatting of its first paragraph and
    // run; carriage returns or line feeds start new paragraphs. False where no cell stands.
    bool setCellText(int row, int column, const QString& text);
    bool clearCell(int row, int column);

    // Adds a copy of the last row at the end, its cells emptied but keeping their format.
    bool appendRow();
    // Writes `count` rows from row `first` on (at most one past the last row): row i, from 0,
    // takes textsOf(i) into its cells from column 1, each in the format its cell's text had.
    // Rows the table lacks are added as copies of its last row as it was, as appendRow does.
    // One pass, however long the table; false for a table without rows or a first row beyond.
    bool fillRows(int first, int count, const std::function<QStringList(int)>& textsOf);
    // Removes the row; a table left without rows is removed from the document.
    bool deleteRow(int row);
    // The least height of the row, in points.
    bool setRowHeight(int row, double points);
    // A single thin line under every cell of the row.
    bool setRowBottomBorder(int row);
    // Hides or shows all the table's text.
    void setHidden(bool hidden);

private:
    std::vector<pugi::xml_node> rows() const;
    pugi::xml_node row(int row) const;
    pugi::xml_node cell(int row, int column) const;
    void changed() const;
    DocxDocument* m_document;
    pugi::xml_node m_table;
};
