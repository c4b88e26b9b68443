#include <QFileInfo>
#include <gtest/gtest.h>
#include <limits>

#include "platform/sheet/Worksheet.h"
#include "platform/sheet/WorksheetReader.h"
#include "platform/sheet/XmlPartBudget.h"
#include "sheet/SheetFixture.h"
#include "support/LargeWorkbooks.h"
#include "support/ResidentMemory.h"

namespace {

using namespace LargeWorkbooks;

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

// The hostile workbook, written to file: small as the file it stands for, and read (no refusal
// given) or refused for its reason within 200 MB. What that costs is measured by
// bench_hostile_workbooks, against the least a reader of it does.
void expectReadOrRefused(const QString& file, const Hostile& hostile)
{
    ASSERT_TRUE(write(file, hostile.sheets));
    if (hostile.mostFileBytes > 0) {
        EXPECT_LT(QFileInfo(file).size(), hostile.mostFileBytes);
    }
    const Opening opening = openMeasured(file, hostile.limits);
    EXPECT_EQ(opening.opened, !hostile.refusal) << opening.error.toStdString();
    EXPECT_TRUE(!hostile.refusal || opening.error.contains(QString::fromUtf8(hostile.refusal))) << opening.error.toStdString();
    EXPECT_LT(opening.rise, 200 << 20) << opening.rise / 1e6 << " MB";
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
    ASSERT_TRUE(writeRows(path(QStringLiteral("one.xlsx")), 1, kRows));
    ASSERT_TRUE(writeRows(path(QStringLiteral("four.xlsx")), 4, kRows));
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
    ASSERT_TRUE(write(path(QStringLiteral("four.xlsx")), {large, large, large, large}));
    WorkbookLimits limits;
    limits.maxMemory = tallied(large) * 5 / 2;
    QString error;
    const std::unique_ptr<Workbook> book = Workbook::open(path(QStringLiteral("four.xlsx")), &error, limits);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_TRUE(book->sheet(0));
    EXPECT_FALSE(book->sheet(2));
}

// Parts that together state more than may be unpacked are refused from their headers
// before any is unpacked.
TEST_F(HostileWorkbooks, StatedSizesAreCheckedBeforeAnythingIsUnpacked)
{
    const Hostile bomb = statedBeyondTheLimit();
    const QString file = path(QString::fromLatin1(bomb.name));
    ASSERT_TRUE(write(file, bomb.sheets));
    const Opening opening = openMeasured(file, bomb.limits);
    EXPECT_FALSE(opening.opened);
    EXPECT_TRUE(opening.error.contains(QString::fromUtf8(bomb.refusal))) << opening.error.toStdString();
    EXPECT_LT(opening.rise, 16 << 20);
}

// Workbooks of a few hundred kilobytes whose sheet unfolds to millions of cells are refused
// while the sheet is unpacked, before any of it is parsed: by the count of its cells or by
// the memory they would take, whichever passes its limit first.
TEST_F(HostileWorkbooks, MillionsOfCellsAreRefusedWhileTheSheetIsUnpacked)
{
    for (const Hostile& hostile : millionsOfCells()) {
        SCOPED_TRACE(hostile.name);
        expectReadOrRefused(path(QString::fromLatin1(hostile.name)), hostile);
    }
}

// A file of a few kilobytes that states a hundred thousand spans over the sheet's whole
// width, and one of half a megabyte whose rows carry a hundred attributes each, are read
// or refused within 200 MB: the spans are kept as the ranges they are, the attributes are
// refused by the memory they would take.
TEST_F(HostileWorkbooks, ColumnSpansAndAttributeHeavyRowsAreReadOrRefused)
{
    for (const Hostile& hostile : spansAndAttributes()) {
        SCOPED_TRACE(hostile.name);
        expectReadOrRefused(path(QString::fromLatin1(hostile.name)), hostile);
    }
}

// What opening a sheet takes stays below what its budget tallies, whatever the sheet is
// made of.
TEST_F(HostileWorkbooks, TheBudgetErrsHighForEveryKindOfContent)
{
    for (const Hostile& hostile : everyKindOfContent()) {
        SCOPED_TRACE(hostile.name);
        const QString file = path(QStringLiteral("budget.xlsx"));
        ASSERT_TRUE(write(file, hostile.sheets));
        const qint64 tally = tallied(hostile.sheets.front());
        const Opening opening = openMeasured(file, hostile.limits);
        EXPECT_TRUE(opening.opened) << opening.error.toStdString();
        EXPECT_LT(opening.rise, tally) << opening.rise / 1e6 << " MB of " << tally / 1e6;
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
