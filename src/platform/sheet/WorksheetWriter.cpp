/*
 * Writes a sheet back into its part's XML tree and returns the serialized bytes. The size and the
 * lists of columns, rows and merged ranges are rebuilt from the sheet each time, while margins and
 * selection are touched only when the sheet marks them changed, so the rest of the part goes out
 * as it was read. New elements are placed in the worksheet's child order and take the prefix the
 * root uses. Shared-formula masters are collected before any cell is written so that cells leaning
 * on a missing master lose their formula. After serializing, the rows are emptied again, leaving
 * the tree as the reader left it.
 */
#include "platform/sheet/WorksheetWriter.h"

#include <QSet>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/sheet/SharedStrings.h"
#include "platform/sheet/SheetXml.h"
#include "platform/sheet/Worksheet.h"

namespace WorksheetWriter {

namespace {

using SheetXml::child;
using SheetXml::ensureChild;

// The order of a worksheet's children; ensureChild places a new element by it. The null pointer
// ends the list.
const char* const kWorksheetOrder[] = {
    "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr", "sheetProtection",
    "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate", "customSheetViews", "mergeCells",
    "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions", "pageMargins",
    "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors",
    "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls",
    "webPublishItems", "tableParts", "extLst", nullptr};
// The same for the children of a sheet view.
const char* const kSheetViewOrder[] = {"pane", "selection", "pivotSelection", "extLst", nullptr};

// A minimal worksheet for a new sheet: an empty sheetData, a dimension of A1 and margins in
// inches.
const char kSkeleton[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<dimension ref="A1"/><sheetViews><sheetView workbookViewId="0"/></sheetViews>)"
    R"(<sheetFormatPr defaultRowHeight="12.75"/><sheetData/>)"
    R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)"
    R"(</worksheet>)";

// Element names with the prefix the part's root uses ("x:row" in a part written so).
struct Names {
    // "x:worksheet" gives the prefix "x:", so names("row") gives "x:row"; a root without a colon
    // gives an empty prefix and plain names.
    explicit Names(const pugi::xml_node& root)
    {
        const QByteArray name = root.name();
        const qsizetype colon = name.indexOf(':');
        prefix = colon < 0 ? QByteArray() : name.left(colon + 1);
    }
    QByteArray operator()(const char* local) const { return prefix + local; }
    QByteArray prefix;
};

struct Writing {
    const Worksheet& sheet;
    SharedStrings& strings;
    Names names;
    // Filled by collectSharedMasters before any cell is written.
    QSet<QByteArray> sharedMasters;  // "si" of the shared formulas whose first cell stays
};

// to_chars writes the shortest text that reads back as the same double, so 0.1 becomes "0.1"; 32
// bytes hold any such text.
QByteArray number(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? QByteArray(buffer, end - buffer) : QByteArray("0");
}

QByteArray inches(double points)
{
    // 54 points give "0.75".
    return QByteArray::number(points / 72, 'g', 15);
}

void putAttributes(pugi::xml_node node, const XmlAttributes& attributes)
{
    for (const auto& [name, value] : attributes) node.append_attribute(name.constData()) = value.constData();
}

QByteArray attributeValue(const XmlAttributes& attributes, const char* name)
{
    for (const auto& [n, value] : attributes)
        if (n == name) return value;
    return {};
}

// A shared formula with a "ref" holds the text; one without is a dependent cell.
bool sharedDependent(const SheetFormula& formula)
{
    return attributeValue(formula.attributes, "t") == "shared" && attributeValue(formula.attributes, "ref").isEmpty();
}

// A shared formula leans on the cell that holds its text; when that cell lost its formula,
// the others keep only their values.
void collectSharedMasters(Writing& writing)
{
    for (const auto& [row, data] : writing.sheet.data().rows)
        for (const SheetCell& cell : data.cells)
            if (cell.formula && attributeValue(cell.formula->attributes, "t") == "shared" && !sharedDependent(*cell.formula))
                writing.sharedMasters.insert(attributeValue(cell.formula->attributes, "si"));
}

void putFormula(Writing& writing, pugi::xml_node c, const SheetFormula& formula)
{
    // A dependent whose "si" has no master left is written without "f" and keeps only its cached
    // value.
    if (sharedDependent(formula) && !writing.sharedMasters.contains(attributeValue(formula.attributes, "si"))) return;
    pugi::xml_node f = c.append_child(writing.names("f").constData());
    putAttributes(f, formula.attributes);
    // A dependent's "f" has no text and is written empty.
    if (!formula.text.isEmpty()) f.text().set(formula.text.constData());
}

// The cell's type attribute (none for a number) and the text of its "v".
struct StoredValue {
    const char* type = nullptr;
    QByteArray text;
};

std::optional<StoredValue> stored(Writing& writing, const SheetCell& cell)
{
    const CellValue& value = cell.value;
    switch (value.type()) {
    case CellValue::Type::Empty: return std::nullopt;
    case CellValue::Type::Number:
        // The file has no form for infinity or NaN, so such a number is written as the error
        // "#NUM!".
        if (!std::isfinite(value.toNumber())) return StoredValue{"e", "#NUM!"};
        return StoredValue{nullptr, number(value.toNumber())};
    case CellValue::Type::Text:
        // A formula's text result is stored inline as "str"; any other text goes into the shared
        // strings by index.
        if (cell.formula) return StoredValue{"str", SheetXml::encodeText(value.toText())};
        return StoredValue{"s", QByteArray::number(writing.strings.indexOf(value.toText()))};
    case CellValue::Type::Boolean: return StoredValue{"b", value.toBool() ? "1" : "0"};
    case CellValue::Type::Error: return StoredValue{"e", value.toText().toUtf8()};
    }
    return std::nullopt;
}

void putCell(Writing& writing, pugi::xml_node row, int rowNumber, const SheetCell& cell)
{
    pugi::xml_node c = row.append_child(writing.names("c").constData());
    c.append_attribute("r") = CellRef{rowNumber, cell.column}.text().toLatin1().constData();
    // Style 0 is left out.
    if (cell.style) c.append_attribute("s") = cell.style;
    const std::optional<StoredValue> value = stored(writing, cell);
    if (value && value->type) c.append_attribute("t") = value->type;
    // "f" must come before "v" in a cell.
    if (cell.formula) putFormula(writing, c, *cell.formula);
    // An empty cell gets no "v" and no "t" but is still written, keeping its style.
    if (value) c.append_child(writing.names("v").constData()).text().set(value->text.constData());
}

void putRow(Writing& writing, pugi::xml_node sheetData, int number, const SheetRow& row)
{
    pugi::xml_node r = sheetData.append_child(writing.names("row").constData());
    r.append_attribute("r") = number;
    if (row.height) {
        // The flags are written beside height and format, as the reader expects when it reads the
        // row back.
        r.append_attribute("ht") = *row.height;
        r.append_attribute("customHeight") = "1";
    }
    if (row.style) {
        r.append_attribute("s") = *row.style;
        r.append_attribute("customFormat") = "1";
    }
    if (row.hidden) r.append_attribute("hidden") = "1";
    putAttributes(r, row.otherAttributes);
    // Cells go out in stored order, which the reader left sorted by column.
    for (const SheetCell& cell : row.cells) putCell(writing, r, number, cell);
}

bool bare(const SheetColumn& column)
{
    return !column.width && !column.style && !column.hidden && column.otherAttributes.empty();
}

void putColumn(Writing& writing, pugi::xml_node cols, int first, int last, const SheetColumn& column)
{
    pugi::xml_node col = cols.append_child(writing.names("col").constData());
    col.append_attribute("min") = first;
    col.append_attribute("max") = last;
    if (column.width) {
        col.append_attribute("width") = *column.width;
        col.append_attribute("customWidth") = "1";
    }
    if (column.style) col.append_attribute("style") = *column.style;
    if (column.hidden) col.append_attribute("hidden") = "1";
    putAttributes(col, column.otherAttributes);
}

// Neighbouring spans alike in everything are written as one.
void putColumns(Writing& writing, pugi::xml_node root)
{
    const SheetColumns::Spans& spans = writing.sheet.data().columns.spans();
    pugi::xml_node cols;
    for (auto it = spans.begin(); it != spans.end();) {
        auto last = it;
        // A run grows while the next span starts right after the current one and equals the run's
        // first span: spans 1–2 and 3–5 alike become min 1, max 5.
        while (std::next(last) != spans.end() && std::next(last)->first == last->second.last + 1 &&
               std::next(last)->second.column == it->second.column)
            ++last;
        // Bare runs are skipped, and cols is made only for the first run written, so a sheet
        // without formatted columns gets no cols element.
        if (!bare(it->second.column)) {
            if (!cols) cols = ensureChild(root, "cols", kWorksheetOrder);
            putColumn(writing, cols, it->first, last->second.last, it->second.column);
        }
        it = std::next(last);
    }
}

void putCells(Writing& writing, pugi::xml_node root)
{
    pugi::xml_node sheetData = ensureChild(root, "sheetData", kWorksheetOrder);
    while (sheetData.first_child()) sheetData.remove_child(sheetData.first_child());
    for (const auto& [number, row] : writing.sheet.data().rows) putRow(writing, sheetData, number, row);
}

void putMerges(Writing& writing, pugi::xml_node root)
{
    const std::vector<CellRange>& merges = writing.sheet.merges();
    if (merges.empty()) return;
    pugi::xml_node list = ensureChild(root, "mergeCells", kWorksheetOrder);
    // The count matches the ranges written; a sheet without merges gets no list.
    list.append_attribute("count") = int(merges.size());
    for (const CellRange& range : merges)
        list.append_child(writing.names("mergeCell").constData()).append_attribute("ref") = range.text().toLatin1().constData();
}

// The rectangle of the cells; "A1" for a sheet without cells.
QByteArray usedRange(const SheetData& data)
{
    int left = CellAddress::kMaxColumn;
    int right = 0;
    for (const auto& [number, row] : data.rows) {
        if (row.cells.empty()) continue;
        // Front and back give the row's first and last column because the cells are kept sorted by
        // column.
        left = std::min(left, row.cells.front().column);
        right = std::max(right, row.cells.back().column);
    }
    // Rows with only a format count for nothing, so a sheet without cells gives "A1".
    if (right == 0) return "A1";
    int top = 0;
    int bottom = 0;
    for (const auto& [number, row] : data.rows) {
        if (row.cells.empty()) continue;
        // Takes the first and last rows met, so it relies on the rows coming in ascending order.
        // Cells in columns 3–5 of row 2 and column 1 of row 7 give "A2:E7".
        if (!top) top = number;
        bottom = number;
    }
    return CellRange{top, left, bottom, right}.text().toLatin1();
}

void setAttribute(pugi::xml_node node, const char* name, const QByteArray& value)
{
    // An existing attribute is overwritten in place; the element's other attributes stay.
    pugi::xml_attribute a = node.attribute(name);
    (a ? a : node.append_attribute(name)).set_value(value.constData());
}

void putMargins(const SheetData& data, pugi::xml_node root)
{
    // A sheet whose margins were not changed leaves the part's pageMargins as read.
    if (!data.marginsChanged || !data.margins) return;
    pugi::xml_node m = ensureChild(root, "pageMargins", kWorksheetOrder);
    const PageMargins& margins = *data.margins;
    for (const auto& [name, points] : {std::pair{"left", margins.left}, {"right", margins.right}, {"top", margins.top},
                                       {"bottom", margins.bottom}, {"header", margins.header}, {"footer", margins.footer}})
        setAttribute(m, name, inches(points));
}

void putSelection(Writing& writing, pugi::xml_node root)
{
    const SheetData& data = writing.sheet.data();
    if (!data.selectionChanged || !data.selection) return;
    pugi::xml_node views = ensureChild(root, "sheetViews", kWorksheetOrder);
    pugi::xml_node view = child(views, "sheetView");
    // A missing view is made with workbookViewId 0, like the skeleton's view.
    if (!view) (view = views.append_child(writing.names("sheetView").constData())).append_attribute("workbookViewId") = 0;
    pugi::xml_node selection;
    for (pugi::xml_node s = view.first_child(); s; s = s.next_sibling())
        if (SheetXml::is(s, "selection")) selection = s;
    // Only the last selection is updated, the one the reader read; any others stay.
    if (!selection) selection = ensureChild(view, "selection", kSheetViewOrder);
    setAttribute(selection, "activeCell", data.selection->topLeft().text().toLatin1());
    // The active cell becomes the range's top left cell, and sqref becomes that one range.
    setAttribute(selection, "sqref", data.selection->text().toLatin1());
}

}  // namespace

void makeSkeleton(pugi::xml_document& part, bool selected)
{
    part.load_string(kSkeleton, SheetXml::kParseOptions);
    // prepend keeps tabSelected ahead of workbookViewId.
    if (selected) part.document_element().child("sheetViews").child("sheetView").prepend_attribute("tabSelected") = "1";
}

QByteArray write(pugi::xml_document& part, const Worksheet& sheet, SharedStrings& strings)
{
    pugi::xml_node root = part.document_element();
    Writing writing{sheet, strings, Names(root), {}};
    // Must run before putCells, which decides from the masters which dependents keep a formula.
    collectSharedMasters(writing);
    setAttribute(ensureChild(root, "dimension", kWorksheetOrder), "ref", usedRange(sheet.data()));
    // The old list goes first so putColumns, which builds cols only when needed, does not add to
    // it.
    if (pugi::xml_node cols = child(root, "cols")) root.remove_child(cols);
    putColumns(writing, root);
    putCells(writing, root);
    if (pugi::xml_node merges = child(root, "mergeCells")) root.remove_child(merges);
    putMerges(writing, root);
    putMargins(sheet.data(), root);
    putSelection(writing, root);
    const QByteArray bytes = SheetXml::serialize(part);
    pugi::xml_node sheetData = child(root, "sheetData");
    while (sheetData.first_child()) sheetData.remove_child(sheetData.first_child());  // the cells live in the sheet
    return bytes;
}

}  // namespace WorksheetWriter
