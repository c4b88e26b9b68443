#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "office/ExcelApp.h"
#include "office/ExcelFixture.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/Worksheet.h"
#include "support/LibreOffice.h"

namespace {

class ExcelAppTest : public ExcelFixture {
protected:
    std::shared_ptr<ExcelApp> attachForWriting(const QString& name)
    {
        prompts.answerFile(folder.filePath(name));
        return ExcelApp::attach(ExcelApp::Access::Write).app;
    }
};

TEST_F(ExcelAppTest, ANewNameGivesOneSheetAndTheSavedWorkbookIsShown)
{
    const auto excel = attachForWriting(QStringLiteral("звіт"));
    ASSERT_TRUE(excel);
    EXPECT_TRUE(lastFileRequest().save);
    EXPECT_FALSE(lastFileRequest().confirmOverwrite);
    EXPECT_EQ(excel->path(), folder.filePath(QStringLiteral("звіт.xlsx")));
    EXPECT_EQ(excel->workbook().sheetCount(), 1);
    EXPECT_EQ(excel->activeSheet()->name(), QStringLiteral("Лист1"));
    excel->activeSheet()->setValue({1, 1}, CellValue::text(QStringLiteral("номер пп")));
    ASSERT_TRUE(excel->saveAndShow());
    EXPECT_EQ(prompts.shownDocuments(), QStringList{excel->path()});
    EXPECT_EQ(LibreOffice::sheetsAsCsv(excel->path()).value(QStringLiteral("Лист1")).toStdString(), "номер пп");
}

TEST_F(ExcelAppTest, AnExistingWorkbookIsReadAfreshForEveryCommand)
{
    const QString path = table({QStringLiteral("номер пп")}, {{1}});
    const auto first = attachForWriting(QStringLiteral("table.xlsx"));
    const auto book = Workbook::open(path, nullptr);
    book->activeSheet()->setValue({2, 1}, CellValue::number(2));  // saved meanwhile by another program
    ASSERT_TRUE(book->save(path, nullptr));
    const auto second = attachForWriting(QStringLiteral("table.xlsx"));
    EXPECT_EQ(first->activeSheet()->value({2, 1}), CellValue::number(1));
    EXPECT_EQ(second->activeSheet()->value({2, 1}), CellValue::number(2));
}

TEST_F(ExcelAppTest, NothingIsWrittenWhileAnotherProgramHoldsTheWorkbook)
{
    const QString path = table({QStringLiteral("номер пп")}, {{1}});
    const QByteArray before = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    for (const QString& lockName : {QStringLiteral(".~lock.table.xlsx#"), QStringLiteral("~$table.xlsx")}) {
        prompts.clear();
        const auto excel = attachForWriting(QStringLiteral("table.xlsx"));
        excel->activeSheet()->setValue({2, 1}, CellValue::number(5));
        QFile lock(folder.filePath(lockName));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.close();
        EXPECT_EQ(ExcelApp::lockFile(path), lock.fileName());
        EXPECT_FALSE(excel->saveAndShow());
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].contains(QStringLiteral("открыта в другой программе")));
        EXPECT_TRUE(prompts.shownDocuments().isEmpty());
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        EXPECT_EQ(file.readAll(), before);
        lock.remove();
    }
}

// A workbook picked in the dialog under a link, one that leads nowhere yet or to a workbook,
// is the user's own: it is written where the link leads and the link stays.
TEST_F(ExcelAppTest, AWorkbookPickedUnderALinkIsWrittenWhereItLeads)
{
    QTemporaryDir elsewhere;
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling);
        prompts.clear();
        const QString name = dangling ? QStringLiteral("нова.xlsx") : QStringLiteral("наявна.xlsx");
        const QString target = elsewhere.filePath(name);
        if (!dangling) {
            const auto existing = Workbook::create(QStringLiteral("Лист1"));
            ASSERT_TRUE(existing->save(target, nullptr));
        }
        ASSERT_TRUE(QFile::link(target, folder.filePath(name)));

        const auto excel = attachForWriting(name);
        ASSERT_TRUE(excel);
        excel->activeSheet()->setValue({1, 1}, CellValue::number(7));
        EXPECT_TRUE(excel->saveAndShow()) << messages().join('\n').toStdString();

        EXPECT_TRUE(QFileInfo(folder.filePath(name)).isSymLink());
        const auto written = Workbook::open(target, nullptr);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->activeSheet()->value({1, 1}), CellValue::number(7));
    }
}

}  // namespace
