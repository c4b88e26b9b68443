#include <QAction>
#include <QSettings>
#include <QTreeWidget>

#include "app/gui/MDIfrmMain.h"
#include "app/gui/MainCommands.h"
#include "formats/mIOfile.h"
#include "office/ExcelFixture.h"
#include "office/ExcelLayout.h"
#include "office/gui/ExcelCommands.h"
#include "tree/gui/TreePane.h"

namespace {

using namespace ExcelHeader;

// The main window with its object tree and the Excel commands.
class ExcelCommandsTest : public ExcelFixture {
protected:
    void SetUp() override
    {
        ExcelFixture::SetUp();
        app().setSettingsBackend(std::make_unique<QSettings>(userFolder.filePath("store.ini"), QSettings::IniFormat));
        app().ioFiles = std::make_unique<mIOfile>();
        window = std::make_unique<MDIfrmMain>();
        commands = new MainCommands(*window);
        TreePane::bind(window.get());
        ExcelCommands::bind(window.get());
        tree = window->findChild<QTreeWidget*>(QStringLiteral("TreUni"));
    }
    void TearDown() override
    {
        window.reset();
        ExcelFixture::TearDown();
    }
    QAction* item(const char* name, int index = -1) { return commands->commands().action(name, index); }
    bool treeShows(const QString& text) const
    {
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
    prompts.answerFile(table({RowNumber, ParcelNumber, FullName}, {{1, QStringLiteral("0012"), QStringLiteral("Іваненко Петро")}}));
    prompts.answerText(QStringLiteral("2"));
    item("mnuReadExcel")->trigger();
    EXPECT_EQ(project->colOwners.Count(), 1);
    EXPECT_TRUE(treeShows(QStringLiteral("Іваненко Петро")));
    EXPECT_TRUE(prompts.allAnswersUsed());
}

TEST_F(ExcelCommandsTest, TheUpdateRunsWithTheNavigatorsShownAndReturnsToDataInput)
{
    bool linksModeDuringUpdate = false;
    app().hooks.waitPointer = [&](bool waiting) {
        if (waiting) linksModeDuringUpdate = item("mnuViewTools", 0)->isChecked();
    };
    project->colPolygons.Add()->SC_NomUch = QStringLiteral("7");
    prompts.answerFile(table({RowNumber, ParcelNumber, Area}, {{1, QStringLiteral("7"), 1.5}}));
    prompts.answerText(QStringLiteral("2"));
    item("mnuReadExcelUpd")->trigger();
    EXPECT_DOUBLE_EQ(project->colPolygons.Item(1)->AS_PlosadUch, 1.5);
    EXPECT_TRUE(linksModeDuringUpdate);
    EXPECT_TRUE(item("mnuViewTools", 1)->isChecked());
}

}  // namespace
