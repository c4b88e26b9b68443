#include <QDir>
#include <gtest/gtest.h>

#include "platform/sheet/Worksheet.h"
#include "platform/sheet/Workbook.h"
#include "support/FullFilesystem.h"

namespace {

class WorkbookSaveFailureTest : public ::testing::TestWithParam<FullFilesystem::Refusal> {};

// On a full or read-only disk a workbook saved over an older one leaves it byte for byte,
// and the error names the file.
TEST_P(WorkbookSaveFailureTest, KeepsTheOlderWorkbookAndNamesTheFile)
{
    FullFilesystem disk;
    SKIP_UNLESS_MOUNTED(disk);
    const QString target = disk.filePath(QStringLiteral("відомість.xlsx"));
    const auto book = Workbook::create(QStringLiteral("Лист1"));
    QString error;
    ASSERT_TRUE(book->save(target, &error)) << error.toStdString();
    book->activeSheet()->setValue(*CellRef::parse(u"A1"), CellValue::text(QString(20000, u'ж')));
    const FullFilesystem::Files before = disk.files();
    disk.refuse(GetParam());

    EXPECT_FALSE(book->save(target, &error));
    EXPECT_TRUE(error.contains(target)) << error.toStdString();
    EXPECT_EQ(disk.changesSince(before), "");
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, WorkbookSaveFailureTest,
                         ::testing::Values(FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly));

}  // namespace
