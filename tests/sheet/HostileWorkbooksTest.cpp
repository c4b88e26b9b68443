#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/sheet/Worksheet.h"
#include "sheet/SheetFixture.h"
#include "support/BenchTiming.h"
#include "support/ResidentMemory.h"
#include "support/StreamedZip.h"

namespace {

const QByteArray kRelationshipsHead =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
const QByteArray kWorksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";

const QByteArray kFourNumbers = "<row><c><v>1.5</v></c><c><v>2.25</v></c><c><v>3.125</v></c><c><v>4</v></c></row>";

// A workbook of `sheets` worksheets, the second one active when there are several. Sheet n
// holds n in A1 and below it `rows` rows (of four numbers unless another row is given), made
// as the file is packed.
bool writeLargeWorkbook(const QString& path, int sheets, qint64 rows, const QByteArray& row = kFourNumbers)
{
    QByteArray listed;
    QByteArray related;
    for (int n = 1; n <= sheets; ++n) {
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
             QByteArray(sheets > 1 ? R"(<bookViews><workbookView activeTab="1"/></bookViews>)" : "") + "<sheets>" + listed +
             "</sheets></workbook>",
         {}, 0, {}},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), kRelationshipsHead + related + "</Relationships>", {}, 0, {}},
    };
    for (int n = 1; n <= sheets; ++n)
        entries.push_back({QStringLiteral("xl/worksheets/sheet%1.xml").arg(n),
                           R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
                           R"(<row r="1"><c r="A1"><v>)" +
                               QByteArray::number(n) + "</v></c></row>",
                           row, rows, "</sheetData></worksheet>"});
    return StreamedZip::write(path, entries);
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
    constexpr qint64 kRows = 100000;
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

// Parts that together state more than may be unpacked are refused from their headers
// before any is unpacked.
TEST_F(HostileWorkbooks, StatedSizesAreCheckedBeforeAnythingIsUnpacked)
{
    ASSERT_TRUE(writeLargeWorkbook(path(QStringLiteral("bomb.xlsx")), 5, 300000));
    WorkbookLimits limits;
    limits.package.maxTotalBytes = 64 << 20;  // five sheets of about 22 MB each
    const double before = ResidentMemory::startPeak();
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_FALSE(Workbook::open(path(QStringLiteral("bomb.xlsx")), &error, limits));
    EXPECT_TRUE(error.contains(QStringLiteral("слишком велика"))) << error.toStdString();
    EXPECT_LT(ResidentMemory::peak() - before, 16 << 20);
    EXPECT_LT(clock.elapsed(), 1000);
}

// Workbooks of a few hundred kilobytes whose sheet unfolds to millions of cells are refused
// while the sheet is unpacked, before any of it is parsed: by the count of its cells or by
// the memory they would take, whichever passes its limit first. The time is the processor
// time the opening took, so the other programs of a busy machine do not count in it.
TEST_F(HostileWorkbooks, MillionsOfCellsAreRefusedWhileTheSheetIsUnpacked)
{
    struct Case {
        const char* name;
        QByteArray row;
        qint64 rows;
        const char* reason;
    };
    const Case cases[] = {
        {"empty-cells.xlsx", "<row><c/><c/><c/><c/><c/><c/><c/><c/></row>", 2'000'000, "слишком много ячеек"},
        {"numbers.xlsx", kFourNumbers, 3'000'000, "памяти"},
    };
    for (const Case& c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeLargeWorkbook(file, 1, c.rows, c.row));
        EXPECT_LT(QFileInfo(file).size(), 1 << 20) << c.name;
        const double before = ResidentMemory::startPeak();
        const double start = BenchTiming::cpuSeconds();
        QString error;
        EXPECT_FALSE(Workbook::open(file, &error)) << c.name;
        const double seconds = BenchTiming::cpuSeconds() - start;
        const double rise = ResidentMemory::peak() - before;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.name << ": " << error.toStdString();
        EXPECT_LT(seconds, 2.0) << c.name;
        EXPECT_LT(rise, 200 << 20) << c.name << ": " << rise / 1e6 << " MB";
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
