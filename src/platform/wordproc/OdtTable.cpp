/*
 * Wraps one table:table element of an OpenDocument text so the engine can reach its cells by
 * Writer's names. The constructor writes out each repeated row, cell and column element once per
 * repeat, up to the caps, so afterwards m_rows and each row's grid cells index grid positions
 * directly. cells() reads a row's grid. boxes() groups that grid into named cells by following
 * column spans in the row and, through anchorAbove(), spans of cells above. locate() turns a name
 * into a box. The editing methods change the XML in place and end with changed() to tell the
 * owning document.
 */
#include "platform/wordproc/OdtTable.h"

#include <QStringList>
#include <cstring>

#include "platform/wordproc/OdfText.h"
#include "platform/wordproc/OdtCellName.h"
#include "platform/wordproc/OdtDocument.h"
#include "platform/wordproc/OdtStyles.h"

namespace {
// A repeat count beyond these is taken as the cap: a table of a user's file cannot make the
// engine build millions of cells.
constexpr int kMaxRepeatedRows = 100000;
// Each cap applies to one repeated element on its own, not to the table as a whole.
constexpr int kMaxRepeatedColumns = 1024;

// Matches only an element node with exactly this qualified name; text, comment and other nodes
// never match.
bool named(pugi::xml_node node, const char* name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

bool isOwnCell(pugi::xml_node node)
{
    return named(node, "table:table-cell");
}

// A grid cell takes one grid column whether it holds content or is covered by a span.
bool isGridCell(pugi::xml_node node)
{
    return isOwnCell(node) || named(node, "table:covered-table-cell");
}

int spanned(pugi::xml_node cell, const char* attribute)
{
    // A missing attribute counts as 1, and any value below 1 is raised to 1.
    return std::max(1, cell.attribute(attribute).as_int(1));
}

void setSpan(pugi::xml_node cell, const char* attribute, int span)
{
    // A span of 1 leaves no attribute, since a missing attribute already means 1. Removing first
    // keeps the cell from holding the attribute twice.
    cell.remove_attribute(attribute);
    if (span > 1) cell.append_attribute(attribute).set_value(span);
}

// Writes out each element repeated by `attribute` as that many elements.
void expandRepeated(pugi::xml_node node, const char* attribute, int cap)
{
    // A missing attribute gives 1. A value of 0 or less also leaves the element standing once,
    // because the loop does not run. The attribute is removed before copying, so no copy repeats
    // again.
    const int count = std::min(cap, node.attribute(attribute).as_int(1));
    node.remove_attribute(attribute);
    for (int i = 1; i < count; ++i) node.parent().insert_copy_after(node, node);
}

void collectRows(pugi::xml_node container, std::vector<pugi::xml_node>& rows)
{
    for (pugi::xml_node child : container.children()) {
        if (named(child, "table:table-row")) {
            // The copies land right after `child`, so this loop goes on to visit and collect them
            // as ordinary rows in document order.
            expandRepeated(child, "table:number-rows-repeated", kMaxRepeatedRows);
            rows.push_back(child);
        } else if (named(child, "table:table-header-rows") || named(child, "table:table-rows") ||
                   named(child, "table:table-row-group")) {
            // Rows inside header-row, row and row-group wrappers are collected where they stand,
            // so row indexes count them with the others.
            collectRows(child, rows);
        }
    }
}

void collectColumns(pugi::xml_node container, std::vector<pugi::xml_node>& columns)
{
    for (pugi::xml_node child : container.children()) {
        if (named(child, "table:table-column"))
            columns.push_back(child);
        else if (named(child, "table:table-header-columns") || named(child, "table:table-columns") ||
                 named(child, "table:table-column-group"))
            collectColumns(child, columns);
    }
}

bool holdsText(pugi::xml_node paragraph)
{
    // A paragraph counts as holding something when it has plain text or any element child at all,
    // even one without text.
    return !OdfText::plainText(paragraph).isEmpty() || paragraph.find_child([](pugi::xml_node n) {
        return n.type() == pugi::node_element;
    });
}

// The cell's paragraphs that hold something go to the end of `anchor`; the cell is left
// empty and covered.
void moveIntoAnchor(pugi::xml_node cell, pugi::xml_node anchor)
{
    // `next` is read before `child` is moved or removed, since either takes it out of this sibling
    // chain.
    for (pugi::xml_node child = cell.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        // Whitespace text, comments and paragraphs with nothing in them are dropped rather than
        // moved.
        if (child.type() == pugi::node_element && holdsText(child))
            anchor.append_move(child);
        else
            cell.remove_child(child);
        child = next;
    }
    // Dropping the spans keeps the covered cell from claiming grid space of its own; other
    // attributes, such as its style, stay.
    cell.set_name("table:covered-table-cell");
    for (const char* attribute : {"table:number-columns-spanned", "table:number-rows-spanned", "office:value-type"})
        cell.remove_attribute(attribute);
}

// Maps the public side codes 1 to 5 onto the mask bits; any other code gives 0, which clearBorder
// rejects.
int sideMask(int side)
{
    switch (side) {
    case 1: return OdtStyles::Top;
    case 2: return OdtStyles::Bottom;
    case 3: return OdtStyles::Left;
    case 4: return OdtStyles::Right;
    case 5: return OdtStyles::AllSides;
    default: return 0;
    }
}
}  // namespace

// Rows are written out first, so the cell loop also runs over each row copy, whose cells still
// carry their repeat attributes and are expanded row by row.
OdtTable::OdtTable(OdtDocument& document, pugi::xml_node table) : m_document(&document), m_table(table)
{
    collectRows(m_table, m_rows);
    for (pugi::xml_node row : m_rows)
        for (pugi::xml_node cell : row.children())
            if (isGridCell(cell)) expandRepeated(cell, "table:number-columns-repeated", kMaxRepeatedColumns);
    for (pugi::xml_node column : columns())
        expandRepeated(column, "table:number-columns-repeated", kMaxRepeatedColumns);
}

void OdtTable::changed() const
{
    m_document->contentChanged();
}

QString OdtTable::name() const
{
    return QString::fromUtf8(m_table.attribute("table:name").value());
}

std::vector<pugi::xml_node> OdtTable::columns() const
{
    std::vector<pugi::xml_node> found;
    collectColumns(m_table, found);
    return found;
}

int OdtTable::columnCount() const
{
    // Takes the larger of the declared column elements and the widest row's grid, so a row longer
    // than its declarations still counts. Each call rebuilds every row's cell list.
    size_t widest = columns().size();
    for (int row = 0; row < rowCount(); ++row) widest = std::max(widest, cells(row).size());
    return int(widest);
}

std::vector<pugi::xml_node> OdtTable::cells(int row) const
{
    std::vector<pugi::xml_node> found;
    if (row < 0 || row >= rowCount()) return found;
    for (pugi::xml_node cell : m_rows[size_t(row)].children())
        if (isGridCell(cell)) found.push_back(cell);
    return found;
}

std::optional<OdtTable::Anchor> OdtTable::anchorAbove(int row, int column) const
{
    for (int above = row - 1; above >= 0; --above) {
        const std::vector<pugi::xml_node> grid = cells(above);
        // A row too short to reach the column ends the search with no anchor.
        if (column >= int(grid.size())) return std::nullopt;
        for (int left = column; left >= 0; --left) {
            const pugi::xml_node cell = grid[size_t(left)];
            // Covered cells are passed over leftward until the nearest own cell, the only kind
            // that carries spans.
            if (!isOwnCell(cell)) continue;
            const Anchor anchor{above, left, spanned(cell, "table:number-columns-spanned"),
                                spanned(cell, "table:number-rows-spanned")};
            if (left + anchor.width <= column) break;  // covered from further up
            // The own cell spans over the column; it is the anchor only if its row span reaches
            // down to `row`. Example: A1 spans 2 columns and 2 rows. For (1,1) the scan skips row
            // 0's covered grid[1], finds {0,0,2,2}, and since 0+2>1 and 0+2>1 it returns A1.
            if (above + anchor.height > row) return anchor;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::vector<OdtTable::Box> OdtTable::boxes(int row) const
{
    const std::vector<pugi::xml_node> grid = cells(row);
    const int size = int(grid.size());
    std::vector<Box> found;
    for (int column = 0; column < size;) {
        const pugi::xml_node cell = grid[size_t(column)];
        // A box starts as one grid column anchored in its own row; a covered cell with no anchor
        // keeps that.
        Box box{column, 1, row, cell};
        if (isOwnCell(cell)) {
            // The span is clamped to the cells left in the row, so `column` can never step past
            // the row's end.
            box.width = std::clamp(spanned(cell, "table:number-columns-spanned"), 1, size - column);
        } else if (const auto anchor = anchorAbove(row, column)) {
            // A covered cell takes the rest of its anchor's width from this column on, so one box
            // takes in the whole covered stretch. Example: an anchor at column 0, 3 wide, gives
            // covered cells 0 to 2 of this row one box {0, 3}.
            box.width = std::max(1, anchor->column + anchor->width - column);
            box.anchorRow = anchor->row;
        }
        found.push_back(box);
        // Name letters index this vector. A row whose own cell spans 2 followed by one covered and
        // one own cell gives boxes at grid columns 0 and 2, named A and B.
        column += box.width;
    }
    return found;
}

std::optional<std::pair<int, OdtTable::Box>> OdtTable::locate(const QString& cell) const
{
    const auto position = OdtCellName::parse(cell);
    // No box when the name does not parse or its row lies past the last row.
    if (!position || position->row >= rowCount()) return std::nullopt;
    const std::vector<Box> row = boxes(position->row);
    if (position->cell >= int(row.size())) return std::nullopt;
    // The box's `column` is a grid column, not the name's letter index.
    return std::make_pair(position->row, row[size_t(position->cell)]);
}

bool OdtTable::rectangleIsWhole(int top, int bottom, int left, int right) const
{
    for (int row = top; row <= bottom; ++row) {
        // Each row must reach `right`, which also keeps the grid indexing here and in
        // coverRectangle in range.
        if (int(cells(row).size()) <= right) return false;
        for (const Box& box : boxes(row)) {
            if (box.column + box.width <= left || box.column > right) continue;
            // A box that straddles the left or right edge would be cut by the merge.
            if (box.column < left || box.column + box.width - 1 > right) return false;
            const bool own = box.anchorRow == row && isOwnCell(box.node);
            // An own cell that starts in this row must not span below `bottom`.
            if (own && row + spanned(box.node, "table:number-rows-spanned") - 1 > bottom) return false;
            // A covered box must not belong to an anchor above `top`.
            if (!own && box.anchorRow < top) return false;
        }
    }
    // The top-left grid cell becomes the anchor, so it must be an own cell.
    return isOwnCell(cells(top)[size_t(left)]);
}

void OdtTable::coverRectangle(pugi::xml_node anchor, int top, int bottom, int left, int right)
{
    for (int row = top; row <= bottom; ++row) {
        const std::vector<pugi::xml_node> grid = cells(row);
        for (int column = left; column <= right; ++column)
            if (grid[size_t(column)] != anchor) moveIntoAnchor(grid[size_t(column)], anchor);
    }
    // Spans of 1 leave no attribute, so a one-row merge carries only a column span.
    setSpan(anchor, "table:number-columns-spanned", right - left + 1);
    setSpan(anchor, "table:number-rows-spanned", bottom - top + 1);
}

bool OdtTable::merge(const QString& fromCell, const QString& toCell)
{
    const auto from = locate(fromCell);
    const auto to = locate(toCell);
    if (!from || !to) return false;
    const int top = std::min(from->first, to->first);
    const int bottom = std::max(from->first, to->first);
    const int left = std::min(from->second.column, to->second.column);
    // Rows come from the two boxes' rows and columns from their grid extents. Example: from B1
    // (column 1, width 1) to A2 (column 0, width 3) gives left 0 and right max(2, 3) - 1 = 2.
    const int right = std::max(from->second.column + from->second.width, to->second.column + to->second.width) - 1;
    if (!rectangleIsWhole(top, bottom, left, right)) return false;
    // The anchor is the top-left grid cell, whichever of the two names it was given by.
    coverRectangle(cells(top)[size_t(left)], top, bottom, left, right);
    changed();
    return true;
}

void OdtTable::insertColumnsInRow(int row, int index, int count)
{
    const std::vector<pugi::xml_node> grid = cells(row);
    pugi::xml_node rowNode = m_rows[size_t(row)];
    // A null `before` appends, so a row shorter than `index` gets its new cells at its end.
    const pugi::xml_node before = index < int(grid.size()) ? grid[size_t(index)] : pugi::xml_node();
    // The new cells take the style of the cell at `index`, or of the row's last cell; an empty row
    // gives no style.
    const pugi::xml_node model = grid.empty() ? pugi::xml_node() : grid[size_t(std::min(index, int(grid.size()) - 1))];
    std::optional<Box> spanning;
    // Only a box that `index` falls strictly inside counts as spanning. A box starting at `index`
    // is pushed right whole.
    for (const Box& box : boxes(row))
        if (index > box.column && index < box.column + box.width) spanning = box;
    for (int i = 0; i < count; ++i) {
        pugi::xml_node added = before ? rowNode.insert_child_before("table:table-cell", before)
                                      : rowNode.append_child("table:table-cell");
        // Inside a span the new cells are covered and get no paragraph, the way a merge leaves
        // covered cells.
        if (spanning) added.set_name("table:covered-table-cell");
        const char* style = model.attribute("table:style-name").value();
        if (*style) added.append_attribute("table:style-name").set_value(style);
        if (!spanning) added.append_child("text:p");
    }
    // Only the row holding the own cell widens it; rows below, covered by the same span, only gain
    // covered cells.
    if (spanning && spanning->anchorRow == row && isOwnCell(spanning->node))
        setSpan(spanning->node, "table:number-columns-spanned", spanning->width + count);
}

void OdtTable::insertColumnElements(int index, int count)
{
    const std::vector<pugi::xml_node> existing = columns();
    // A table without column elements gets none, and columnCount then rests on the rows alone.
    if (existing.empty()) return;
    const pugi::xml_node model = existing[size_t(std::min(index, int(existing.size()) - 1))];
    for (int i = 0; i < count; ++i) {
        // Each copy goes just before the element at `index`, so the copies pile up ahead of it.
        // Past the end each copy goes right after the last original.
        if (index < int(existing.size()))
            model.parent().insert_copy_before(model, existing[size_t(index)]);
        else
            existing.back().parent().insert_copy_after(model, existing.back());
    }
}

bool OdtTable::insertColumns(int index, int count)
{
    // `index` may equal columnCount(), which appends.
    if (count < 1 || index < 0 || index > columnCount()) return false;
    // From the bottom up, so each row reads the spans of the rows above it unchanged.
    for (int row = rowCount() - 1; row >= 0; --row) insertColumnsInRow(row, index, count);
    insertColumnElements(index, count);
    changed();
    return true;
}

bool OdtTable::setRowHeight(int row, double height, bool automatic)
{
    if (row < 0 || row >= rowCount()) return false;
    // styles().row() gives a style name found or made for these values; the row element is given
    // that style.
    OdtStyles::apply(m_rows[size_t(row)], "table:style-name", m_document->styles().row(height, automatic));
    changed();
    return true;
}

bool OdtTable::clearBorder(const QString& cell, int side)
{
    const auto found = locate(cell);
    const int mask = sideMask(side);
    // An unknown side code or cell name returns false and leaves the style unchanged.
    if (!found || mask == 0) return false;
    pugi::xml_node node = found->second.node;
    // A cell without a style passes an empty name to withoutSide().
    const QString current = QString::fromUtf8(node.attribute("table:style-name").value());
    OdtStyles::apply(node, "table:style-name", m_document->styles().withoutSide(current, mask));
    changed();
    return true;
}

bool OdtTable::setCellText(const QString& cell, const QString& text, int alignment, double size)
{
    const auto found = locate(cell);
    if (!found) return false;
    pugi::xml_node node = found->second.node;
    // Every child of the cell is dropped, so it ends with exactly the one paragraph that
    // writeText() fills.
    node.remove_children();
    m_document->writeText(node.append_child("text:p"), text, alignment, size);
    changed();
    return true;
}

std::optional<QString> OdtTable::cellText(const QString& cell) const
{
    const auto found = locate(cell);
    if (!found) return std::nullopt;
    QStringList paragraphs;
    OdfText::forEachParagraph(found->second.node, [&](pugi::xml_node p) { paragraphs << OdfText::plainText(p); });
    // A cell with no paragraphs gives an empty string rather than none.
    return paragraphs.join(u'\n');
}
