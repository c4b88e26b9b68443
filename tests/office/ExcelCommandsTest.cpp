/*
 * Tests the workbook menu commands and the owner navigator's buttons inside a real main window.
 * SetUp points settings at an INI file and gives the app an mIOfile before it builds MDIfrmMain.
 * It then creates MainCommands and binds the tree pane and the Excel commands to the window. Each
 * test triggers actions by name, with file and text answers queued on prompts. It then checks the
 * project's collections, the tree, the written workbook and, through app hooks, what happened
 * while a command ran. TearDown destroys the window before the base fixture ends.
 */
#include <QAction>
#include <QListWidget>
#include <QToolBar>
#include <QSettings>
#include <QTreeWidget>

#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "formats/mIOfile.h"
#include "office/ExcelFixture.h"
#include "office/ExcelLayout.h"
#include "office/gui/ExcelCommands.h"
#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "platform/sheet/Worksheet.h"
#include "tree/gui/TreePane.h"
#include "tree/gui/frmLandOwner.h"

namespace {

using namespace ExcelHeader;

// The main window with its object tree and the Excel commands.
class ExcelCommandsTest : public ExcelFixture {
protected:
    void SetUp() override
    {
        ExcelFixture::SetUp();
        // Settings go to an INI file in the test's user folder, away from the machine's own
        // settings store.
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        app().ioFiles = std::make_unique<mIOfile>();
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        TreePane::bind(window.get());
        ExcelCommands::bind(window.get());
        // Found by object name; it is null if the tree pane did not create it, which the first
        // test asserts against.
        tree = window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
    }
    void TearDown() override
    {
        // The window goes before ExcelFixture::TearDown, while the project and the app it works
        // with still exist.
        window.reset();
        ExcelFixture::TearDown();
    }
    // The index is passed on to action(); -1 is the default when a test does not give one.
    QAction* item(const char* name, int index = -1) { return commands->commands().action(name, index); }
    bool treeShows(const QString& text) const
    {
        // MatchRecursive searches nested items too, and MatchContains accepts text that is only
        // part of an item's label.
        return !tree->findItems(text, Qt::MatchContains | Qt::MatchRecursive).isEmpty();
    }

    std::unique_ptr<MDIfrmMain> window;
    MainCommands* commands = nullptr;
    QTreeWidget* tree = nullptr;
};

TEST_F(ExcelCommandsTest, BothItemsAreEnabledAndAReadFillsTheTree)
{
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(item("mnuReadExcel")->isEnabled());
    EXPECT_TRUE(item("mnuReadExcelUpd")->isEnabled());
    // One data row in row 2; the text answer "2" that follows is the row range given to the
    // command.
    prompts.answerFile(table({RowNumber, ParcelNumber, FullName}, {{1, QStringLiteral("0012"), QStringLiteral("Іваненко Петро")}}));
    prompts.answerText(QStringLiteral("2"));
    item("mnuReadExcel")->trigger();
    EXPECT_EQ(project->colOwners.Count(), 1);
    EXPECT_TRUE(treeShows(QStringLiteral("Іваненко Петро")));
    // Every queued answer was taken, so the command asked for both the file and the rows.
    EXPECT_TRUE(prompts.allAnswersUsed());
}

TEST_F(ExcelCommandsTest, TheUpdateRunsWithTheNavigatorsShownAndReturnsToDataInput)
{
    bool linksModeDuringUpdate = false;
    // Records the state of mnuViewTools item 0 at the moment the wait pointer turns on, which is
    // during the update.
    app().hooks.waitPointer = [&](bool waiting) {
        if (waiting) linksModeDuringUpdate = item("mnuViewTools", 0)->isChecked();
    };
    // SC_NomUch "7" matches the parcel number in the table, so the update writes its Area of 1.5
    // into AS_PlosadUch.
    project->colPolygons.Add()->SC_NomUch = QStringLiteral("7");
    prompts.answerFile(table({RowNumber, ParcelNumber, Area}, {{1, QStringLiteral("7"), 1.5}}));
    prompts.answerText(QStringLiteral("2"));
    item("mnuReadExcelUpd")->trigger();
    EXPECT_DOUBLE_EQ(project->colPolygons.Item(1)->AS_PlosadUch, 1.5);
    EXPECT_TRUE(linksModeDuringUpdate);
    EXPECT_TRUE(item("mnuViewTools", 1)->isChecked());
}

// The blank table, then the documents written into it with the attribute pane's pending
// edits: what the user sees goes out.
TEST_F(ExcelCommandsTest, CreateTableAndWriteRunOnTheWorkbookTheUserNames)
{
    EXPECT_TRUE(item("mnuCreateTable")->isEnabled());
    EXPECT_TRUE(item("mnuWriteExcel")->isEnabled());
    const Linked row = linkedDocument();
    row.owner->NM_PibVlasn = QStringLiteral("Як збережено");
    // With flagSemVisible set, the writeBackEditor hook runs before the write, and its value is
    // the one expected in the workbook.
    app().flagSemVisible = true;
    app().hooks.writeBackEditor = [&row] { row.owner->NM_PibVlasn = QStringLiteral("Як на панелі"); };
    const QString path = folder.filePath(QStringLiteral("таблиця.xlsx"));
    prompts.answerFile(path);
    item("mnuCreateTable")->trigger();
    prompts.answerFile(path);
    prompts.answerText(QStringLiteral("2"));
    item("mnuWriteExcel")->trigger();
    EXPECT_TRUE(prompts.allAnswersUsed());
    const auto book = reopen(path);
    // Column 35 holding Comment shows that the blank table used the new layout.
    EXPECT_EQ(book->activeSheet()->value({1, 35}), CellValue::text(Comment));
    EXPECT_EQ(book->activeSheet()->value({2, 6}), CellValue::text(QStringLiteral("Як на панелі")));
    // The path is shown twice, once for the blank table and once for the written documents.
    EXPECT_EQ(prompts.shownDocuments(), QStringList({path, path}));
}

// The owner navigator's two Excel buttons on the old layout.
TEST_F(ExcelCommandsTest, TheOwnerNavigatorReadsAndWritesTheOldLayout)
{
    frmLandOwner navigator;
    // Refreshing through the hook keeps the navigator's list in step with the project after a
    // read.
    app().hooks.refreshOwnerNavigator = [&navigator] { navigator.lvwRefresh(); };  // as the main window embeds it
    QAction* fromExcel = navigator.toolbar()->findChild<QAction*>(QStringLiteral("from_excel"));
    QAction* toExcel = navigator.toolbar()->findChild<QAction*>(QStringLiteral("to_excel"));
    ASSERT_TRUE(fromExcel && toExcel);
    EXPECT_TRUE(fromExcel->isEnabled());
    EXPECT_TRUE(toExcel->isEnabled());
    const auto parcel = project->colPolygons.Add();
    parcel->FileName = QStringLiteral("d7");
    prompts.answerFile(table({ParcelNumber, FullName}, {{QStringLiteral("7"), QStringLiteral("З таблиці")}}));
    fromExcel->trigger();
    ASSERT_EQ(project->colOwners.Count(), 1);
    EXPECT_EQ(navigator.list()->count(), 1);  // the navigator's list follows
    ASSERT_EQ(project->colDocuments.Count(), 1);  // linked to a new document of the parcel

    int waiting = 0;
    // Counts only transitions to waiting, so one run under the hourglass gives exactly 1.
    app().hooks.waitPointer = [&waiting](bool on) { waiting += on ? 1 : 0; };
    const QString path = folder.filePath(QStringLiteral("власники.xlsx"));
    prompts.answerFile(path);
    toExcel->trigger();
    EXPECT_EQ(waiting, 1);  // the writing runs under the hourglass
    // Row 2, column 8 is where the old layout puts FullName.
    EXPECT_EQ(reopen(path)->activeSheet()->value({2, 8}), CellValue::text(QStringLiteral("З таблиці")));
    EXPECT_TRUE(prompts.allAnswersUsed());
}

// The toolbar's hidden button "VedUgod" lists the land uses of the first parcel.
TEST_F(ExcelCommandsTest, TheHiddenLandUseButtonListsTheFirstParcel)
{
    const Linked linked = linkedDocument();
    const auto landUse = project->colUgodies.Add();
    landUse->LC_NomBudKv = QStringLiteral("4");
    landUse->AL_PlosadUg = 0.5;
    // The land use is added to the first parcel's ColUgodie by its Ug_ID.
    linked.parcel->ColUgodie.Add(landUse->Ug_ID, landUse->Ug_ID);
    QAction* button = commands->commands().button(QStringLiteral("Toolbar1"), QStringLiteral("VedUgod"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    // A hidden action cannot be triggered; shown, it runs its handler.
    button->setVisible(true);
    EXPECT_TRUE(button->isEnabled());
    const QString path = folder.filePath(QStringLiteral("угіддя.xlsx"));
    prompts.answerFile(path);
    button->trigger();
    const auto book = reopen(path);
    // The 4 from LC_NomBudKv appears at A1 and again at row 12, column 2.
    EXPECT_EQ(book->activeSheet()->value({1, 1}), CellValue::number(4));
    EXPECT_EQ(book->activeSheet()->value({12, 2}), CellValue::number(4));
}

}  // namespace
