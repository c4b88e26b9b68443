#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>
#include <limits>

#include "platform/sheet/SheetXml.h"
#include "platform/sheet/Worksheet.h"
#include "platform/sheet/WorksheetReader.h"
#include "platform/sheet/XmlPartBudget.h"
#include "sheet/SheetFixture.h"
#include "support/RelativeCost.h"
#include "support/ResidentMemory.h"
#include "support/StreamedZip.h"

namespace {

const QByteArray kRelationshipsHead =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
const QByteArray kWorksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";

const QByteArray kFourNumbers = "<row><c><v>1.5</v></c><c><v>2.25</v></c><c><v>3.125</v></c><c><v>4</v></c></row>";
const QByteArray kWorksheetHead = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";

// A sheet part far larger than the test wants to hold: its head, a unit repeated, its tail,
// made while the file is packed.
struct LargeSheet {
    QByteArray head;
    QByteArray unit;
    qint64 repeat = 0;
    QByteArray tail;
};

// `rows` rows, after a row 1 that holds `first` in A1.
LargeSheet rowsOf(const QByteArray& row, qint64 rows, int first = 1)
{
    return {kWorksheetHead + R"(<sheetData><row r="1"><c r="A1"><v>)" + QByteArray::number(first) + "</v></c></row>", row,
            rows, "</sheetData></worksheet>"};
}

// `count` column spans before a sheet of one cell.
LargeSheet columnSpans(const QByteArray& col, qint64 count)
{
    return {kWorksheetHead + "<cols>", col, count, R"(</cols><sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)"};
}

// A workbook of the sheets, the second one active when there are several.
bool writeWorkbook(const QString& path, const std::vector<LargeSheet>& sheets)
{
    QByteArray listed;
    QByteArray related;
    for (int n = 1; n <= int(sheets.size()); ++n) {
        listed += QStringLiteral(R"(<sheet name="Лист%1" sheetId="%1" r:id="rId%1"/>)").arg(n).toUtf8();
        related += QStringLiteral(R"(<Relationship Id="rId%1" Type="%2" Target="worksheets/sheet%1.xml"/>)")
                       .arg(n)
                       .arg(QString::fromLatin1(kWorksheetType))
                       .toUtf8();
    }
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
        entries.push_back({QStringLiteral("xl/worksheets/sheet%1.xml").arg(n), sheet.head, sheet.unit, sheet.repeat, sheet.tail});
    }
    return StreamedZip::write(path, entries);
}

// A workbook of `sheets` worksheets. Sheet n holds n in A1 and below it `rows` rows (of
// four numbers unless another row is given).
bool writeLargeWorkbook(const QString& path, int sheets, qint64 rows, const QByteArray& row = kFourNumbers)
{
    std::vector<LargeSheet> large;
    for (int n = 1; n <= sheets; ++n) large.push_back(rowsOf(row, rows, n));
    return writeWorkbook(path, large);
}

// The attributes of an element, named a0, a1, ... each with a value of one digit.
QByteArray attributes(int count)
{
    QByteArray list;
    for (int i = 0; i < count; ++i) list += " a" + QByteArray::number(i) + "=\"1\"";
    return list;
}

// A row of `cells` numbers from the last column to the first.
QByteArray backwardsRow(int cells)
{
    QByteArray row = "<row>";
    for (int column = cells; column >= 1; --column)
        row += "<c r=\"" + CellRef{1, column}.text().toLatin1() + "\"><v>" + QByteArray::number(column) + "</v></c>";
    return row + "</row>";
}

struct Opening {
    bool opened = false;
    QString error;
    double rise = 0;  // resident memory at the peak over that before, in bytes
};

Opening openMeasured(const QString& file, const WorkbookLimits& limits = {})
{
    Opening opening;
    const double before = ResidentMemory::startPeak();
    opening.opened = Workbook::open(file, &opening.error, limits) != nullptr;
    opening.rise = ResidentMemory::peak() - before;
    return opening;
}

// The least a reader of the workbook does: unpacking its parts, and, for a workbook that is
// read, parsing them as the reader's library parses them.
enum class Floor { Unpacking, UnpackingAndParsing };

// What opening the workbook costs against that floor, measured in the same run.
RelativeCost costOfOpening(const QString& file, Floor floor, const WorkbookLimits& limits = {})
{
    std::function<void(const QByteArray&)> parsed;
    if (floor == Floor::UnpackingAndParsing)
        parsed = [](const QByteArray& part) {
            pugi::xml_document document;
            document.load_buffer(part.constData(), std::size_t(part.size()), SheetXml::kParseOptions);
        };
    return RelativeCost([&] { Workbook::open(file, nullptr, limits); }, [&] { StreamedZip::unpackAll(file, parsed); });
}

// The file is read (no refusal given) or refused for that reason within 200 MB, and at a
// cost of the order of the least a reader of it does: parsing what is read, unpacking what
// is refused.
void expectReadOrRefusedQuickly(const QString& file, const char* refusal, const WorkbookLimits& limits = {})
{
    const Opening opening = openMeasured(file, limits);
    EXPECT_EQ(opening.opened, !refusal) << opening.error.toStdString();
    EXPECT_TRUE(!refusal || opening.error.contains(QString::fromUtf8(refusal))) << opening.error.toStdString();
    EXPECT_LT(opening.rise, 200 << 20) << opening.rise / 1e6 << " MB";
    const RelativeCost cost = costOfOpening(file, refusal ? Floor::Unpacking : Floor::UnpackingAndParsing, limits);
    EXPECT_LT(cost.ratio(), 20) << cost.work() << " s against " << cost.floor() << " s";
}

// The memory the budget of a sheet tallies for the sheet.
qint64 tallied(const LargeSheet& sheet)
{
    const qint64 unbounded = std::numeric_limits<qint64>::max();
    XmlPartBudget budget("c", {unbounded, unbounded}, WorksheetReader::keptElements());
    const QByteArray part = sheet.head + sheet.unit.repeated(sheet.repeat) + sheet.tail;
    budget.take(part.constData(), part.size());
    return budget.memory();
}

double firstCell(const Worksheet* sheet)
{
    return sheet ? sheet->value({1, 1}).toNumber() : -1;
}

class HostileWorkbooks : public SheetFixture {};

// The resident memory a workbook takes at its peak while it is opened and its active
// sheet's first cell read.
double peakOfOpening(const QString& path, double& activeFirst)
{
    const double before = ResidentMemory::startPeak();
    QString error;
    const std::unique_ptr<Workbook> book = Workbook::open(path, &error);
    EXPECT_TRUE(book) << error.toStdString();
    activeFirst = book ? firstCell(book->activeSheet()) : -1;
    return ResidentMemory::peak() - before;
}

// Four large sheets cost what one does when only the active one is used; the others are
// read when asked for, and a save keeps the ones never read as they were.
TEST_F(HostileWorkbooks, OnlyTheActiveSheetIsReadWhenOnlyItIsUsed)
{
    constexpr qint64 kRows = 30000;
    ASSERT_TRUE(writeLargeWorkbook(path(QStringLiteral("one.xlsx")), 1, kRows));
    ASSERT_TRUE(writeLargeWorkbook(path(QStringLiteral("four.xlsx")), 4, kRows));
    double first = 0;
    const double one = peakOfOpening(path(QStringLiteral("one.xlsx")), first);
    EXPECT_EQ(first, 1);
    const double four = peakOfOpening(path(QStringLiteral("four.xlsx")), first);
    EXPECT_EQ(first, 2);
    EXPECT_LT(four, one * 1.5) << "one sheet " << one / 1e6 << " MB, four sheets " << four / 1e6 << " MB";

    QString error;
    std::unique_ptr<Workbook> book = Workbook::open(path(QStringLiteral("four.xlsx")), &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ(firstCell(book->sheet(3)), 4);
    book->activeSheet()->setValue({1, 1}, CellValue::number(20));
    ASSERT_TRUE(book->save(path(QStringLiteral("saved.xlsx")), &error)) << error.toStdString();
    book = Workbook::open(path(QStringLiteral("saved.xlsx")), &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ((std::vector<double>{firstCell(book->sheet(0)), firstCell(book->sheet(1)), firstCell(book->sheet(2)),
                                   firstCell(book->sheet(3))}),
              (std::vector<double>{1, 20, 3, 4}));
    EXPECT_EQ(book->sheet(2)->lastRowWithValue(), kRows + 1);
}

// The parts a workbook reads share one budget: a sheet read when asked for is refused once
// the sheets read before it have taken what is left.
TEST_F(HostileWorkbooks, TheSheetsReadShareTheWorkbooksBudget)
{
    const LargeSheet large = rowsOf(kFourNumbers, 10000);
    ASSERT_TRUE(writeWorkbook(path(QStringLiteral("four.xlsx")), {large, large, large, large}));
    WorkbookLimits limits;
    limits.maxMemory = tallied(large) * 5 / 2;
    QString error;
    const std::unique_ptr<Workbook> book = Workbook::open(path(QStringLiteral("four.xlsx")), &error, limits);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_TRUE(book->sheet(0));
    EXPECT_FALSE(book->sheet(2));
}

// Parts that together state more than may be unpacked are refused from their headers
// before any is unpacked: at a tenth of what unpacking them costs, at most.
TEST_F(HostileWorkbooks, StatedSizesAreCheckedBeforeAnythingIsUnpacked)
{
    ASSERT_TRUE(writeLargeWorkbook(path(QStringLiteral("bomb.xlsx")), 5, 300000));
    WorkbookLimits limits;
    limits.package.maxTotalBytes = 64 << 20;  // five sheets of about 22 MB each
    const double before = ResidentMemory::startPeak();
    QString error;
    EXPECT_FALSE(Workbook::open(path(QStringLiteral("bomb.xlsx")), &error, limits));
    EXPECT_TRUE(error.contains(QStringLiteral("слишком велика"))) << error.toStdString();
    EXPECT_LT(ResidentMemory::peak() - before, 16 << 20);
    const RelativeCost cost = costOfOpening(path(QStringLiteral("bomb.xlsx")), Floor::Unpacking, limits);
    EXPECT_LT(cost.ratio(), 0.1) << cost.work() << " s against " << cost.floor() << " s to unpack it";
}

// Workbooks of a few hundred kilobytes whose sheet unfolds to millions of cells are refused
// while the sheet is unpacked, before any of it is parsed: by the count of its cells or by
// the memory they would take, whichever passes its limit first, at a cost of the order of
// unpacking it.
TEST_F(HostileWorkbooks, MillionsOfCellsAreRefusedWhileTheSheetIsUnpacked)
{
    struct Case {
        const char* name;
        QByteArray row;
        qint64 rows;
        qint64 maxMemory;  // the workbook's, when not the usual one
        const char* reason;
    };
    const Case cases[] = {
        {"empty-cells.xlsx", "<row><c/><c/><c/><c/><c/><c/><c/><c/></row>", 2'000'000, qint64(4) << 30, "слишком много ячеек"},
        {"numbers.xlsx", kFourNumbers, 3'000'000, 0, "памяти"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeLargeWorkbook(file, 1, c.rows, c.row));
        EXPECT_LT(QFileInfo(file).size(), 1 << 20);
        WorkbookLimits limits;
        if (c.maxMemory) limits.maxMemory = c.maxMemory;
        expectReadOrRefusedQuickly(file, c.reason, limits);
    }
}

// A file of a few kilobytes that states a hundred thousand spans over the sheet's whole
// width, and one of half a megabyte whose rows carry a hundred attributes each, are read
// or refused within 200 MB and at a cost of the order of parsing or unpacking them: the
// spans are kept as the ranges they are, the attributes are refused by the memory they would
// take.
TEST_F(HostileWorkbooks, ColumnSpansAndAttributeHeavyRowsAreReadOrRefusedQuickly)
{
    struct Case {
        const char* name;
        LargeSheet sheet;
        qint64 maxFileBytes;
        const char* refusal;  // null when the workbook is read
    };
    const Case cases[] = {
        {"spans.xlsx", columnSpans(R"(<col min="1" max="16384" width="12.5" customWidth="1"/>)", 100'000), 32 << 10, nullptr},
        {"spans-attributes.xlsx", columnSpans("<col min=\"1\" max=\"16384\"" + attributes(5) + "/>", 100'000), 32 << 10, nullptr},
        {"many-attributes.xlsx", columnSpans("<col min=\"1\" max=\"16384\"" + attributes(50) + "/>", 100'000), 256 << 10, "памяти"},
        {"attribute-rows.xlsx", rowsOf("<row" + attributes(100) + "/>", 150'000), 1 << 20, "памяти"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeWorkbook(file, {c.sheet}));
        EXPECT_LT(QFileInfo(file).size(), c.maxFileBytes);
        expectReadOrRefusedQuickly(file, c.refusal);
    }
}

// What opening a sheet takes stays below what its budget tallies, whatever the sheet is
// made of, and reading it costs of the order of unpacking and parsing its parts.
TEST_F(HostileWorkbooks, TheBudgetErrsHighForEveryKindOfContent)
{
    struct Case {
        const char* name;
        LargeSheet sheet;
    };
    const Case cases[] = {
        {"numbers", rowsOf(kFourNumbers, 50'000)},
        {"empty rows", rowsOf("<row/>", 250'000)},
        {"row attributes", rowsOf("<row" + attributes(10) + "/>", 25'000)},
        {"inline texts", rowsOf(R"(<row><c t="inlineStr"><is><t>abcdefgh</t></is></c><c t="inlineStr"><is><r><t>a</t></r><r><t>b</t></r></is></c></row>)", 50'000)},
        {"formulas", rowsOf(R"(<row><c><f t="shared" ref="A1:A9" si="0" ca="1">A1+1</f><v>2</v></c></row>)", 50'000)},
        {"dates", rowsOf(R"(<row><c t="d"><v>2021-03-04T05:06:07</v></c><c t="d"><v>2021-03-04</v></c></row>)", 50'000)},
        {"cells backwards", rowsOf(R"(<row><c r="D1"><v>4</v></c><c r="C1"><v>3</v></c><c r="B1"/><c r="A1"/></row>)", 50'000)},
        {"long rows backwards", rowsOf(backwardsRow(CellAddress::kMaxColumn), 10)},
        {"column spans", columnSpans("<col min=\"3\" max=\"9\"" + attributes(10) + "/><col min=\"5\" max=\"5\" width=\"3\"/>", 25'000)},
        {"merges", {kWorksheetHead + "<sheetData/><mergeCells>", R"(<mergeCell ref="A1:B2"/>)", 150'000, "</mergeCells></worksheet>"}},
    };
    WorkbookLimits wide;
    wide.maxMemory = std::numeric_limits<qint64>::max();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("budget.xlsx"));
        ASSERT_TRUE(writeWorkbook(file, {c.sheet}));
        const qint64 tally = tallied(c.sheet);
        const Opening opening = openMeasured(file, wide);
        EXPECT_TRUE(opening.opened) << opening.error.toStdString();
        EXPECT_LT(opening.rise, tally) << opening.rise / 1e6 << " MB of " << tally / 1e6;
        const RelativeCost cost = costOfOpening(file, Floor::UnpackingAndParsing, wide);
        EXPECT_LT(cost.ratio(), 60) << cost.work() << " s against " << cost.floor() << " s to unpack and parse it";
    }
}

// Elements nested far deeper than a sheet's are refused with a message, not walked.
TEST_F(HostileWorkbooks, DeeplyNestedElementsAreRefusedWithAMessage)
{
    const QByteArray nested = QByteArray("<x>").repeated(300000) + QByteArray("</x>").repeated(300000);
    const QString file = handMadeWorkbook(QStringLiteral("nested.xlsx"), R"(<row r="1"><c r="A1"><v>1</v>)" + nested + "</c></row>");
    QString error;
    EXPECT_FALSE(Workbook::open(file, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("вложена глубже"))) << error.toStdString();
}

}  // namespace
