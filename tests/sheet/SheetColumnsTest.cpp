#include <QStringList>
#include <gtest/gtest.h>

#include "platform/sheet/SheetColumns.h"
#include "platform/sheet/Worksheet.h"
#include "platform/sheet/XlsxPackage.h"
#include "sheet/SheetFixture.h"

namespace {

SheetColumn widthOf(double width)
{
    SheetColumn column;
    column.width = width;
    return column;
}

// "first-last:width" for each span, "-" for a span without a width.
QString listing(const SheetColumns& columns)
{
    QStringList spans;
    for (const auto& [first, span] : columns.spans())
        spans << QStringLiteral("%1-%2:%3").arg(first).arg(span.last).arg(span.column.width ? QString::number(*span.column.width) : "-");
    return spans.join(u' ');
}

// A later span takes its columns from the earlier ones, which keep the rest; a change
// splits the spans at its ends and fills the columns no span held.
TEST(SheetColumns, SpansOverlapAsTheLaterOneSays)
{
    struct Step {
        int first;
        int last;
        double width;
        bool change;  // change the width of the columns, else assign a new span
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* spans;
    } cases[] = {
        {"one span", {{1, 16384, 9, false}}, "1-16384:9"},
        {"inside", {{1, 16384, 9, false}, {3, 5, 20, false}}, "1-2:9 3-5:20 6-16384:9"},
        {"over two", {{1, 4, 9, false}, {6, 9, 8, false}, {3, 7, 2, false}}, "1-2:9 3-7:2 8-9:8"},
        {"the same again", {{1, 16384, 9, false}, {1, 16384, 9, false}, {1, 16384, 7, false}}, "1-16384:7"},
        {"changed over a gap", {{2, 3, 9, false}, {6, 6, 8, false}, {1, 7, 4, true}}, "1-1:4 2-3:4 4-5:4 6-6:4 7-7:4"},
        {"changed inside", {{1, 10, 9, false}, {4, 5, 4, true}}, "1-3:9 4-5:4 6-10:9"},
    };
    for (const auto& c : cases) {
        SheetColumns columns;
        for (const Step& step : c.steps) {
            if (step.change)
                columns.change(step.first, step.last, [&step](SheetColumn& column) { column.width = step.width; });
            else
                columns.assign(step.first, step.last, widthOf(step.width));
        }
        EXPECT_EQ(listing(columns).toStdString(), c.spans) << c.name;
    }
    SheetColumns columns;
    columns.assign(3, 5, widthOf(2));
    EXPECT_FALSE(columns.find(2));
    EXPECT_EQ(columns.find(4)->width, 2);
    EXPECT_FALSE(columns.find(6));
}

class ColumnSpansRead : public SheetFixture {};

// Spans read from a file stay spans: a hundred spans over the whole sheet cost one entry,
// and what is saved states each width once, for the columns it holds.
TEST_F(ColumnSpansRead, AreKeptAndSavedAsSpans)
{
    const QString sheetPart = QStringLiteral("xl/worksheets/sheet1.xml");
    const QString file = handMadeWorkbook(QStringLiteral("spans.xlsx"), {});
    QString error;
    std::optional<XlsxPackage> package = XlsxPackage::read(file, &error);
    ASSERT_TRUE(package) << error.toStdString();
    package->setPart(sheetPart, R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols>)" +
                                    QByteArray(R"(<col min="1" max="16384" width="12" customWidth="1"/>)").repeated(100) +
                                    R"(<col min="3" max="4" width="30" customWidth="1"/></cols><sheetData/></worksheet>)");
    ASSERT_TRUE(package->write(file, &error)) << error.toStdString();

    std::unique_ptr<Workbook> book = open(file);
    ASSERT_TRUE(book);
    Worksheet& sheet = *book->activeSheet();
    EXPECT_EQ(listing(sheet.data().columns).toStdString(), "1-2:12 3-4:30 5-16384:12");
    EXPECT_EQ(sheet.columnWidth(CellAddress::kMaxColumn), sheet.columnWidth(1));
    sheet.setValue({1, 1}, CellValue::number(1));
    ASSERT_TRUE(book->save(path(QStringLiteral("saved.xlsx")), &error)) << error.toStdString();
    const QByteArray saved = partOf(path(QStringLiteral("saved.xlsx")), sheetPart);
    EXPECT_EQ(saved.count("<col "), 3) << saved.left(600).toStdString();
    EXPECT_TRUE(saved.contains(R"(<col min="5" max="16384" width="12" customWidth="1"/>)")) << saved.left(600).toStdString();
}

}  // namespace
