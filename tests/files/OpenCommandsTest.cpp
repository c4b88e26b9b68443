/*
 * Tests the open paths of FileCommands without the main window: File > Open with one or several
 * files, Open of a folder, recent entries, the command line, Add to the current project, and New.
 * Scripted prompts answer each dialog and question. Tests read back what was shown, the project
 * list, the current project, the last file and folder in settings, and the view hooks recorded in
 * views. They hold that a missing or unreadable file changes none of these. A file already open,
 * by any path leading to it, brings its project forward instead of being read again.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

#include "FileCommandsFixture.h"
#include "app/cProjs.h"

namespace {

using Kind = ScriptedPrompts::Kind;

class OpenCommandsTest : public FileCommandsFixture {};

TEST_F(OpenCommandsTest, OpenReadsAnIn4FileIntoANewCurrentProject)
{
    const QString file = copy("two_documents.in4", "Квартал.in4");
    const auto project = open(file);

    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->iFullFileName(), file);
    EXPECT_EQ(project->colDocuments.Count(), 2);
    EXPECT_FALSE(project->iPrModify());
    ASSERT_EQ(app().colProjs->Count(), 1);
    EXPECT_EQ(app().colProjs->Item(QStringLiteral("p1")), project);
    EXPECT_TRUE(app().colProjs->isSelected(*project));
    // The last folder is stored with a trailing slash, and the next dialog starts from it.
    EXPECT_EQ(app().settings.FullFilename, file);
    EXPECT_EQ(app().settings.pathFolder, folder.path() + u'/');
    // The tree is rebuilt and its first node, the quarter, shown in its editor.
    EXPECT_EQ(views.mid(views.lastIndexOf("tree")).filter(QRegularExpression("^(tree|node)")), QStringList({"tree", "node "}));
    // Opening does not put the file into the recent-files list; saving does.
    EXPECT_TRUE(app().recentFiles.entries().isEmpty());

    // A successful open shows only its file dialog and no message.
    ASSERT_EQ(prompts.shown().size(), 1u);
    const auto& dialog = prompts.shown().front().file;
    EXPECT_EQ(dialog.title, QStringLiteral("Открыть обменный файл"));
    // The filter alternates labels and patterns separated by '|'.
    EXPECT_EQ(dialog.filter, QStringLiteral("Все обменные файлы (*.in4, *.xml)|*.in4;*.xml|Обменные файлы IN4 (*.in4)|*.in4|"
                                            "Обменные Файлы XML  (*.xml)|*.xml"));
    EXPECT_EQ(dialog.initialFolder, folder.path() + u'/');
}

TEST_F(OpenCommandsTest, AChosenFileThatIsNotThereIsRefused)
{
    // The dialog is answered with a path that does not exist. Its message comes as a second
    // prompt, and no project is made.
    EXPECT_EQ(open(path("нет.in4")), nullptr);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown().back().text, QStringLiteral("Этот файл не существует"));
    EXPECT_EQ(prompts.shown().back().title, QStringLiteral("Открытие файла"));
    EXPECT_EQ(app().colProjs->Count(), 0);
}

TEST_F(OpenCommandsTest, SeveralChosenFilesOpenEachAsAProjectTheLastCurrent)
{
    const QString first = copy("two_documents.in4", "1.in4");
    const QString second = copy("co_owner.in4", "2.in4");
    // The multi-select dialog returns three paths. The missing middle one draws exactly one
    // message, and the other two still open, with the last of them current.
    prompts.answerFiles({first, path("нет.in4"), second});
    commands.Open();

    EXPECT_TRUE(prompts.shown().front().file.multiSelect);
    EXPECT_EQ(fileNames(), QStringList({"1.in4", "2.in4"}));
    ASSERT_NE(app().curProj, nullptr);
    EXPECT_EQ(app().curProj->iFullFileName(), second);
    EXPECT_EQ(prompts.texts().filter(QStringLiteral("Этот файл не существует")).size(), 1);
}

TEST_F(OpenCommandsTest, ACancelledDialogChangesNothing)
{
    const auto first = open(copy("two_documents.in4"));
    prompts.answerCancel();
    commands.Open();
    EXPECT_EQ(app().curProj, first);
    EXPECT_EQ(app().colProjs->Count(), 1);
    EXPECT_EQ(app().settings.FullFilename, first->iFullFileName());
}

// A file that cannot be read opens nothing: no empty project under its name, which a
// later save would write over the file, and the project that was current stays current.
TEST_F(OpenCommandsTest, AFileThatCannotBeReadKeepsThePreviousProjectCurrent)
{
    struct Case {
        const char* fixture;
        const char* name;
        const char* message;
    };
    // Three failures are covered: damaged IN4 content, IN4 content under an .xml name, and an
    // unknown .txt extension. Each must report the open-error prefix.
    const Case cases[] = {
        {"bad_ci.in4", "bad_ci.in4", "Ошибка открытия файла: "},
        {"two_documents.in4", "Квартал.xml", "Ошибка открытия файла: "},
        {"two_documents.in4", "Квартал.txt", "Ошибка открытия файла: "},
    };
    const QString firstFile = copy("co_owner.in4");
    const auto first = open(firstFile);
    ASSERT_NE(first, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString bad = copy(QString::fromUtf8(c.fixture), QString::fromUtf8(c.name));
        // The bytes are kept so that the Save below can be shown to leave the failed file
        // untouched.
        const QByteArray before = [&] {
            QFile file(bad);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        // Clearing the prompts makes lastText this round's message alone.
        prompts.clear();
        prompts.answerFile(bad);
        commands.Open();
        EXPECT_TRUE(lastText().contains(QString::fromUtf8(c.message))) << lastText().toStdString();
        EXPECT_EQ(app().curProj, first);
        EXPECT_EQ(app().colProjs->Count(), 1);
        EXPECT_EQ(app().settings.FullFilename, firstFile);
        // Saving now writes the current project, never the file that failed.
        commands.Save();
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The failed file's bytes are as they were before the open and save.
        EXPECT_EQ(file.readAll(), before);
    }
}

// Opening a file that is open already, by its own name or by another that leads to it,
// reads nothing: its project comes forward with its unsaved changes, and the user is told.
// Two projects of one file would each save over the other's work.
TEST_F(OpenCommandsTest, AFileOpenAlreadyBringsItsProjectForward)
{
    const QString file = copy("two_documents.in4", "Квартал.in4");
    // Besides the file itself, prepares a symbolic link beside it and a hard link in a subfolder,
    // each a different name for the same file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("інша")));
    const QString symbolic = path("посилання.in4");
    ASSERT_TRUE(QFile::link(file, symbolic));
    const QString hard = path("інша/жорстке.in4");
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(hard).constData()), 0);
    struct Route {
        const char* what;
        std::function<void()> run;
    };
    // Every route reaches the same file. "інша/../Квартал.in4" leads back to it through the
    // subfolder.
    const Route routes[] = {
        {"the same name in the dialog", [&] { open(file); }},
        {"a symbolic link to it", [&] { open(symbolic); }},
        {"another path to it", [&] { open(path("інша/../Квартал.in4")); }},
        {"a hard link to it", [&] { open(hard); }},
        {"the command line", [&] { commands.OpenCommandLine(symbolic); }},
        {"the recent list", [&] {
             FileCommands::AddFileHistory(symbolic);
             commands.OpenRecent(0);
         }},
    };
    // The quarter is marked modified and its document count is kept. After each route both must be
    // unchanged, which shows the file was not read again.
    const auto quarter = open(file);
    ASSERT_NE(quarter, nullptr);
    quarter->setIPrModify(true);
    const int documents = quarter->colDocuments.Count();
    for (const Route& route : routes) {
        SCOPED_TRACE(route.what);
        // Each round opens another file first, so the quarter is not current before the route
        // runs.
        const auto other = open(copy("co_owner.in4"));
        ASSERT_NE(other, quarter);
        prompts.clear();
        views.clear();
        route.run();
        EXPECT_EQ(fileNames(), QStringList({"Квартал.in4", "co_owner.in4"}));
        EXPECT_EQ(app().curProj, quarter);
        EXPECT_TRUE(app().colProjs->isSelected(*quarter));
        EXPECT_TRUE(quarter->iPrModify());
        EXPECT_EQ(quarter->colDocuments.Count(), documents);
        EXPECT_EQ(app().settings.FullFilename, file);
        // Exactly one message, naming the quarter by the path it was first opened with, in native
        // separators, whatever path the route used.
        EXPECT_EQ(prompts.texts().filter(QStringLiteral("уже открыт")),
                  QStringList{QStringLiteral("Этот файл уже открыт, показан его проект:\n") + QDir::toNativeSeparators(file)});
        // Shown as a click on its row shows it: its tree with the node it had.
        EXPECT_TRUE(views.contains(QStringLiteral("tree")));
        EXPECT_TRUE(views.contains(QStringLiteral("node ") + quarter->old_State));
        // Closing the other project leaves only the quarter open for the next round.
        app().colProjs->ActivProj(other);
        commands.CloseCurrentProj();
    }
}

// Several files open already, chosen together or in one folder: one message names them.
TEST_F(OpenCommandsTest, FilesOpenAlreadyAreNamedInOneMessage)
{
    // The first Open reads both files. The second finds both open and shows one message listing
    // them, newline-separated, in the order chosen.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("папка")));
    const QString first = copy("two_documents.in4", "папка/a.in4");
    const QString second = copy("co_owner.in4", "папка/b.in4");
    prompts.answerFiles({first, second});
    commands.Open();
    const QString told = QStringLiteral("Эти файлы уже открыты, показаны их проекты:\n") + QDir::toNativeSeparators(first) +
                         u'\n' + QDir::toNativeSeparators(second);
    prompts.clear();
    prompts.answerFiles({first, second});
    commands.Open();
    EXPECT_EQ(prompts.texts().filter(QStringLiteral("уже открыт")), QStringList{told});
    prompts.clear();
    prompts.answerText(path("папка"));
    // Opening their folder draws the same single message.
    commands.OpenFileGroup();
    EXPECT_EQ(prompts.texts().filter(QStringLiteral("уже открыт")), QStringList{told});
    EXPECT_EQ(fileNames(), QStringList({"a.in4", "b.in4"}));
}

// A new project bears the default name of a file in its folder, which may be there: it is
// still no project of that file, which opens as a project of its own.
TEST_F(OpenCommandsTest, ANewProjectIsNoProjectOfTheFileItIsNamedAfter)
{
    // New makes a project named "новый.in4" in the last folder. Opening a real file of that name
    // must still read it into a second project.
    commands.New();
    const auto fresh = app().curProj;
    const auto opened = open(copy("two_documents.in4", "новый.in4"));
    EXPECT_NE(opened, fresh);
    EXPECT_EQ(app().colProjs->Count(), 2);
    EXPECT_EQ(opened->colDocuments.Count(), 2);
    EXPECT_TRUE(prompts.texts().filter(QStringLiteral("уже открыт")).isEmpty());
}

TEST_F(OpenCommandsTest, OpenAFolderOpensItsIn4AndXmlFilesEachAsAProject)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("папка")));
    copy("two_documents.in4", "папка/a.in4");
    copy("co_owner.in4", "папка/b.IN4");
    copy("empty.in4", "папка/c.txt");
    copy("two_documents.in4", "папка/d.XML");
    prompts.answerText(path("папка"));
    commands.OpenFileGroup();

    EXPECT_EQ(fileNames(), QStringList({"a.in4", "b.IN4"}));
    ASSERT_NE(app().curProj, nullptr);
    EXPECT_EQ(app().curProj->iFileName, QStringLiteral("b.IN4"));
    EXPECT_FALSE(app().curProj->iPrModify());
    EXPECT_EQ(prompts.shown().front().title, QStringLiteral("Укажите папку с файлами in4..."));
    // The XML file is handed to its reader, which reports that it is not there yet.
    EXPECT_EQ(prompts.shown().size(), 2u);
    EXPECT_TRUE(lastText().contains(QStringLiteral("d.XML")));
}

TEST_F(OpenCommandsTest, ACancelledFolderChoiceOpensNothing)
{
    // A cancelled folder question opens nothing.
    prompts.answerCancel();
    commands.OpenFileGroup();
    EXPECT_EQ(app().colProjs->Count(), 0);
}

TEST_F(OpenCommandsTest, RecentFileReopensWithoutMovingItsEntry)
{
    const QString first = copy("two_documents.in4", "один.in4");
    const QString second = copy("co_owner.in4", "два.in4");
    // Each added entry goes to the front, so after both adds first is at index 1.
    FileCommands::AddFileHistory(first);
    FileCommands::AddFileHistory(second);
    // The folder is cleared to show that the recent open sets it again from the file's own folder.
    app().settings.pathFolder.clear();

    // Reopening first leaves the entry order as it was and shows no prompt.
    commands.OpenRecent(1);
    ASSERT_NE(app().curProj, nullptr);
    EXPECT_EQ(app().curProj->iFullFileName(), first);
    EXPECT_EQ(app().recentFiles.entries(), QStringList({second, first}));
    EXPECT_EQ(app().settings.FullFilename, first);
    EXPECT_EQ(app().settings.FileName, QStringLiteral("один.in4"));
    EXPECT_EQ(app().settings.pathFolder, folder.path() + u'/');
    EXPECT_TRUE(prompts.shown().empty());
}

// A file named without the dialog that is not there is refused as the dialog refuses
// one, with its path, and opens nothing; a recent entry stays listed all the same.
TEST_F(OpenCommandsTest, ANamedFileThatIsNotThereIsRefusedWithItsPath)
{
    // There are three routes with no dialog: the command line, a recent entry, and a folder whose
    // name ends in .in4. Each gets the not-exists message with the path added after a newline.
    const auto current = open(copy("two_documents.in4"));
    const QString gone = path("нема.in4");
    const QString folderNamedLikeAFile = path("папка.in4");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("папка.in4")));
    struct Route {
        const char* what;
        QString missing;
        std::function<void()> run;
    };
    const Route routes[] = {
        {"command line", gone, [&] { commands.OpenCommandLine(gone); }},
        {"recent list", gone, [&] {
             FileCommands::AddFileHistory(gone);
             commands.OpenRecent(0);
         }},
        {"a folder is no file", folderNamedLikeAFile, [&] { commands.OpenCommandLine(folderNamedLikeAFile); }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.what);
        prompts.clear();
        route.run();
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(lastText(), QStringLiteral("Этот файл не существует\n") + QDir::toNativeSeparators(route.missing));
        EXPECT_EQ(prompts.shown().back().title, QStringLiteral("Открытие файла"));
        EXPECT_EQ(app().curProj, current);
        EXPECT_EQ(app().colProjs->Count(), 1);
        EXPECT_EQ(app().settings.FullFilename, current->iFullFileName());
    }
    // Only the recent route added an entry, and the failed open left it in the list.
    EXPECT_EQ(app().recentFiles.entries(), QStringList({gone}));
}

// What is added is in the project, not in its file: the project is modified.
TEST_F(OpenCommandsTest, AddReadsAFileIntoTheCurrentProject)
{
    // Adding reads the second file into the open project. The document count grows, the project is
    // marked modified and no new project is made.
    const auto project = open(copy("two_documents.in4"));
    const int documents = project->colDocuments.Count();
    ASSERT_FALSE(project->iPrModify());
    prompts.answerFile(copy("co_owner.in4"));
    commands.AddFileToProj();

    EXPECT_EQ(app().curProj, project);
    EXPECT_GT(project->colDocuments.Count(), documents);
    EXPECT_EQ(app().colProjs->Count(), 1);
    EXPECT_TRUE(project->iPrModify());
    EXPECT_EQ(prompts.shown().back().file.title, QStringLiteral("Загрузить IN4"));
    EXPECT_EQ(prompts.shown().back().file.filter, QStringLiteral("Файлы IN4 (*.in4)|*.in4"));
}

// A damaged file reports the open error. The project's document count and unmodified flag stay as
// they were.
TEST_F(OpenCommandsTest, AddingADamagedFileLeavesTheProjectAsItWas)
{
    const auto project = open(copy("two_documents.in4"));
    const int documents = project->colDocuments.Count();
    prompts.answerFile(copy("bad_ci.in4"));
    commands.AddFileToProj();
    EXPECT_TRUE(lastText().startsWith(QStringLiteral("Ошибка открытия файла: ")));
    EXPECT_EQ(app().curProj, project);
    EXPECT_EQ(project->colDocuments.Count(), documents);
    EXPECT_FALSE(project->iPrModify());
}

// New names its project "новый.in4" in the fixture folder, gives it a DOM tree and leaves it
// unmodified.
TEST_F(OpenCommandsTest, NewMakesAnEmptyCurrentProjectInTheLastFolder)
{
    commands.New();
    const auto project = app().curProj;
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->iFullFileName(), path("новый.in4"));
    EXPECT_EQ(app().settings.FileName, QStringLiteral("новый.in4"));
    EXPECT_FALSE(project->iPrModify());
    EXPECT_TRUE(project->mDOMDocument.hasTree());
    EXPECT_EQ(app().colProjs->Count(), 1);
}

}  // namespace

// An XML file from the xmlread data opens as the current project, with one polygon and at least
// one point.
TEST_F(OpenCommandsTest, OpenAnXmlFileMakesItTheCurrentProject)
{
    const QString target = path("Ділянка.xml");
    ASSERT_TRUE(QFile::copy(QStringLiteral(SARTOL_TEST_DATA "/xmlread/polyline.xml"), target));
    const auto project = open(target);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->iFullFileName(), target);
    EXPECT_EQ(app().colProjs->Count(), 1);
    EXPECT_EQ(project->colPolygons.Count(), 1);
    EXPECT_GT(project->colPoints.Count(), 0);
}
