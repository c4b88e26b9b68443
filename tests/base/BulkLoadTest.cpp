/*
 * Tests BulkLoad, which walks a chosen folder for exchange files, writes their paths to spisok.sps
 * in that folder, and stores each file into the base while reporting to a BulkLoadView.
 * RecordingView keeps the counts, the list and a "name state" line for every state change. Its
 * onStart hook lets a test call back into the loading while a file is processed, standing for a
 * click or a window close mid-run. The fixture's tree mixes letter cases, includes non-exchange
 * files, a folder named dir.in4 and a symbolic link from sub1 back to the root.
 */
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "support/BaseFixture.h"
#include "base/BulkLoad.h"
#include "base/BulkLoadView.h"

namespace {

// Records what the loading shows; a test may act when a file starts.
class RecordingView : public BulkLoadView {
public:
    void foldersWalked(int count) override { folders = count; }
    void filesCollected(int count) override { files = count; }
    void listRead(const QStringList& paths) override { listed = paths; }
    void fileState(const QString& path, const QString& state) override
    {
        states << QFileInfo(path).fileName() + ' ' + state;
        // Runs inside load() as a file starts, so a nested load() or windowClosed() takes effect
        // before that file's result is reported.
        if (state == BulkLoad::Processing && onStart) onStart(path);
    }

    int folders = 0;
    int files = 0;
    // Starts as "<untouched>" so a test can tell a missing listRead call from a call with an empty
    // list.
    QStringList listed{"<untouched>"};
    QStringList states;
    std::function<void(const QString&)> onStart;
};

// A made tree: files of both kinds, capitals, a stored file, a folder named like an
// exchange file and a link from deep inside back to the top.
class BulkLoadTest : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        root = tree.path();
        QDir dir(root);
        for (const char* folder : {"dir.in4", "sub1", "sub2/deep"}) dir.mkpath(folder);
        place("a.in4");
        place("C.IN4");
        place("old.srt");
        place("notes.txt");
        place("sub1/x.in4");
        QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"), dir.filePath("b.xml"));
        QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"), dir.filePath("sub2/deep/y.xml"));
        // The walk must not follow this link, or the tree would be visited again; colDirsDone
        // shows five folders and none under sub1/loop.
        QFile::link(root, dir.filePath("sub1/loop"));
    }
    void place(const QString& name) { QFile::copy(makeIn4("source.in4"), QDir(root).filePath(name)); }
    QString at(const QString& name) const { return root + '/' + name; }

    QTemporaryDir tree;
    QString root;
    RecordingView view;
    BulkLoad loading{view};
};

// Folders go breadth first: the root, then dir.in4, sub1 and sub2, then sub2/deep. Within a folder
// IN4 names precede XML: a.in4, C.IN4, dir.in4, then b.xml. Extensions match regardless of case,
// the folder dir.in4 is listed as a file too, and old.srt and notes.txt are left out. Every path
// in the list file ends with CRLF.
TEST_F(BulkLoadTest, TheWalkIsBreadthFirstWithIn4BeforeXmlAndTheListFileHoldsItsPaths)
{
    ASSERT_TRUE(loading.listFolder(root));
    const QStringList files{at("a.in4"), at("C.IN4"), at("dir.in4"), at("b.xml"), at("sub1/x.in4"), at("sub2/deep/y.xml")};
    EXPECT_EQ(loading.colDirsDone(),
              (QStringList{at(""), at("dir.in4/"), at("sub1/"), at("sub2/"), at("sub2/deep/")}));
    EXPECT_EQ(view.folders, 5);
    EXPECT_EQ(view.files, 6);
    EXPECT_EQ(loading.colFiles(), files);
    EXPECT_EQ(bytesOf(at("spisok.sps")), (files.join("\r\n") + "\r\n").toUtf8());
    EXPECT_EQ(view.listed, files);
    EXPECT_EQ(loading.colToLoad().Count(), 6);
}

// Each loaded file is renamed to .srt beside itself, while C.IN4 and the folder dir.in4 fail and
// keep their names. Records get ids 1 to 4 in load order, with stored names "files/<id>-<name>".
// Listing again finds only the two failures, since .srt files are not collected.
TEST_F(BulkLoadTest, StoredFilesTakeTheSrtExtensionAndFailuresKeepTheirNames)
{
    loading.listFolder(root);
    loading.load();
    EXPECT_EQ(view.states, (QStringList{"a.in4 Обрабатывается", "a.in4 Загружен", "C.IN4 Обрабатывается",
                                        "C.IN4 Ошибка загрузки", "dir.in4 Обрабатывается", "dir.in4 Ошибка загрузки",
                                        "b.xml Обрабатывается", "b.xml Загружен", "x.in4 Обрабатывается",
                                        "x.in4 Загружен", "y.xml Обрабатывается", "y.xml Загружен"}));
    for (const char* name : {"a.srt", "b.srt", "sub1/x.srt", "sub2/deep/y.srt", "C.IN4"})
        EXPECT_TRUE(QFile::exists(at(name))) << name;
    EXPECT_EQ(loading.colToLoad().Count(), 0);
    EXPECT_FALSE(loading.isLoading());
    EXPECT_EQ(sql("SELECT id, kind, stored_name FROM records"),
              "1|in4|files/1-a.in4\n2|xml|files/2-b.xml\n3|in4|files/3-x.in4\n4|xml|files/4-y.xml");
    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");

    loading.listFolder(root);
    EXPECT_EQ(loading.colFiles(), (QStringList{at("C.IN4"), at("dir.in4")}));
}

// Two files share the base name plan: plan.in4 comes first and takes plan.srt, so plan.xml gets
// plan_1.srt.
TEST_F(BulkLoadTest, TwoFilesOfOneNameTakeTwoSrtNames)
{
    QTemporaryDir folder;
    QFile::copy(makeIn4("source.in4"), folder.filePath("plan.in4"));
    QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/xmlsave/complete.xml"), folder.filePath("plan.xml"));
    loading.listFolder(folder.path());
    loading.load();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"plan.srt", "plan_1.srt", "spisok.sps"}));
    EXPECT_EQ(BulkLoad::srtName("/x/plan.in4"), "/x/plan.srt");
}

// A second load() during C.IN4 requests a stop. C.IN4 still gets its result, four files stay
// queued, and later load() calls do nothing until listFolder clears the stop.
TEST_F(BulkLoadTest, AStopFinishesTheFileBeingStoredAndHoldsUntilAFolderIsChosenAgain)
{
    loading.listFolder(root);
    view.onStart = [this](const QString& path) {
        if (path.endsWith("C.IN4")) loading.load();  // the button clicked again during the run
    };
    loading.load();
    EXPECT_EQ(view.states.last(), "C.IN4 Ошибка загрузки");
    EXPECT_EQ(loading.colToLoad().Count(), 4);
    EXPECT_TRUE(loading.stopRequested());
    view.states.clear();
    loading.load();
    EXPECT_TRUE(view.states.isEmpty());
    loading.listFolder(root);
    EXPECT_FALSE(loading.stopRequested());
}

// A window close during the first file ends the run after a.in4, leaving five queued; unlike a
// click, it also clears the stop at once.
TEST_F(BulkLoadTest, ClosingTheWindowStopsARunAndForgetsTheStop)
{
    loading.listFolder(root);
    view.onStart = [this](const QString&) { loading.windowClosed(); };
    loading.load();
    EXPECT_EQ(view.states, (QStringList{"a.in4 Обрабатывается", "a.in4 Загружен"}));
    EXPECT_FALSE(loading.stopRequested());
    EXPECT_EQ(loading.colToLoad().Count(), 5);
}

// An empty folder still gets an empty spisok.sps and one folder counted, but no listRead call, and
// load() then reports nothing.
TEST_F(BulkLoadTest, AFolderWithoutExchangeFilesWritesAnEmptyListAndKeepsTheViewAsItWas)
{
    QTemporaryDir empty;
    ASSERT_TRUE(loading.listFolder(empty.path()));
    EXPECT_EQ(bytesOf(empty.filePath("spisok.sps")), "");
    EXPECT_EQ(view.folders, 1);
    EXPECT_EQ(view.listed, QStringList{"<untouched>"});
    loading.load();
    EXPECT_TRUE(view.states.isEmpty());
}

// A folder named spisok.sps blocks the list file. The choice fails with one message naming that
// path, and the six files queued from the earlier folder stay queued.
TEST_F(BulkLoadTest, AListFileThatCannotBeWrittenEndsTheChoiceAndKeepsTheEarlierList)
{
    loading.listFolder(root);
    QTemporaryDir locked;
    QFile::copy(makeIn4("source.in4"), locked.filePath("plan.in4"));
    QDir(locked.path()).mkdir("spisok.sps");
    EXPECT_FALSE(loading.listFolder(locked.path()));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].startsWith("Не удалось записать список файлов\r\n" + locked.filePath("spisok.sps") + "\r\n"))
        << prompts.texts()[0].toStdString();
    EXPECT_EQ(loading.colToLoad().Count(), 6);
}

}  // namespace
