/*
 * Tests the shared file dialog CdlgEx against queued prompt answers: how a saved name gets its
 * extension, how a name's ending picks the filter, what the dialog is given to show, and what a
 * cancel or an open leaves in its fields. The dialog is the application's single instance, so each
 * choice it makes carries into the next call.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/CdlgEx.h"
#include "support/FreshApp.h"

namespace {

const QString xmlThenIn4 = "Обменные Файлы XML  (*.xml)|*.xml|Обменные файлы IN4 (*.in4)|*.in4";

class CdlgExTest : public FreshApp {
protected:
    // Ends with a slash because FilePath is expected to be the folder with its trailing separator.
    QString folder() const { return QDir(userFolder.path()).absolutePath() + "/"; }
    // A reference to the application's dialog, not a copy, so FilterIndex and FileName left by one
    // call are seen by the next.
    CdlgEx& dlg = app().dlgFiles;
};

// A name without an ending of the list gets the chosen filter's extension; a name typed with
// one keeps it (in any case) and its filter becomes the chosen one.
TEST_F(CdlgExTest, SaveGivesTheChosenFiltersExtensionUnlessAnotherWasTyped)
{
    // The last ending of a name counts only if some filter lists it. kv.zvk and kv.xml.bak end in
    // endings no filter lists, so the chosen filter's .in4 is appended to them.
    const struct {
        const char* typed;
        const char* title;
        int filterAfter;
    } cases[] = {{"kv", "kv.in4", 2},         {"kv.IN4", "kv.IN4", 2},      {"kv.xml", "kv.xml", 1},
                 {"kv.XML", "kv.XML", 1},     {"kv.in4", "kv.in4", 2},      {"kv.zvk", "kv.zvk.in4", 2},
                 {"kv.xml.bak", "kv.xml.bak.in4", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reset for each case, because a case such as kv.xml leaves FilterIndex at 1.
        dlg.Filter = xmlThenIn4;
        dlg.FilterIndex = 2;
        prompts.answerFile(folder() + c.typed, 2);
        dlg.ShowSave();
        EXPECT_FALSE(dlg.CancelError);
        EXPECT_EQ(dlg.FileTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(dlg.FileName, folder() + QString::fromUtf8(c.title));
        EXPECT_EQ(dlg.FilePath, folder());
        EXPECT_EQ(dlg.FilterIndex, c.filterAfter);
    }
}

// Returns the chosen index when that filter lists the ending (1 and 3 both list .xml). Otherwise
// it returns the first filter that lists the ending (chosen 2 gives 1), and 0 when none does. The
// bare * filter does not count as listing .tif, so a.TIF moves to filter 2.
TEST_F(CdlgExTest, AnEndingFoundInSeveralFiltersKeepsTheChosenOne)
{
    const QString filter = "Все обменные файлы (*.in4, *.xml)|*.in4;*.xml|Обменные файлы IN4 (*.in4)|*.in4|"
                           "Обменные Файлы XML  (*.xml)|*.xml";
    EXPECT_EQ(CdlgEx::filterOfEnding(filter, "kv.xml", 1), 1);
    EXPECT_EQ(CdlgEx::filterOfEnding(filter, "kv.xml", 3), 3);
    EXPECT_EQ(CdlgEx::filterOfEnding(filter, "kv.xml", 2), 1);
    EXPECT_EQ(CdlgEx::filterOfEnding(filter, "kv.dxf", 2), 0);
    EXPECT_EQ(CdlgEx::filterOfEnding("Все файлы|*|Растр (*.tif)|*.tif", "a.TIF", 1), 2);
}

TEST_F(CdlgExTest, TheDialogGetsTitleFilterIndexFolderAndProposedName)
{
    dlg.DialogTitle = "Сохранить как";
    dlg.Filter = xmlThenIn4;
    dlg.FilterIndex = 2;
    dlg.InitDir = "/data/work";
    // The proposed name is only the last part of this path, even though its separators are
    // backslashes.
    dlg.FileName = "C:\\Кадастр\\kv1.in4";
    prompts.answerCancel();
    dlg.ShowSave();
    ASSERT_EQ(prompts.shown().size(), 1u);
    const Prompts::FileRequest& request = prompts.shown()[0].file;
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Сохранить как");
    EXPECT_EQ(request.filter, xmlThenIn4);
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.initialFolder, "/data/work");
    EXPECT_EQ(request.proposedName, "kv1.in4");
}

TEST_F(CdlgExTest, EmptyInitialFolderIsTheProgramFolder)
{
    dlg.InitDir.clear();
    prompts.answerCancel();
    dlg.ShowOpen();
    // With InitDir empty, the dialog starts in the program folder.
    EXPECT_EQ(prompts.shown()[0].file.initialFolder, app().programFolder);
    EXPECT_FALSE(prompts.shown()[0].file.save);
}

TEST_F(CdlgExTest, OpenTellsWhetherTheFileExists)
{
    QFile file(folder() + "есть.in4");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    dlg.Filter = "Файлы IN4 (*.in4)|*.in4";
    prompts.answerFile(folder() + "есть.in4");
    dlg.ShowOpen();
    EXPECT_TRUE(dlg.FileExist);
    EXPECT_FALSE(dlg.CancelError);
    EXPECT_EQ(dlg.FileTitle, "есть.in4");

    prompts.answerFile(folder() + "нет.in4");
    dlg.ShowOpen();
    EXPECT_FALSE(dlg.FileExist);
    EXPECT_EQ(dlg.FileName, folder() + "нет.in4");  // an open dialog forces no extension
}

// A cancel sets CancelError but keeps the previous choice's FileName and FilePath.
TEST_F(CdlgExTest, CancelKeepsThePreviousChoice)
{
    dlg.Filter = xmlThenIn4;
    prompts.answerFile(folder() + "a.xml", 1);
    dlg.ShowOpen();
    prompts.answerCancel();
    dlg.ShowOpen();
    EXPECT_TRUE(dlg.CancelError);
    EXPECT_EQ(dlg.FileName, folder() + "a.xml");
    EXPECT_EQ(dlg.FilePath, folder());
}

TEST_F(CdlgExTest, TheFilterIndexLeftBehindPreselectsTheNextDialog)
{
    dlg.Filter = xmlThenIn4;
    dlg.FilterIndex = 1;
    prompts.answerFile(folder() + "a.in4", 2);
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FilterIndex, 2);
    prompts.answerCancel();
    dlg.ShowSave();
    EXPECT_EQ(prompts.shown().back().file.filterIndex, 2);
}

// Index n names the pattern part of the n-th description|pattern pair. Index 3 is past the last
// pair and gives an empty string. When a pattern lists several endings, the first one is used.
TEST_F(CdlgExTest, FilterExtensionCountsOnlyPatterns)
{
    EXPECT_EQ(CdlgEx::filterExtension(xmlThenIn4, 1), ".xml");
    EXPECT_EQ(CdlgEx::filterExtension(xmlThenIn4, 2), ".in4");
    EXPECT_EQ(CdlgEx::filterExtension(xmlThenIn4, 3), "");
    EXPECT_EQ(CdlgEx::filterExtension("Все (*.in4, *.xml)|*.in4;*.xml", 1), ".in4");
}

}  // namespace
