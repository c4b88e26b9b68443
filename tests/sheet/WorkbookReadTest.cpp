/*
 * Opens workbooks saved by LibreOffice or assembled by hand and checks what the reader makes of
 * them: sheet names and order, the active tab, shared and inline texts with their escapes,
 * booleans, numbers shown in a locale, ISO dates, cells far out or out of order, and files refused
 * for being no workbook, for a cell beyond the sheet or for passing a limit. The text helper shows
 * a cell through cellText and turns a value that cannot be shown into a marker, so an error cell
 * compares as unreadable. The last test checks that a document type declaration pulls no file's
 * content into a shared text.
 */
#include <QFile>

#include "platform/sheet/CellText.h"
#include "platform/sheet/Worksheet.h"
#include "platform/sheet/XlsxPackage.h"
#include "sheet/SheetFixture.h"

namespace {

class WorkbookRead : public SheetFixture {
protected:
    static QString text(const Worksheet& sheet, const char* cell, const QLocale& locale = QLocale::c())
    {
        // The address must parse: a bad literal would dereference an empty optional.
        return cellText(sheet, *CellRef::parse(QString::fromLatin1(cell)), locale).value_or(QStringLiteral("<unreadable>"));
    }
};

TEST_F(WorkbookRead, ReadsWhatLibreOfficeWrote)
{
    const auto book = open(libreOfficeWorkbook(QStringLiteral("two_sheets.fods")));
    ASSERT_TRUE(book);
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_EQ(book->sheetName(0), QStringLiteral("Участки"));
    EXPECT_EQ(book->sheetName(1), QStringLiteral("Владельцы"));
    const Worksheet& parcels = *book->sheet(0);
    EXPECT_EQ(text(parcels, "A1"), QStringLiteral("номер пп"));
    EXPECT_EQ(text(parcels, "B2"), QStringLiteral("0012"));  // a shared text that looks like a number
    EXPECT_EQ(text(parcels, "B3"), QStringLiteral("номер уч"));
    EXPECT_EQ(text(parcels, "A2"), QStringLiteral("1"));
    // The same stored number shows with a dot in the C locale and with a comma in the Russian one.
    EXPECT_EQ(text(parcels, "C2"), QStringLiteral("12.5"));
    EXPECT_EQ(text(parcels, "C2", QLocale(QLocale::Russian)), QStringLiteral("12,5"));
    EXPECT_EQ(text(parcels, "C3"), QStringLiteral("0.0001"));
    EXPECT_EQ(text(parcels, "D3"), QStringLiteral("1234567890123"));
    EXPECT_EQ(text(parcels, "D2"), QStringLiteral("15.03.2023"));
    EXPECT_EQ(parcels.value(*CellRef::parse(u"E2")), CellValue::error(QStringLiteral("#DIV/0!")));
    // An error value has no text to show, so the helper's marker comes back.
    EXPECT_EQ(text(parcels, "E2"), QStringLiteral("<unreadable>"));
    // A cell never written gives an empty text, not the marker.
    EXPECT_EQ(text(parcels, "Z99"), QString());
    EXPECT_EQ(parcels.lastRowWithValue(), 3);
    EXPECT_EQ(text(*book->sheet(1), "A2"), QStringLiteral("Іваненко Петро Семенович"));
}

TEST_F(WorkbookRead, TheActiveSheetIsTheWorkbookViewsTab)
{
    const QString path = libreOfficeWorkbook(QStringLiteral("two_sheets.fods"));
    EXPECT_EQ(open(path)->activeSheet()->name(), QStringLiteral("Участки"));

    // As a spreadsheet program saves it with the second sheet in front.
    QString error;
    std::optional<XlsxPackage> package = XlsxPackage::read(path, &error);
    ASSERT_TRUE(package);
    QByteArray workbook = package->part(QStringLiteral("xl/workbook.xml"));
    // The replace changes nothing unless the part holds activeTab="0" exactly as written.
    workbook.replace("activeTab=\"0\"", "activeTab=\"1\"");
    package->setPart(QStringLiteral("xl/workbook.xml"), workbook);
    ASSERT_TRUE(package->write(path, &error));
    const auto book = open(path);
    EXPECT_EQ(book->activeIndex(), 1);
    EXPECT_EQ(book->activeSheet()->name(), QStringLiteral("Владельцы"));
}

TEST_F(WorkbookRead, InlineTextsCellsWithoutAddressesAndEscapes)
{
    // No cell here has an r attribute, so each takes the column after the one before, A2 to E2,
    // and the row without r becomes row 3; B2 joins its two runs with the preserved space, and C2
    // is shared text 0, a single space.
    const QByteArray rows =
        R"(<row r="2"><c t="inlineStr"><is><t>первая</t></is></c><c t="inlineStr"><is><r><t>раз</t></r><r><t xml:space="preserve"> два</t></r></is></c>)"
        R"(<c t="s"><v>0</v></c><c t="b"><v>1</v></c><c><v>7</v></c></row>)"
        R"(<row><c t="inlineStr"><is><t>строка_x000D_конец _x005F_x0041_</t></is></c><c t="str"><f>A2</f><v>первая</v></c></row>)";
    const auto book = open(handMadeWorkbook(QStringLiteral("hand.xlsx"), rows, R"(<si><t xml:space="preserve"> </t></si>)"));
    ASSERT_TRUE(book);
    const Worksheet& sheet = *book->sheet(0);
    EXPECT_EQ(text(sheet, "A2"), QStringLiteral("первая"));
    EXPECT_EQ(text(sheet, "B2"), QStringLiteral("раз два"));
    EXPECT_EQ(text(sheet, "C2"), QStringLiteral(" "));
    EXPECT_EQ(text(sheet, "D2"), QStringLiteral("True"));
    EXPECT_EQ(text(sheet, "E2"), QStringLiteral("7"));
    // _x000D_ becomes a carriage return, while _x005F_ stands for the underscore itself, so
    // _x005F_x0041_ leaves the literal _x0041_.
    EXPECT_EQ(text(sheet, "A3"), QStringLiteral("строка\rконец _x0041_"));
    // A formula cell of type str gives its stored value, not its formula.
    EXPECT_EQ(text(sheet, "B3"), QStringLiteral("первая"));
}

TEST_F(WorkbookRead, CellsAreSparseWhateverTheSheetDeclares)
{
    // The only cell sits at the last row and column; a count of one stored cell shows nothing is
    // stored for the space before it.
    const auto book = open(handMadeWorkbook(QStringLiteral("far.xlsx"), R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)"));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->sheet(0)->data().cellCount, 1);
    EXPECT_EQ(book->sheet(0)->lastRowWithValue(), 1048576);
}

// Dates stored as ISO texts become the serials other cells hold, with the date and time as
// written, an offset from UTC or none; a text that is no date stays a text.
TEST_F(WorkbookRead, IsoDatesBecomeSerials)
{
    const auto book = open(handMadeWorkbook(QStringLiteral("dates.xlsx"),
                                            R"(<row r="1"><c r="A1" t="d"><v>2021-03-04</v></c><c r="B1" t="d"><v>2021-03-04T06:00:00</v></c>)"
                                            R"(<c r="C1" t="d"><v>2021-03-04T18:00:00+02:00</v></c><c r="D1" t="d"><v>2021-03-04T18:00:00Z</v></c>)"
                                            R"(<c r="E1" t="d"><v>2021-03-28T03:30:00</v></c><c r="F1" t="d"><v>вчора</v></c></row>)"));
    ASSERT_TRUE(book);
    const Worksheet& sheet = *book->sheet(0);
    // Serial 44259 is the date; the time adds a fraction of a day, so 06:00 adds 0.25.
    EXPECT_EQ(sheet.value({1, 1}), CellValue::number(44259));
    EXPECT_EQ(sheet.value({1, 2}), CellValue::number(44259.25));
    // C1 carries +02:00 and D1 carries Z, yet both give 18:00, that is 0.75, so the offset is not
    // applied.
    EXPECT_EQ(sheet.value({1, 3}), CellValue::number(44259.75));
    EXPECT_EQ(sheet.value({1, 4}), CellValue::number(44259.75));
    // March 28 is 24 days after March 4, and 03:30 adds 3.5/24.
    EXPECT_NEAR(sheet.value({1, 5}).toNumber(), 44283 + 3.5 / 24, 1e-9);
    EXPECT_EQ(sheet.value({1, 6}), CellValue::text(QStringLiteral("вчора")));
}

// Cells out of column order are put in order; of two in one column the later one stays.
TEST_F(WorkbookRead, CellsOutOfOrderArePutInOrder)
{
    const auto book = open(handMadeWorkbook(QStringLiteral("order.xlsx"), R"(<row r="1"><c r="C1"><v>3</v></c><c r="A1"><v>1</v></c>)"
                                                                            R"(<c r="C1"><v>30</v></c><c r="B1"><v>2</v></c></row>)"));
    ASSERT_TRUE(book);
    const SheetData& data = book->sheet(0)->data();
    std::vector<std::pair<int, double>> cells;
    // data.rows is looked up by row number 1; at throws if the row is missing.
    for (const SheetCell& cell : data.rows.at(1).cells) cells.emplace_back(cell.column, cell.value.toNumber());
    // C1 appears twice and the later 30 is kept; the cells come out by column, and the count is
    // three, not four.
    EXPECT_EQ(cells, (std::vector<std::pair<int, double>>{{1, 1}, {2, 2}, {3, 30}}));
    EXPECT_EQ(data.cellCount, 3);
}

TEST_F(WorkbookRead, RefusesWhatIsNoWorkbookOrPassesTheLimits)
{
    QFile text(path(QStringLiteral("text.xlsx")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("номер пп;номер уч\n");
    text.close();
    QString error;
    // A plain text file named .xlsx is refused, and the message names the file.
    EXPECT_FALSE(Workbook::open(text.fileName(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("text.xlsx")));

    const QString outside = handMadeWorkbook(QStringLiteral("outside.xlsx"), R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)");
    EXPECT_FALSE(Workbook::open(outside, &error));
    // A cell past column XFD refuses the whole workbook, with the address in the message.
    EXPECT_TRUE(error.contains(QStringLiteral("XFE1"))) << error.toStdString();

    const QString many = handMadeWorkbook(QStringLiteral("many.xlsx"), R"(<row r="1"><c r="A1"/><c r="B1"/><c r="C1"/></row>)");
    WorkbookLimits limits;
    // Three empty cells still count against a limit of two.
    limits.sheet.maxCells = 2;
    EXPECT_FALSE(Workbook::open(many, &error, limits));
    // The limits are reset so only the 100-byte part limit applies to the second try; only that
    // refusal's message is checked.
    limits = WorkbookLimits{};
    limits.package.maxPartBytes = 100;
    EXPECT_FALSE(Workbook::open(many, &error, limits));
    EXPECT_TRUE(error.contains(QStringLiteral("слишком велика"))) << error.toStdString();
}

TEST_F(WorkbookRead, NoEntityOfADocumentTypeIsExpanded)
{
    const QByteArray strings = R"(<si><t>&secret;</t></si>)";
    QString error;
    // The fixture writes a valid package first; its shared-strings part is then replaced with one
    // whose document type declares an external entity naming a system file.
    XlsxPackage package = *XlsxPackage::read(handMadeWorkbook(QStringLiteral("dtd.xlsx"), R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)", strings), &error);
    package.setPart(QStringLiteral("xl/sharedStrings.xml"),
                    R"(<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY secret SYSTEM "file:///etc/passwd">]>)"
                    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" + strings + "</sst>");
    ASSERT_TRUE(package.write(path(QStringLiteral("dtd.xlsx")), &error));
    const auto book = Workbook::open(path(QStringLiteral("dtd.xlsx")), &error);
    if (!book) return;  // refusing the part is as safe as reading it unexpanded
    const QString value = book->sheet(0)->value({1, 1}).toText();
    // Looks for text that would come only from that file; a literal or empty value passes.
    EXPECT_FALSE(value.contains(QStringLiteral("root:"))) << value.toStdString();
}

}  // namespace
