/*
 * Tests that a saved workbook is a package LibreOffice reads back with the intended values. The
 * cases are a new book, an edit that leaves the other sheet and parts byte for byte, a shared
 * formula that loses its first cell, a save into a missing folder, and the sheet-name rules. Each
 * test builds or opens a book through the SheetFixture helpers and saves it into the fixture's
 * folder. It then checks the result as LibreOffice's CSV, by raw package parts, or by reopening
 * it.
 */
#include <QDir>

#include "platform/sheet/CellText.h"
#include "platform/sheet/Worksheet.h"
#include "platform/sheet/XlsxPackage.h"
#include "sheet/SheetFixture.h"
#include "support/LibreOffice.h"

namespace {

// Only well-formed literal addresses belong here, because the parse result is dereferenced without
// a check.
CellRef at(const char16_t* address)
{
    return *CellRef::parse(address);
}

class WorkbookWrite : public SheetFixture {};

TEST_F(WorkbookWrite, LibreOfficeReadsTheValuesOfANewWorkbook)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    Worksheet& sheet = *book->activeSheet();
    sheet.setValue(at(u"A1"), CellValue::text(QStringLiteral("номер пп")));
    sheet.setValue(at(u"B1"), CellValue::text(QStringLiteral("адрес, \"кв.\" 5")));
    sheet.setValue(at(u"A2"), CellValue::number(1));
    sheet.setValue(at(u"B2"), CellValue::number(0.1));
    sheet.setValue(at(u"C2"), CellValue::number(-1234567.125));
    sheet.setValue(at(u"D2"), CellValue::boolean(true));
    sheet.setValue(at(u"A3"), CellValue::text(QStringLiteral("номер пп")));  // shared with A1
    // A literal that only looks like an escape must stay as these seven characters, both in
    // LibreOffice's CSV and on reopening at the end of the test.
    sheet.setValue(at(u"C3"), CellValue::text(QStringLiteral("_x0041_")));
    QString error;
    ASSERT_TRUE(book->save(path(QStringLiteral("new.xlsx")), &error)) << error.toStdString();

    const QMap<QString, QString> csv = LibreOffice::sheetsAsCsv(path(QStringLiteral("new.xlsx")));
    // Each CSV row is padded to column D, so row 1 ends with two empty cells. The embedded quotes
    // in B1 come back doubled inside a quoted field.
    EXPECT_EQ(csv.value(QStringLiteral("Лист1")).toStdString(),
              "номер пп,\"адрес, \"\"кв.\"\" 5\",,\n1,0.1,-1234567.125,TRUE\nномер пп,,_x0041_,");
    const auto again = open(path(QStringLiteral("new.xlsx")));
    EXPECT_EQ(again->sheet(0)->value(at(u"C3")).toText(), QStringLiteral("_x0041_"));
    EXPECT_EQ(again->sheet(0)->value(at(u"B2")).toNumber(), 0.1);
}

TEST_F(WorkbookWrite, AnEditKeepsTheOtherSheetAndEveryOtherPart)
{
    const QString original = libreOfficeWorkbook(QStringLiteral("two_sheets.fods"));
    const auto book = open(original);
    Worksheet& parcels = *book->sheet(0);
    // This is stored as text, so the CSV shows "0034" with its leading zeros rather than 34.
    parcels.setValue(at(u"B2"), CellValue::text(QStringLiteral("0034")));
    parcels.setValue(at(u"A4"), CellValue::number(3));
    QString error;
    const QString edited = path(QStringLiteral("edited.xlsx"));
    ASSERT_TRUE(book->save(edited, &error)) << error.toStdString();

    // These parts must match the original byte for byte, sheet2 being the sheet that was not
    // edited.
    for (const char* part : {"xl/worksheets/sheet2.xml", "docProps/app.xml", "docProps/core.xml", "xl/styles.xml"})
        EXPECT_EQ(partOf(edited, QString::fromLatin1(part)), partOf(original, QString::fromLatin1(part))) << part;
    const QMap<QString, QString> before = LibreOffice::sheetsAsCsv(original);
    const QMap<QString, QString> after = LibreOffice::sheetsAsCsv(edited);
    EXPECT_EQ(after.value(QStringLiteral("Владельцы")), before.value(QStringLiteral("Владельцы")));
    EXPECT_EQ(after.value(QStringLiteral("Участки")).toStdString(),
              "номер пп,номер уч,площадь,дата,ошибка\n"
              "1,0034,12.5,03/15/2023,#DIV/0!\n"
              "2,номер уч,0.0001,1234567890123,\n"
              "3,,,,");
    const auto again = open(edited);
    // LibreOffice's CSV shows 03/15/2023, while the cell text follows the kept date style, day
    // first.
    EXPECT_EQ(cellText(*again->sheet(0), at(u"D2")), QStringLiteral("15.03.2023"));  // the date format stays
}

TEST_F(WorkbookWrite, ASharedFormulaWithoutItsFirstCellKeepsOnlyValues)
{
    // A1 holds the master of shared formula 0 over A1:A2, and A2 refers to it only by si="0".
    const QByteArray rows = R"(<row r="1"><c r="A1"><f t="shared" ref="A1:A2" si="0">B1*2</f><v>2</v></c><c r="B1"><v>1</v></c></row>)"
                            R"(<row r="2"><c r="A2"><f t="shared" si="0"/><v>4</v></c><c r="B2"><v>2</v></c></row>)";
    const auto book = open(handMadeWorkbook(QStringLiteral("shared.xlsx"), rows));
    // Overwriting the master leaves A2's formula without a source. The save must drop every <f>
    // and keep A2's cached 4, giving "7,1\n4,2".
    book->sheet(0)->setValue(at(u"A1"), CellValue::number(7));
    QString error;
    ASSERT_TRUE(book->save(path(QStringLiteral("shared.xlsx")), &error));
    const QByteArray sheet = partOf(path(QStringLiteral("shared.xlsx")), QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_FALSE(sheet.contains("<f")) << sheet.constData();
    EXPECT_EQ(LibreOffice::sheetsAsCsv(path(QStringLiteral("shared.xlsx"))).value(QStringLiteral("Лист1")).toStdString(), "7,1\n4,2");
}

TEST_F(WorkbookWrite, AFailedSaveLeavesNothingHalfWritten)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    QString error;
    // The intermediate folders do not exist, so the save fails and must leave no file behind in
    // the folder.
    EXPECT_FALSE(book->save(QDir(folder.path()).filePath(QStringLiteral("нет/такой/папки.xlsx")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(WorkbookWrite, SheetNamesFollowTheRules)
{
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    EXPECT_TRUE(book->addSheet(QStringLiteral("Каталог")));
    // Names clash regardless of case, so this duplicates "Каталог". A slash and a 32-character
    // name are refused too.
    EXPECT_FALSE(book->addSheet(QStringLiteral("каталог")));
    EXPECT_FALSE(book->addSheet(QStringLiteral("a/b")));
    EXPECT_FALSE(book->addSheet(QString(32, u'x')));
    EXPECT_EQ(book->sheetCount(), 2);
    QString error;
    ASSERT_TRUE(book->save(path(QStringLiteral("names.xlsx")), &error));
    // QMap keys come back sorted, not in sheet order, so "Каталог" precedes "Лист1".
    EXPECT_EQ(LibreOffice::sheetsAsCsv(path(QStringLiteral("names.xlsx"))).keys(), QStringList({QStringLiteral("Каталог"), QStringLiteral("Лист1")}));
}

}  // namespace
