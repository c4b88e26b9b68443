/*
 * Reads a worksheet part into the sheet's data: rows and their cells first, then merged ranges,
 * column spans, page margins and the last selection of the first view. The steps share one
 * Reading, which carries the sheet, its data, the shared strings, the limits, the progress
 * callback and the first error. Each step that can fail returns false through fail, and read
 * chains the steps so the first failure skips the rest, leaving whatever was read before it in the
 * sheet. The rows, the column list and the merge list are taken out of the tree after reading, so
 * the tree keeps only what the sheet does not hold.
 */
#include "platform/sheet/WorksheetReader.h"

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>

#include "platform/sheet/SharedStrings.h"
#include "platform/sheet/SheetDates.h"
#include "platform/sheet/SheetXml.h"
#include "platform/sheet/Worksheet.h"

namespace WorksheetReader {

namespace {

using SheetXml::child;
using SheetXml::is;

// State passed through every step; fail prefixes the sheet's name to the reason and returns false,
// so a step can end with return reading.fail(...).
struct Reading {
    Worksheet& sheet;
    SheetData& data;
    const SharedStrings& strings;
    const Limits& limits;
    const CellsRead& cellsRead;
    QString error;

    bool fail(const QString& reason)
    {
        error = QStringLiteral("Лист «%1»: %2").arg(sheet.name(), reason);
        return false;
    }
};

// Plain linear comparison by strcmp; the lists passed in are a handful of names.
bool known(const char* name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (std::strcmp(name, n) == 0) return true;
    return false;
}

// Copies, in document order, each attribute the reader does not turn into a field, so the writer
// can append it again as it was.
XmlAttributes otherAttributes(const pugi::xml_node& node, std::initializer_list<const char*> interpreted)
{
    XmlAttributes others;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (!known(a.name(), interpreted)) others.emplace_back(a.name(), a.value());
    return others;
}

// Only leading spaces are skipped, and characters after the number are ignored: " 3.5" and "12abc"
// give 3.5 and 12. An empty text, or one starting with '+' or a letter, gives nullopt, since
// from_chars takes no leading '+'.
std::optional<double> parseNumber(const char* text)
{
    while (*text == ' ') ++text;
    const char* end = text + std::strlen(text);
    double value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop == text) return std::nullopt;
    return value;
}

// "AB12" into its column and row; false for anything else.
bool parseReference(const char* text, int& row, int& column)
{
    // Letters count in base 26, case-insensitive: "AB" is 1 * 26 + 2 = 28. The bound is checked
    // after each letter so a long run of letters cannot overflow the int.
    column = 0;
    const char* s = text;
    for (; (*s >= 'A' && *s <= 'Z') || (*s >= 'a' && *s <= 'z'); ++s) {
        column = column * 26 + ((*s | 0x20) - 'a' + 1);
        if (column > CellAddress::kMaxColumn) return false;
    }
    // Row digits build up in 64 bits and stop as soon as they pass the last row, so a long number
    // fails instead of wrapping.
    qint64 number = 0;
    const char* digits = s;
    for (; *s >= '0' && *s <= '9'; ++s)
        if ((number = number * 10 + (*s - '0')) > CellAddress::kMaxRow) return false;
    row = int(number);
    // Needs at least one letter, at least one digit, a row above zero and nothing after the
    // digits; "12", "A0" and "A1 " all fail. Row and column may be partly written even when this
    // fails.
    return *s == 0 && column > 0 && s > digits && row > 0;
}

QString inlineText(const pugi::xml_node& inlineString)
{
    // A single "t" child wins; otherwise the text of every rich-text run "r" is joined, dropping
    // the runs' formatting.
    if (pugi::xml_node t = child(inlineString, "t")) return SheetXml::decodeText(t.child_value());
    QString text;
    for (pugi::xml_node run = inlineString.first_child(); run; run = run.next_sibling())
        if (is(run, "r")) text += SheetXml::decodeText(child(run, "t").child_value());
    return text;
}

CellValue numberValue(const char* text)
{
    const std::optional<double> number = parseNumber(text);
    // A value that does not read as a number leaves the cell empty rather than failing the read.
    return number ? CellValue::number(*number) : CellValue();
}

// An ISO date (a cell of type "d") as the serial the other cells hold: its date and time as
// written. One without an offset from UTC is read as UTC, not in the local time zone, whose
// rules would cost more than the rest of the cell and would move a time that falls into a
// change of the clocks.
CellValue isoDateValue(const char* text, bool dates1904)
{
    QString written = QString::fromLatin1(text);
    // The offset is looked for only past the first 10 characters, the "YYYY-MM-DD" part, whose own
    // hyphens would otherwise count as a negative offset.
    const bool offset = written.size() > 10 && std::strpbrk(text + 10, "Zz+-");
    if (!offset) written += QLatin1StringView(written.size() > 10 ? "Z" : "T00:00:00Z");
    const QDateTime moment = QDateTime::fromString(written, Qt::ISODate);
    // A text Qt cannot read as an ISO date is kept as text instead of being lost.
    if (!moment.isValid()) return CellValue::text(QString::fromUtf8(text));
    // The time becomes the fraction of a day: 18:00 adds 64800000 / 86400000 = 0.75 to the day's
    // serial.
    const double serial = SheetDates::toSerial(moment.date(), dates1904) + moment.time().msecsSinceStartOfDay() / 86400000.0;
    return CellValue::number(serial);
}

CellValue cellValue(const pugi::xml_node& c, const SharedStrings& strings, bool dates1904)
{
    // A missing "t" or "v" gives an empty string, so an untyped cell is read as a number, and one
    // without "v" becomes an empty value.
    const char* type = c.attribute("t").value();
    const char* v = child(c, "v").child_value();
    // A missing or unreadable index is passed on as -1.
    if (std::strcmp(type, "s") == 0) return CellValue::text(strings.text(int(parseNumber(v).value_or(-1))));
    if (std::strcmp(type, "inlineStr") == 0) return CellValue::text(inlineText(child(c, "is")));
    if (std::strcmp(type, "str") == 0) return CellValue::text(SheetXml::decodeText(v));
    // Only "1" and "true" read as true; any other text is false.
    if (std::strcmp(type, "b") == 0) return CellValue::boolean(std::strcmp(v, "1") == 0 || std::strcmp(v, "true") == 0);
    if (std::strcmp(type, "e") == 0) return CellValue::error(QString::fromUtf8(v));
    if (std::strcmp(type, "d") == 0) return isoDateValue(v, dates1904);
    return numberValue(v);
}

std::shared_ptr<const SheetFormula> formulaOf(const pugi::xml_node& c)
{
    const pugi::xml_node f = child(c, "f");
    if (!f) return nullptr;
    // Every attribute of "f" (such as t, ref and si) is kept, since the writer needs them to tell
    // shared formulas apart.
    auto formula = std::make_shared<SheetFormula>();
    formula->text = f.child_value();
    formula->attributes = otherAttributes(f, {});
    return formula;
}

// Cells come in column order. A row whose cells do not is put in order once, when all of
// them are read (a cell put in its place as it came would move the row's later cells each
// time), and of two cells in one column the later one stays.
void putInOrder(std::vector<SheetCell>& cells, qint64& cellCount)
{
    // The sort is stable, so cells in one column keep their document order and the loop below
    // keeps the last of each run. Columns 3, 1, 3 sort to 1, 3, 3 and keep 1 and the second 3.
    std::stable_sort(cells.begin(), cells.end(), [](const SheetCell& a, const SheetCell& b) { return a.column < b.column; });
    auto kept = cells.begin();
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        if (std::next(cell) != cells.end() && std::next(cell)->column == cell->column) continue;
        if (kept != cell) *kept = std::move(*cell);
        ++kept;
    }
    // The dropped duplicates no longer count against the cell limit.
    cellCount -= cells.end() - kept;
    cells.erase(kept, cells.end());
}

bool readCells(Reading& reading, const pugi::xml_node& rowNode, int row, SheetRow& target)
{
    // A cell without "r" takes the column after the previous cell, so after "C5" it lands in
    // column 4.
    int column = 0;
    bool ordered = true;
    for (pugi::xml_node c = rowNode.first_child(); c; c = c.next_sibling()) {
        if (!is(c, "c")) continue;
        int cellRow = row;
        const pugi::xml_attribute r = c.attribute("r");
        if (!r) ++column;
        if (r && !parseReference(r.value(), cellRow, column))
            return reading.fail(QStringLiteral("ячейка с адресом «%1»").arg(QString::fromUtf8(r.value())));
        // Needed for cells without "r", whose column only grows by one and is not checked by
        // parseReference.
        if (column > CellAddress::kMaxColumn) return reading.fail(QStringLiteral("ячейка за последним столбцом"));
        // The count is for the whole sheet and is raised before the cell is stored, so the cell
        // that passes the limit is never added.
        if (++reading.data.cellCount > reading.limits.maxCells) return reading.fail(QStringLiteral("слишком много ячеек"));
        // A repeated column also clears the flag, so putInOrder removes the duplicate.
        ordered = ordered && (target.cells.empty() || target.cells.back().column < column);
        target.cells.push_back(SheetCell{column, c.attribute("s").as_int(),
                                         cellValue(c, reading.strings, reading.sheet.dates1904()), formulaOf(c)});
    }
    if (!ordered) putInOrder(target.cells, reading.data.cellCount);
    return true;
}

SheetRow rowProperties(const pugi::xml_node& rowNode)
{
    SheetRow row;
    const bool customHeight = rowNode.attribute("customHeight").as_bool();
    const bool customFormat = rowNode.attribute("customFormat").as_bool();
    // Height and format are taken only when their flag is set; otherwise "ht" and "s" stay among
    // the other attributes and go back out unchanged.
    if (customHeight) row.height = rowNode.attribute("ht").as_double();
    if (customFormat) row.style = rowNode.attribute("s").as_int();
    row.hidden = rowNode.attribute("hidden").as_bool();
    row.otherAttributes = otherAttributes(rowNode, {"r", "spans", "customHeight", "customFormat", "hidden"});
    // The flags and the taken values are dropped from the kept attributes because the writer
    // writes them again from height and style.
    std::erase_if(row.otherAttributes, [&](const auto& a) {
        return (customHeight && a.first == "ht") || (customFormat && a.first == "s");
    });
    return row;
}

bool readRows(Reading& reading, pugi::xml_node sheetData)
{
    int row = 0;
    for (pugi::xml_node r = sheetData.first_child(); r; r = r.next_sibling()) {
        if (!is(r, "row")) continue;
        // A row without "r" follows the previous one; a repeated number replaces the row read
        // before.
        row = r.attribute("r") ? r.attribute("r").as_int() : row + 1;
        if (row < 1 || row > CellAddress::kMaxRow) return reading.fail(QStringLiteral("строка %1 вне листа").arg(row));
        SheetRow& target = reading.data.rows[row] = rowProperties(r);
        if (!readCells(reading, r, row, target)) return false;
        // The callback runs once per row with the running count, after the row's cells are stored.
        if (reading.cellsRead && !reading.cellsRead(reading.data.cellCount)) return reading.fail(QStringLiteral("чтение прервано"));
    }
    while (sheetData.first_child()) sheetData.remove_child(sheetData.first_child());
    return true;
}

void readColumns(Reading& reading, pugi::xml_node cols)
{
    for (pugi::xml_node col = cols.first_child(); col; col = col.next_sibling()) {
        if (!is(col, "col")) continue;
        SheetColumn column;
        // Width is taken whether or not customWidth is set; the writer adds customWidth wherever a
        // width is present, so that flag is not kept.
        if (col.attribute("width")) column.width = col.attribute("width").as_double();
        if (col.attribute("style")) column.style = col.attribute("style").as_int();
        column.hidden = col.attribute("hidden").as_bool();
        column.otherAttributes = otherAttributes(col, {"min", "max", "width", "customWidth", "style", "hidden"});
        // The span is clamped to the sheet's columns.
        const int first = std::max(1, col.attribute("min").as_int());
        const int last = std::min(CellAddress::kMaxColumn, col.attribute("max").as_int());
        reading.data.columns.assign(first, last, column);
    }
    // The list is removed; the writer rebuilds it from the sheet's spans.
    cols.parent().remove_child(cols);
}

bool readMerges(Reading& reading, pugi::xml_node mergeCells)
{
    for (pugi::xml_node m = mergeCells.first_child(); m; m = m.next_sibling()) {
        if (!is(m, "mergeCell")) continue;
        const std::optional<CellRange> range = CellRange::parse(QString::fromUtf8(m.attribute("ref").value()));
        // One unreadable range fails the whole read.
        if (!range) return reading.fail(QStringLiteral("объединение «%1»").arg(QString::fromUtf8(m.attribute("ref").value())));
        reading.data.merges.push_back(*range);
    }
    // Removed together with its count; the writer recounts.
    mergeCells.parent().remove_child(mergeCells);
    return true;
}

void readMargins(Reading& reading, const pugi::xml_node& margins)
{
    if (!margins) return;
    const auto points = [&margins](const char* name, double fallback) {
        // The file holds inches and the sheet points. A missing attribute falls back to the
        // default in points, divided first so that multiplying by 72 gives the default back.
        return margins.attribute(name).as_double(fallback / 72) * 72;
    };
    const PageMargins defaults;
    reading.data.margins = PageMargins{points("left", defaults.left),     points("right", defaults.right),
                                       points("top", defaults.top),       points("bottom", defaults.bottom),
                                       points("header", defaults.header), points("footer", defaults.footer)};
}

void readSelection(Reading& reading, const pugi::xml_node& sheetView)
{
    // The last selection is the one read; the writer also updates the last one.
    pugi::xml_node last;
    for (pugi::xml_node s = sheetView.first_child(); s; s = s.next_sibling())
        if (is(s, "selection")) last = s;
    const QString sqref = QString::fromUtf8(last.attribute("sqref").value());
    // sqref may list several ranges separated by spaces; only the first is kept, and one that
    // fails to parse leaves no selection.
    if (!sqref.isEmpty()) reading.data.selection = CellRange::parse(sqref.section(u' ', 0, 0));
}

}  // namespace

bool read(pugi::xml_document& part, Worksheet& sheet, const SharedStrings& strings, QString* error, const Limits& limits,
          const CellsRead& cellsRead)
{
    Reading reading{sheet, sheet.dataForLoading(), strings, limits, cellsRead, {}};
    const pugi::xml_node root = part.document_element();
    // The || turns a wrong root into ok == false through fail.
    bool ok = is(root, "worksheet") || reading.fail(QStringLiteral("часть не является листом"));
    ok = ok && readRows(reading, child(root, "sheetData"));
    ok = ok && (!child(root, "mergeCells") || readMerges(reading, child(root, "mergeCells")));
    if (ok && child(root, "cols")) readColumns(reading, child(root, "cols"));
    if (ok) readMargins(reading, child(root, "pageMargins"));
    if (ok) readSelection(reading, child(child(root, "sheetViews"), "sheetView"));
    // The error is written only on failure and only when the caller asked for it.
    if (!ok && error) *error = reading.error;
    return ok;
}

// A cell in a list that may double as it grows; a row or a column span with its entry in
// the sheet's map; a formula shared between its cell and the list; a merged range.
std::vector<XmlPartBudget::Kept> keptElements()
{
    return {{"c", 128, false}, {"row", 192, true}, {"col", 192, true}, {"f", 128, true}, {"mergeCell", 64, false}};
}

}  // namespace WorksheetReader
