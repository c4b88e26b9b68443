/*
 * Keeps one sheet's cells, rows, columns, merges, selection and margins in m_data, and edits them
 * in place for Workbook to write back. Rows are kept ordered by row number, with each row's cells
 * ordered by column; cellIn and find rely on that order through lower_bound. A cell's format is an
 * index into the shared SheetStyles; restyle maps each old index to a new one through its with*
 * methods, calling each index once per edit. A cell that does not exist takes its row's format,
 * else its column's, else format 0. Every edit sets m_changed.
 */
#include "platform/sheet/Worksheet.h"

#include <algorithm>
#include <cmath>

#include "platform/sheet/SheetStyles.h"

namespace {

// Column widths are stored in characters of the default font's widest digit (7 pixels for
// Arial 10 and Calibri 11) plus 5 pixels of padding, in 1/256 steps.
constexpr double kDigitPixels = 7;
// Example: 8 characters gives (56 + 5) / 7 = 8.714..., and truncating to 1/256 gives 2230/256 =
// 8.7109375.
constexpr double kPaddingPixels = 5;

double toFileWidth(double characters)
{
    return std::trunc((characters * kDigitPixels + kPaddingPixels) / kDigitPixels * 256) / 256;
}

double toCharacters(double fileWidth)
{
    // The reverse of toFileWidth: 8.7109375 gives (2230 + 18) / 256 * 7 = 61.47, truncated to 61
    // pixels, and (61 - 5) / 7 = 8.00. Rounding is to hundredths.
    const double pixels = std::trunc((256 * fileWidth + std::trunc(128 / kDigitPixels)) / 256 * kDigitPixels);
    return std::trunc((pixels - kPaddingPixels) / kDigitPixels * 100 + 0.5) / 100;
}

// The comparator for lower_bound over a row's column-sorted cells.
auto columnOrder(const SheetCell& cell, int column)
{
    return cell.column < column;
}

std::vector<SheetCell>::iterator cellIn(std::vector<SheetCell>& cells, int column)
{
    return std::lower_bound(cells.begin(), cells.end(), column, columnOrder);
}

bool bare(const SheetRow& row)
{
    // A row with no cells and no height, format, hiding or other attributes has nothing left to
    // write.
    return row.cells.empty() && !row.height && !row.style && !row.hidden && row.otherAttributes.empty();
}

}  // namespace

Worksheet::Worksheet(QString name, SheetStyles& styles, bool dates1904)
    : m_name(std::move(name))
    , m_styles(styles)
    , m_dates1904(dates1904)
{
}

// --- Values ------------------------------------------------------------------------------

CellValue Worksheet::value(CellRef cell) const
{
    const SheetCell* found = find(cell);
    return found ? found->value : CellValue();
}

void Worksheet::setValue(CellRef cell, const CellValue& value)
{
    // m_changed is set even when clearing a cell that does not exist, which creates nothing.
    m_changed = true;
    if (value.isEmpty() && !find(cell)) return;
    SheetCell& target = cellAt(cell);
    target.value = value;
    target.formula.reset();
    // A cell left empty with format 0 and no formula is dropped. A cell that inherited a nonzero
    // format stays.
    removeIfBare(cell);
}

void Worksheet::enter(CellRef cell, const QString& typed, const QLocale& locale)
{
    if (typed.isEmpty()) return setValue(cell, CellValue());
    // In the text format "@" the entry is always stored as typed.
    if (numberFormat(cell) != QLatin1StringView("@")) {
        QLocale strict(locale);
        // Group separators are refused, so "1,234" in an English locale stays text instead of
        // becoming 1234.
        strict.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        const double number = strict.toDouble(typed.trimmed(), &ok);
        // Infinite or NaN results are stored as text.
        if (ok && std::isfinite(number)) return setValue(cell, CellValue::number(number));
    }
    setValue(cell, CellValue::text(typed));
}

int Worksheet::lastRowWithValue() const
{
    // Scans from the last row down. Cells holding only a format do not count, and a sheet without
    // values gives 0.
    for (auto row = m_data.rows.rbegin(); row != m_data.rows.rend(); ++row)
        for (const SheetCell& cell : row->second.cells)
            if (!cell.value.isEmpty()) return row->first;
    return 0;
}

// --- Formats -----------------------------------------------------------------------------

int Worksheet::styleOf(CellRef cell) const
{
    const SheetCell* found = find(cell);
    // An existing cell's own format wins, even 0, over its row or column.
    return found ? found->style : inheritedStyle(cell.row, cell.column);
}

QString Worksheet::numberFormat(CellRef cell) const
{
    return m_styles.numberFormat(styleOf(cell));
}

bool Worksheet::isDateFormatted(CellRef cell) const
{
    return m_styles.isDate(styleOf(cell));
}

double Worksheet::fontSize(CellRef cell) const
{
    return m_styles.fontSize(styleOf(cell));
}

Alignment Worksheet::alignment(CellRef cell) const
{
    return m_styles.alignment(styleOf(cell));
}

QString Worksheet::border(CellRef cell, BorderSide side) const
{
    return m_styles.border(styleOf(cell), side);
}

void Worksheet::setNumberFormat(const CellRange& range, const QString& code)
{
    restyle(range, [this, &code](int xf) { return m_styles.withNumberFormat(xf, code); });
}

void Worksheet::setFontSize(const CellRange& range, double points)
{
    restyle(range, [this, points](int xf) { return m_styles.withFontSize(xf, points); });
}

void Worksheet::setAlignment(const CellRange& range, const AlignmentChange& change)
{
    restyle(range, [this, &change](int xf) { return m_styles.withAlignment(xf, change); });
}

void Worksheet::setBorder(const CellRange& range, BorderEdge edge, BorderLine line)
{
    // Each edge is turned into the side of the cells that carries it.
    const auto [top, left, bottom, right] = range;
    switch (edge) {
    case BorderEdge::DiagonalDown: return drawSide(range, BorderSide::DiagonalDown, line);
    case BorderEdge::DiagonalUp: return drawSide(range, BorderSide::DiagonalUp, line);
    case BorderEdge::Left: return drawSide({top, left, bottom, left}, BorderSide::Left, line);
    case BorderEdge::Right: return drawSide({top, right, bottom, right}, BorderSide::Right, line);
    case BorderEdge::Top: return drawSide({top, left, top, right}, BorderSide::Top, line);
    case BorderEdge::Bottom: return drawSide({bottom, left, bottom, right}, BorderSide::Bottom, line);
    case BorderEdge::InsideVertical:
        if (left == right) return;
        // Example: columns 2 to 4 give right sides on columns 2 to 3 and left sides on columns 3
        // to 4, so both cells at each inner boundary agree.
        drawSide({top, left, bottom, right - 1}, BorderSide::Right, line);
        return drawSide({top, left + 1, bottom, right}, BorderSide::Left, line);
    case BorderEdge::InsideHorizontal:
        if (top == bottom) return;
        drawSide({top, left, bottom - 1, right}, BorderSide::Bottom, line);
        return drawSide({top + 1, left, bottom, right}, BorderSide::Top, line);
    }
}

void Worksheet::drawSide(const CellRange& range, BorderSide side, BorderLine line)
{
    restyle(range, [this, side, line](int xf) { return m_styles.withBorder(xf, side, line); });
    // Removing a line also clears the side of the neighbouring cells that faces it, since a line
    // held there would still show on that edge.
    if (line == BorderLine::None) clearFacing(range, side);
}

// The neighbours across an outer edge; only cells that exist are touched.
void Worksheet::clearFacing(const CellRange& range, BorderSide side)
{
    CellRange across = range;
    BorderSide facing = side;
    switch (side) {
    // Example: a Left side on column 3 clears the Right side of the existing cells in column 2,
    // over the same rows.
    case BorderSide::Left: across.left = across.right = range.left - 1, facing = BorderSide::Right; break;
    case BorderSide::Right: across.left = across.right = range.right + 1, facing = BorderSide::Left; break;
    case BorderSide::Top: across.top = across.bottom = range.top - 1, facing = BorderSide::Bottom; break;
    case BorderSide::Bottom: across.top = across.bottom = range.bottom + 1, facing = BorderSide::Top; break;
    default: return;
    }
    // An edge on the sheet's border has no neighbour. Diagonals were excluded above.
    if (across.left < 1 || across.top < 1 || across.right > CellAddress::kMaxColumn || across.bottom > CellAddress::kMaxRow)
        return;
    QHash<int, int> done;
    restyleExisting(across, [&](int xf) {
        auto it = done.constFind(xf);
        // Each format met is derived once and reused for later cells holding it.
        return it != done.cend() ? *it : *done.insert(xf, m_styles.withBorder(xf, facing, BorderLine::None));
    });
}

// --- Columns, rows, merges, selection, page --------------------------------------------------

void Worksheet::setColumnWidth(int left, int right, double characters)
{
    const double width = toFileWidth(characters);
    // The width is stored in the file's unit; columnWidth converts back to characters.
    m_data.columns.change(left, right, [width](SheetColumn& column) { column.width = width; });
    m_changed = true;
}

std::optional<double> Worksheet::columnWidth(int column) const
{
    const SheetColumn* found = m_data.columns.find(column);
    // A column with no entry, or one holding only a format, has no width.
    if (!found || !found->width) return std::nullopt;
    return toCharacters(*found->width);
}

void Worksheet::setRowHeight(int top, int bottom, double points)
{
    // Makes a row entry for every row in the range, even ones without cells.
    for (int row = top; row <= bottom; ++row) m_data.rows[row].height = points;
    m_changed = true;
}

std::optional<double> Worksheet::rowHeight(int row) const
{
    const auto found = m_data.rows.find(row);
    return found == m_data.rows.end() ? std::nullopt : found->second.height;
}

void Worksheet::merge(const CellRange& range)
{
    // A single cell is not merged.
    if (range.cellCount() < 2) return;
    // Merges overlapping the new one are removed first, so merges never overlap.
    unmerge(range);
    for (auto row = m_data.rows.lower_bound(range.top); row != m_data.rows.end() && row->first <= range.bottom; ++row) {
        for (auto cell = cellIn(row->second.cells, range.left); cell != row->second.cells.end() && cell->column <= range.right; ++cell) {
            // Only the top-left cell keeps its value and formula; the other cells keep their
            // formats.
            if (row->first == range.top && cell->column == range.left) continue;
            cell->value = CellValue();
            cell->formula.reset();
        }
    }
    m_data.merges.push_back(range);
    m_changed = true;
}

void Worksheet::unmerge(const CellRange& range)
{
    // Removes every merge that overlaps the range, not only an exact match.
    std::erase_if(m_data.merges, [&range](const CellRange& merged) { return merged.overlaps(range); });
    m_changed = true;
}

void Worksheet::select(const CellRange& range)
{
    m_data.selection = range;
    m_data.selectionChanged = true;
    m_changed = true;
}

void Worksheet::setMargin(MarginSide side, double points)
{
    // On the first change, the margins are created with PageMargins' defaults and only this side
    // is set.
    PageMargins& margins = m_data.margins ? *m_data.margins : m_data.margins.emplace();
    (side == MarginSide::Left    ? margins.left
     : side == MarginSide::Right ? margins.right
     : side == MarginSide::Top   ? margins.top
                                 : margins.bottom) = points;
    m_data.marginsChanged = true;
    m_changed = true;
}

double Worksheet::margin(MarginSide side) const
{
    // With no margins set, each side reads PageMargins' default.
    const PageMargins margins = m_data.margins.value_or(PageMargins{});
    return side == MarginSide::Left    ? margins.left
           : side == MarginSide::Right ? margins.right
           : side == MarginSide::Top   ? margins.top
                                       : margins.bottom;
}

// --- Cells -------------------------------------------------------------------------------------

const SheetCell* Worksheet::find(CellRef cell) const
{
    const auto row = m_data.rows.find(cell.row);
    if (row == m_data.rows.end()) return nullptr;
    const std::vector<SheetCell>& cells = row->second.cells;
    const auto found = std::lower_bound(cells.begin(), cells.end(), cell.column, columnOrder);
    return found != cells.end() && found->column == cell.column ? &*found : nullptr;
}

// A new cell takes the format it inherited, so creating it does not change how it looks. cellCount
// follows every insert and erase.
SheetCell& Worksheet::cellAt(CellRef cell)
{
    std::vector<SheetCell>& cells = m_data.rows[cell.row].cells;
    auto found = cellIn(cells, cell.column);
    if (found != cells.end() && found->column == cell.column) return *found;
    ++m_data.cellCount;
    return *cells.insert(found, SheetCell{cell.column, inheritedStyle(cell.row, cell.column), {}, {}});
}

// Expects the row and cell to exist, as they do right after cellAt.
void Worksheet::removeIfBare(CellRef cell)
{
    const auto row = m_data.rows.find(cell.row);
    std::vector<SheetCell>& cells = row->second.cells;
    const auto found = cellIn(cells, cell.column);
    if (found->value.isEmpty() && found->style == 0 && !found->formula) {
        cells.erase(found);
        --m_data.cellCount;
    }
    if (bare(row->second)) m_data.rows.erase(row);
}

int Worksheet::inheritedStyle(int row, int column) const
{
    // The row's format wins over the column's.
    if (const auto r = m_data.rows.find(row); r != m_data.rows.end() && r->second.style) return *r->second.style;
    if (const SheetColumn* c = m_data.columns.find(column); c && c->style) return *c->style;
    return 0;
}

// --- Formatting ranges ---------------------------------------------------------------------------

void Worksheet::restyle(const CellRange& range, const std::function<int(int)>& change)
{
    // Many cells usually share a format, so SheetStyles is asked once for each distinct index.
    QHash<int, int> done;  // each format of the range is changed once
    const auto once = [&done, &change](int xf) {
        auto it = done.constFind(xf);
        return it != done.cend() ? *it : *done.insert(xf, change(xf));
    };
    // Whole columns or rows change their own entries plus the cells that exist. A bounded range
    // creates every cell in it.
    if (range.wholeColumns())
        restyleColumns(range, once);
    else if (range.wholeRows())
        restyleRows(range, once);
    else
        restyleCells(range, once);
    m_changed = true;
}

void Worksheet::restyleColumns(const CellRange& range, const std::function<int(int)>& change)
{
    m_data.columns.change(range.left, range.right,
                          [&change](SheetColumn& column) { column.style = change(column.style.value_or(0)); });
    restyleExisting(range, change);
}

void Worksheet::restyleRows(const CellRange& range, const std::function<int(int)>& change)
{
    for (int row = range.top; row <= range.bottom; ++row) {
        // Makes a row entry for every row in the range, even empty ones, to hold its format.
        SheetRow& target = m_data.rows[row];
        target.style = change(target.style.value_or(0));
    }
    restyleExisting(range, change);
}

void Worksheet::restyleCells(const CellRange& range, const std::function<int(int)>& change)
{
    for (int row = range.top; row <= range.bottom; ++row) {
        for (int column = range.left; column <= range.right; ++column) {
            // Creates every missing cell of the range, so a large range adds that many cells.
            SheetCell& cell = cellAt({row, column});
            cell.style = change(cell.style);
        }
    }
}

void Worksheet::restyleExisting(const CellRange& range, const std::function<int(int)>& change)
{
    for (auto row = m_data.rows.lower_bound(range.top); row != m_data.rows.end() && row->first <= range.bottom; ++row) {
        std::vector<SheetCell>& cells = row->second.cells;
        // Only cells that exist are touched, and no cell is created.
        for (auto cell = cellIn(cells, range.left); cell != cells.end() && cell->column <= range.right; ++cell)
            cell->style = change(cell->style);
    }
    m_changed = true;
}
