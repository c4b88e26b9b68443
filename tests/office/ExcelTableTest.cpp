/*
 * Tests how table headers are found in the first sheet row, how row-range answers are parsed, the
 * row prompt, how data rows are counted up to an end mark, and how a workbook chosen in a file
 * dialog is attached. The ExcelTable fixture puts given texts into row 1 of a fresh one-sheet
 * workbook. It then runs ExcelHeaderMap::search over columns A to AZ against the new layout's
 * headers. The other tests script dialog answers through prompts before each call on excel, then
 * read back rowList, rowCount, sheet and messages.
 */
#include <QFile>

#include "office/ExcelCells.h"
#include "office/ExcelFixture.h"
#include "office/ExcelHeaderMap.h"
#include "office/ExcelLayout.h"
#include "office/ExcelRowRange.h"
#include "platform/sheet/CellAddress.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/Worksheet.h"

namespace {

using namespace ExcelHeader;

// Builds the search range used by the fixture: columns 1 to 52, which is A through AZ. Column 53
// (BA) lies outside it, and the first test relies on that.
QStringList columnsAToAZ()
{
    QStringList letters;
    for (int column = 1; column <= 52; ++column) letters << CellAddress::columnName(column);
    return letters;
}

class ExcelTable : public ExcelFixture {
protected:
    // Row 1 of a sheet holding texts (and an error value where asked) at the given columns.
    ExcelHeaderMap search(const QList<std::pair<int, QVariant>>& row1)
    {
        // Each call replaces the workbook held in the fixture member, so one search never sees
        // cells written for an earlier one.
        sheet = Workbook::create(QStringLiteral("Лист1"));
        // A value equal to error() becomes an #N/A error cell; any other value is written as text.
        for (const auto& [column, text] : row1)
            sheet->activeSheet()->setValue({1, column}, text == error() ? CellValue::error(QStringLiteral("#N/A"))
                                                                        : CellValue::text(text.toString()));
        ExcelHeaderMap map;
        map.search(ExcelCells(sheet->activeSheet()), columnsAToAZ(), ExcelLayout::newHeaders());
        return map;
    }
    std::unique_ptr<Workbook> sheet;
};

TEST_F(ExcelTable, HeadersAreFoundExactlyAndTheRightmostWins)
{
    const ExcelHeaderMap map = search({{1, RowNumber}, {2, QStringLiteral("площадь ")}, {3, QStringLiteral("ФИО")},
                                       {4, ParcelNumber}, {9, ParcelNumber}, {52, Share}, {53, Comment}});
    EXPECT_EQ(map.column(RowNumber), QStringLiteral("A"));
    EXPECT_EQ(map.column(ParcelNumber), QStringLiteral("I"));
    EXPECT_EQ(map.column(Share), QStringLiteral("AZ"));
    EXPECT_FALSE(map.has(Area));      // trailing blank
    EXPECT_FALSE(map.has(FullName));  // other letter case
    EXPECT_FALSE(map.has(Comment));   // column BA
}

TEST_F(ExcelTable, AnUnreadableHeaderCellEndsTheSearch)
{
    // The error cell in B stops the scan, so A is found but the ParcelNumber header in C never is.
    const ExcelHeaderMap map = search({{1, RowNumber}, {2, error()}, {3, ParcelNumber}});
    EXPECT_EQ(map.column(RowNumber), QStringLiteral("A"));
    EXPECT_FALSE(map.has(ParcelNumber));
    // The new sheet has only Area in E, so the RowNumber found by the previous search must not
    // carry over.
    EXPECT_FALSE(search({{5, Area}}).has(RowNumber));  // a new search forgets the earlier one
}

// Each case is an answer, the row that ends an open range, and the expected rows. Order and
// duplicates are kept, so "5-7,2" gives 5,6,7,2. "6-" with an open end of 8 gives 6,7,8, and "3-"
// with 0 gives nothing. A reversed range, "1-2-3", "-5", "2-x" and "2.5" each give nothing, while
// empty pieces and "два" are dropped from a list. Rows are clipped at the qint16 limit:
// "32766-40000" gives 32766,32767 and "40000" gives nothing.
TEST_F(ExcelTable, RowRangeAnswers)
{
    using Rows = std::vector<qint16>;
    struct Case {
        const char16_t* answer;
        int openEnd;
        Rows rows;
    };
    const Case cases[] = {
        {u"3", 8, {3}},          {u"3,5-7", 8, {3, 5, 6, 7}}, {u"5-7,2", 8, {5, 6, 7, 2}}, {u"3,3", 8, {3, 3}},
        {u"7-5", 8, {}},         {u"6-", 8, {6, 7, 8}},       {u"1-2-3", 8, {}},            {u"4 , 9", 8, {4, 9}},
        {u"3-", 0, {}},          {u"", 8, {}},                {u",,2,", 8, {2}},            {u"два,2", 8, {2}},
        {u"-5", 8, {}},          {u"2-x", 8, {}},             {u"2.5", 8, {}},              {u" ", 8, {}},
        {u"0-2", 8, {0, 1, 2}},  {u"0", 8, {0}},     {u"32766-40000", 8, {32766, 32767}},                       {u"40000", 8, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExcelRowRange::parse(QString::fromUtf16(c.answer), c.openEnd), c.rows) << QString::fromUtf16(c.answer).toStdString();
    // The upper bound is clipped to 32767, so the range 1..32767 holds 32767 entries.
    EXPECT_EQ(ExcelRowRange::parse(QStringLiteral("1-2000000000"), 0).size(), 32767u);
}

// Define_NumU_new shows exactly one prompt with this text and title. The answer "2-3" fills
// rowList with 2 and 3, and a cancel on the next call leaves it empty.
TEST_F(ExcelTable, TheRowDialogAsksAndCancelEmptiesTheList)
{
    prompts.answerText(QStringLiteral("2-3"));
    excel.Define_NumU_new();
    EXPECT_EQ(excel.rowList(), std::vector<qint16>({2, 3}));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, QStringLiteral("Укажите номер строки или интервал:"));
    EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Сартол"));
    prompts.answerCancel();
    excel.Define_NumU_new();
    EXPECT_TRUE(excel.rowList().empty());
}

// Each case puts rows under a ParcelNumber header. The count stops before a cell whose trimmed
// text is "-u". Case 2 stops at " -u " after 10 rows. In case 3 "-U" and the empty cell are
// counted, so the count is 3. Without any mark the count stops at 5001.
TEST_F(ExcelTable, TheRowCountEndsAtTheMark)
{
    struct Case {
        QList<Row> rows;
        int count;
    };
    QList<Row> unmarked;
    // 5002 unmarked rows, one more than the 5001 the count is expected to reach.
    for (int row = 0; row < 5002; ++row) unmarked << Row{QStringLiteral("1")};
    const Case cases[] = {
        {{{QStringLiteral("-u")}}, 0},
        {{{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {QStringLiteral(" -u ")}}, 10},
        {{{1}, {QStringLiteral("-U")}, {QVariant()}, {QStringLiteral("-u")}}, 3},  // empty cells count
        {unmarked, 5001},
    };
    for (const Case& c : cases) {
        prompts.answerFile(table({ParcelNumber}, c.rows));
        // The tests attach, then call Define_Col and Define_NumStr in this order before reading
        // rowCount.
        ASSERT_TRUE(excel.ConnectExcel());
        excel.Define_Col();
        excel.Define_NumStr();
        EXPECT_EQ(excel.rowCount(), c.count);
    }
    prompts.answerFile(table({RowNumber}, {{1}, {2}}));
    ASSERT_TRUE(excel.ConnectExcel());
    excel.Define_Col();
    excel.Define_NumStr();
    EXPECT_EQ(excel.rowCount(), 0);  // no "номер уч" header
}

// A cancelled dialog makes ConnectExcel return false without a message. The dialog is an open
// dialog filtered to .xlsx files.
TEST_F(ExcelTable, AttachingAsksForTheWorkbookAndRemembersIt)
{
    const QString path = table({RowNumber}, {});
    prompts.answerCancel();
    EXPECT_FALSE(excel.ConnectExcel());
    EXPECT_TRUE(messages().isEmpty());  // a cancel is the user's answer, not a missing Excel
    EXPECT_EQ(lastFileRequest().filter, QStringLiteral("Книга Excel (*.xlsx)|*.xlsx"));
    EXPECT_FALSE(lastFileRequest().save);

    // After the file is attached its active sheet is reachable through sheet().
    prompts.answerFile(path);
    EXPECT_TRUE(excel.ConnectExcel());
    EXPECT_EQ(excel.sheet()->name(), QStringLiteral("Лист1"));
    // A later cancel detaches the workbook (sheet() becomes null), and the dialog proposes the
    // name of the file attached before.
    prompts.answerCancel();
    excel.ConnectExcel();
    EXPECT_EQ(lastFileRequest().proposedName, QStringLiteral("table.xlsx"));
    EXPECT_EQ(excel.sheet(), nullptr);
}

TEST_F(ExcelTable, AWorkbookThatCannotBeReadIsNamed)
{
    // Writes bytes that are not a workbook. ConnectExcel must fail and show one message naming the
    // file.
    QFile broken(folder.filePath(QStringLiteral("broken.xlsx")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("не книга");
    broken.close();
    prompts.answerFile(broken.fileName());
    EXPECT_FALSE(excel.ConnectExcel());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("broken.xlsx")));
}

}  // namespace
