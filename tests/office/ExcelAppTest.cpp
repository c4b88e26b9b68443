/*
 * Tests ExcelApp::attach and saving through it. attachForWriting queues a file-dialog answer and
 * attaches for write access. The tests then check the chosen path, the sheets read, whether
 * saveAndShow writes the workbook and asks for it to be shown, and what messages were given. One
 * test changes the file between two attaches to show that each attach reads it anew. Others place
 * a lock file beside the workbook, or a symbolic link in place of it, and check how saving
 * behaves. EscAt records the wait window's progress lines and sets the window's cancel flag once a
 * threshold is reached, which is how the last test stops a read part way.
 */
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "office/ExcelApp.h"
#include "office/ExcelFixture.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/Worksheet.h"
#include "support/LibreOffice.h"
#include "support/RecordingDesktop.h"

namespace {

class ExcelAppTest : public ExcelFixture {
protected:
    // The answer must be queued before attach, since attach takes it from the scripted prompts.
    // Only the app is returned, and it is null when attach yields none.
    std::shared_ptr<ExcelApp> attachForWriting(const QString& name)
    {
        prompts.answerFile(folder.filePath(name));
        return ExcelApp::attach(ExcelApp::Access::Write).app;
    }
};

TEST_F(ExcelAppTest, ANewNameGivesOneSheetAndTheSavedWorkbookIsShown)
{
    // The name has no extension; the check on path() shows that .xlsx is added.
    const auto excel = attachForWriting(QStringLiteral("звіт"));
    ASSERT_TRUE(excel);
    // A save dialog is requested without asking to confirm an overwrite.
    EXPECT_TRUE(lastFileRequest().save);
    EXPECT_FALSE(lastFileRequest().confirmOverwrite);
    EXPECT_EQ(excel->path(), folder.filePath(QStringLiteral("звіт.xlsx")));
    EXPECT_EQ(excel->workbook().sheetCount(), 1);
    EXPECT_EQ(excel->activeSheet()->name(), QStringLiteral("Лист1"));
    excel->activeSheet()->setValue({1, 1}, CellValue::text(QStringLiteral("номер пп")));
    ASSERT_TRUE(excel->saveAndShow());
    EXPECT_EQ(prompts.shownDocuments(), QStringList{excel->path()});
    // The saved file is read back by LibreOffice's converter, so the check does not rest on this
    // program's own reader.
    EXPECT_EQ(LibreOffice::sheetsAsCsv(excel->path()).value(QStringLiteral("Лист1")).toStdString(), "номер пп");
}

TEST_F(ExcelAppTest, AnExistingWorkbookIsReadAfreshForEveryCommand)
{
    // The workbook holds the header in row 1 and the number 1 at row 2, column 1.
    const QString path = table({QStringLiteral("номер пп")}, {{1}});
    const auto first = attachForWriting(QStringLiteral("table.xlsx"));
    const auto book = Workbook::open(path, nullptr);
    // Changes that cell to 2 and saves after the first attach has already read the file.
    book->activeSheet()->setValue({2, 1}, CellValue::number(2));  // saved meanwhile by another program
    ASSERT_TRUE(book->save(path, nullptr));
    const auto second = attachForWriting(QStringLiteral("table.xlsx"));
    // The first app keeps the 1 it read, while the second attach reads the file as it is now and
    // sees 2.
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
    // Both lock-file name forms are tried in turn, each placed in the workbook's folder.
    for (const QString& lockName : {QStringLiteral(".~lock.table.xlsx#"), QStringLiteral("~$table.xlsx")}) {
        // Clearing the prompts makes messages() count only this pass.
        prompts.clear();
        const auto excel = attachForWriting(QStringLiteral("table.xlsx"));
        // An unsaved change, so a save would alter the file if it went ahead.
        excel->activeSheet()->setValue({2, 1}, CellValue::number(5));
        QFile lock(folder.filePath(lockName));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.close();
        EXPECT_EQ(ExcelApp::lockFile(path), lock.fileName());
        // saveAndShow returns false, gives exactly one message and shows nothing.
        EXPECT_FALSE(excel->saveAndShow());
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].contains(QStringLiteral("открыта в другой программе")));
        EXPECT_TRUE(prompts.shownDocuments().isEmpty());
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // The file's bytes are the same as before the attempt.
        EXPECT_EQ(file.readAll(), before);
        // Removing the lock lets the next pass start from an unlocked workbook.
        lock.remove();
    }
}

// A workbook picked in the dialog under a link, one that leads nowhere yet or to a workbook,
// is the user's own: it is written where the link leads and the link stays.
TEST_F(ExcelAppTest, AWorkbookPickedUnderALinkIsWrittenWhereItLeads)
{
    // The link targets live outside the fixture's folder.
    QTemporaryDir elsewhere;
    // With dangling true the link leads to a path with no file yet; otherwise it leads to a
    // workbook saved just before.
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling);
        prompts.clear();
        const QString name = dangling ? QStringLiteral("нова.xlsx") : QStringLiteral("наявна.xlsx");
        const QString target = elsewhere.filePath(name);
        if (!dangling) {
            const auto existing = Workbook::create(QStringLiteral("Лист1"));
            ASSERT_TRUE(existing->save(target, nullptr));
        }
        // Creates the link at the folder path the dialog will return, pointing at the target.
        ASSERT_TRUE(QFile::link(target, folder.filePath(name)));

        const auto excel = attachForWriting(name);
        ASSERT_TRUE(excel);
        excel->activeSheet()->setValue({1, 1}, CellValue::number(7));
        EXPECT_TRUE(excel->saveAndShow()) << messages().join('\n').toStdString();

        // The link is still a link after saving, not replaced by a regular file.
        EXPECT_TRUE(QFileInfo(folder.filePath(name)).isSymLink());
        // The value is read from the target, where the write had to land.
        const auto written = Workbook::open(target, nullptr);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->activeSheet()->value({1, 1}), CellValue::number(7));
    }
}

// The user who presses Esc in the wait window once it shows `percent` or more done.
class EscAt : public RecordingWaitWindow {
public:
    explicit EscAt(int percent) : m_percent(percent) {}
    void setLine2(const QString& line2) override
    {
        RecordingWaitWindow::setLine2(line2);
        // A line with no percentage gives -1, which never reaches a threshold of 0 or more.
        if (shownPercent(line2) >= m_percent) cancel = true;
    }
    static int shownPercent(const QString& line2)
    {
        // Takes the first run of digits followed by "%": a line reading "42%" gives 42.
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(\\d+)%")).match(line2);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    // The shares shown, in order.
    QList<int> percents() const
    {
        QList<int> shown;
        for (const QString& event : events)
            if (event.startsWith(QStringLiteral("line2: "))) shown << shownPercent(event);
        return shown;
    }

private:
    int m_percent;
};

// Reading a workbook shows how far it got in the wait window, up to the whole; Esc stops it
// part way, and the command then goes on as after a cancelled choice, saying nothing.
TEST_F(ExcelAppTest, AReadShowsItsProgressAndEscStopsIt)
{
    {
        const auto book = Workbook::create(QStringLiteral("Лист1"));
        // 5000 rows of 10 cells make the read long enough to report progress more than three
        // times.
        for (int row = 1; row <= 5000; ++row)
            for (int column = 1; column <= 10; ++column) book->activeSheet()->setValue({row, column}, CellValue::number(row));
        ASSERT_TRUE(book->save(folder.filePath(QStringLiteral("large.xlsx")), nullptr));
    }
    // 101 is above any share shown, so Esc never fires and the read completes; 60 stops it part
    // way.
    for (const int escAt : {101, 60}) {
        SCOPED_TRACE(escAt);
        EscAt wait(escAt);
        // The window is detached right after attach, so the app never keeps a pointer to this
        // stack object beyond the pass.
        app().setWaitWindow(&wait);
        prompts.clear();
        prompts.answerFile(folder.filePath(QStringLiteral("large.xlsx")));
        const ExcelApp::Attached attached = ExcelApp::attach(ExcelApp::Access::Read);
        app().setWaitWindow(nullptr);

        EXPECT_EQ(wait.events.value(0), QStringLiteral("show: Чтение книги Excel | Пожалуйста, подождите..."));
        // The window is hidden at the end whether the read finished or was stopped.
        EXPECT_EQ(wait.events.value(wait.events.size() - 1), QStringLiteral("hide"));
        const QList<int> percents = wait.percents();
        EXPECT_GT(percents.size(), 3) << wait.events.join(u'\n').toStdString();
        // Shares never go down, even in the run cut short.
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << wait.events.join(u'\n').toStdString();
        // A stopped read says nothing, just like a finished one.
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (escAt > 100) {
            EXPECT_TRUE(attached.app);
            EXPECT_EQ(percents.value(percents.size() - 1), 100);
        } else {
            EXPECT_FALSE(attached.app);
            // Stopping leaves no app and sets cancelled, so callers treat it as a cancelled
            // choice.
            EXPECT_TRUE(attached.cancelled);
            EXPECT_LT(percents.value(percents.size() - 1), 100);
        }
    }
}

}  // namespace
