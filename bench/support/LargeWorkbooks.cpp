/*
 * A large worksheet is described as a head, a unit repeated a count of times, and a tail. write
 * packs such sheets into a minimal .xlsx: content types, package relationships, a workbook listing
 * each sheet, its relationships, then one part per sheet. The hostile sets pair sheets with the
 * WorkbookLimits they are opened with, the expected refusal words, and a bound on the packed
 * file's size.
 */
#include "support/LargeWorkbooks.h"

#include <limits>

#include "platform/sheet/CellAddress.h"
#include "support/StreamedZip.h"

namespace LargeWorkbooks {

namespace {

const QByteArray kRelationshipsHead =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
const QByteArray kWorksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";

}  // namespace

const QByteArray kFourNumbers = "<row><c><v>1.5</v></c><c><v>2.25</v></c><c><v>3.125</v></c><c><v>4</v></c></row>";
const QByteArray kWorksheetHead = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";

LargeSheet rowsOf(const QByteArray& row, qint64 rows, int first)
{
    // Row 1 holds `first` in A1, so the sheets of writeRows can be told apart by their first cell.
    // The repeated rows carry no r attribute.
    return {kWorksheetHead + R"(<sheetData><row r="1"><c r="A1"><v>)" + QByteArray::number(first) + "</v></c></row>", row,
            rows, "</sheetData></worksheet>"};
}

LargeSheet columnSpans(const QByteArray& col, qint64 count)
{
    // The sheet itself holds one cell, so nearly all of its bytes are the repeated column spans
    // inside <cols>.
    return {kWorksheetHead + "<cols>", col, count, R"(</cols><sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)"};
}

bool write(const QString& path, const std::vector<LargeSheet>& sheets)
{
    QByteArray listed;
    QByteArray related;
    // Sheet n is listed with name Лист<n>, sheetId n and rId<n>, and that relationship targets
    // worksheets/sheet<n>.xml, so name, id and part always agree by number.
    for (int n = 1; n <= int(sheets.size()); ++n) {
        listed += QStringLiteral(R"(<sheet name="Лист%1" sheetId="%1" r:id="rId%1"/>)").arg(n).toUtf8();
        related += QStringLiteral(R"(<Relationship Id="rId%1" Type="%2" Target="worksheets/sheet%1.xml"/>)")
                       .arg(n)
                       .arg(QString::fromLatin1(kWorksheetType))
                       .toUtf8();
    }
    // With more than one sheet, activeTab 1 (zero-based) makes the second sheet active.
    std::vector<StreamedZip::Entry> entries{
        {QStringLiteral("[Content_Types].xml"),
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)", {}, 0, {}},
        {QStringLiteral("_rels/.rels"),
         kRelationshipsHead + R"(<Relationship Id="rId1" )"
                              R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
                              R"(Target="xl/workbook.xml"/></Relationships>)",
         {}, 0, {}},
        {QStringLiteral("xl/workbook.xml"),
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
             QByteArray(sheets.size() > 1 ? R"(<bookViews><workbookView activeTab="1"/></bookViews>)" : "") + "<sheets>" + listed +
             "</sheets></workbook>",
         {}, 0, {}},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), kRelationshipsHead + related + "</Relationships>", {}, 0, {}},
    };
    for (int n = 1; n <= int(sheets.size()); ++n) {
        const LargeSheet& sheet = sheets[std::size_t(n - 1)];
        // The repeat count is passed through unchanged, and StreamedZip unfolds it; for example,
        // rowsOf(kFourNumbers, 300'000) states 300000 copies of the row.
        entries.push_back({QStringLiteral("xl/worksheets/sheet%1.xml").arg(n), sheet.head, sheet.unit, sheet.repeat, sheet.tail});
    }
    return StreamedZip::write(path, entries);
}

bool writeRows(const QString& path, int sheets, qint64 rows, const QByteArray& row)
{
    std::vector<LargeSheet> large;
    for (int n = 1; n <= sheets; ++n) large.push_back(rowsOf(row, rows, n));
    return write(path, large);
}

QByteArray attributes(int count)
{
    QByteArray list;
    // attributes(2) gives ` a0="1" a1="1"`, with a leading space so it can follow a tag name
    // directly.
    for (int i = 0; i < count; ++i) list += " a" + QByteArray::number(i) + "=\"1\"";
    return list;
}

QByteArray backwardsRow(int cells)
{
    QByteArray row = "<row>";
    // Columns run from `cells` down to 1 in row 1, each cell holding its own column number.
    for (int column = cells; column >= 1; --column)
        row += "<c r=\"" + CellRef{1, column}.text().toLatin1() + "\"><v>" + QByteArray::number(column) + "</v></c>";
    return row + "</row>";
}

Hostile statedBeyondTheLimit()
{
    Hostile bomb{"bomb.xlsx", {}, {}};
    // kFourNumbers is 80 bytes, so each sheet states 24000000 bytes and the five state 120000000.
    // That is beyond the 67108864 allowed by 64 << 20.
    for (int n = 1; n <= 5; ++n) bomb.sheets.push_back(rowsOf(kFourNumbers, 300'000, n));
    bomb.limits.package.maxTotalBytes = 64 << 20;
    bomb.refusal = "слишком велика";
    return bomb;
}

std::vector<Hostile> millionsOfCells()
{
    // 2000000 rows of eight empty cells state 16 million cells. The memory cap is raised to 4 <<
    // 30, so the count of cells is what refuses this one. numbers.xlsx keeps the default limits.
    // Each must pack into at most 1 << 20 bytes.
    Hostile emptyCells{"empty-cells.xlsx", {rowsOf("<row><c/><c/><c/><c/><c/><c/><c/><c/></row>", 2'000'000)}, {},
                       "слишком много ячеек", 1 << 20};
    emptyCells.limits.maxMemory = qint64(4) << 30;
    return {emptyCells, {"numbers.xlsx", {rowsOf(kFourNumbers, 3'000'000)}, {}, "памяти", 1 << 20}};
}

std::vector<Hostile> spansAndAttributes()
{
    // Each span covers columns 1 to 16384, repeated 100000 times. The first two have a null
    // refusal and must be read.
    return {
        {"spans.xlsx", {columnSpans(R"(<col min="1" max="16384" width="12.5" customWidth="1"/>)", 100'000)}, {}, nullptr, 32 << 10},
        {"spans-attributes.xlsx", {columnSpans("<col min=\"1\" max=\"16384\"" + attributes(5) + "/>", 100'000)}, {}, nullptr, 32 << 10},
        {"many-attributes.xlsx", {columnSpans("<col min=\"1\" max=\"16384\"" + attributes(50) + "/>", 100'000)}, {}, "памяти", 256 << 10},
        {"attribute-rows.xlsx", {rowsOf("<row" + attributes(100) + "/>", 150'000)}, {}, "памяти", 1 << 20},
    };
}

std::vector<Hostile> everyKindOfContent()
{
    WorkbookLimits wide;
    // Each sheet here gets these limits with no memory bound and a null refusal, so it must be
    // read in full.
    wide.maxMemory = std::numeric_limits<qint64>::max();
    const auto sheet = [&](const char* name, const LargeSheet& large) { return Hostile{name, {large}, wide}; };
    return {
        sheet("numbers", rowsOf(kFourNumbers, 50'000)),
        sheet("empty rows", rowsOf("<row/>", 250'000)),
        sheet("row attributes", rowsOf("<row" + attributes(10) + "/>", 25'000)),
        sheet("inline texts", rowsOf(R"(<row><c t="inlineStr"><is><t>abcdefgh</t></is></c><c t="inlineStr"><is><r><t>a</t></r><r><t>b</t></r></is></c></row>)", 50'000)),
        sheet("formulas", rowsOf(R"(<row><c><f t="shared" ref="A1:A9" si="0" ca="1">A1+1</f><v>2</v></c></row>)", 50'000)),
        sheet("dates", rowsOf(R"(<row><c t="d"><v>2021-03-04T05:06:07</v></c><c t="d"><v>2021-03-04</v></c></row>)", 50'000)),
        sheet("cells backwards", rowsOf(R"(<row><c r="D1"><v>4</v></c><c r="C1"><v>3</v></c><c r="B1"/><c r="A1"/></row>)", 50'000)),
        sheet("long rows backwards", rowsOf(backwardsRow(CellAddress::kMaxColumn), 10)),
        sheet("column spans", columnSpans("<col min=\"3\" max=\"9\"" + attributes(10) + "/><col min=\"5\" max=\"5\" width=\"3\"/>", 25'000)),
        sheet("merges", {kWorksheetHead + "<sheetData/><mergeCells>", R"(<mergeCell ref="A1:B2"/>)", 150'000, "</mergeCells></worksheet>"}),
    };
}

}  // namespace LargeWorkbooks
