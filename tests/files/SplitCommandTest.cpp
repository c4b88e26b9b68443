#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FileCommandsFixture.h"
#include "app/cProjs.h"
#include "model/mDocument.h"
#include "platform/io/AtomicFile.h"
#include "support/FullFilesystem.h"
#include "support/RecordingDesktop.h"

namespace {

// File > split per document, run the way the menu runs it, on two_documents.in4 (two
// neighbouring parcels, one owner each, and a stored adjacent parcel) saved as кв5.in4.
class SplitCommandTest : public FileCommandsFixture {
protected:
    std::shared_ptr<mProj> openSource()
    {
        const auto source = open(copy(QStringLiteral("two_documents.in4"), QStringLiteral("кв5.in4")));
        prompts.clear();
        views.clear();
        app().UnSmeg = QStringLiteral("-");
        return source;
    }
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& shown : prompts.shown())
            if (shown.kind == ScriptedPrompts::Kind::Message) texts << shown.text;
        return texts;
    }
};

// The wait window tells the documents written, then the files opened, and goes each time.
TEST_F(SplitCommandTest, TheWaitWindowFollowsTheWritingAndTheOpening)
{
    openSource();
    RecordingWaitWindow wait;
    app().setWaitWindow(&wait);
    commands.SplitProj();
    app().setWaitWindow(nullptr);
    EXPECT_EQ(wait.events, QStringList({QStringLiteral("show: Разбиение по участкам | Документ 0 из 2"),
                                        QStringLiteral("line2: Документ 1 из 2"), QStringLiteral("line2: Документ 2 из 2"),
                                        QStringLiteral("hide"),
                                        QStringLiteral("show: Открытие файлов | Пожалуйста, подождите..."),
                                        QStringLiteral("line2: Выполнено - 50%"), QStringLiteral("line2: Выполнено - 100%"),
                                        QStringLiteral("hide")}));
}

TEST_F(SplitCommandTest, EveryFileIsOpenedAndTheLastIsCurrent)
{
    const auto source = openSource();
    source->setIPrModify(true);
    app().flagSemVisible = true;

    commands.SplitProj();

    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(source->iFullFileName(), path("кв5.in4"));
    EXPECT_TRUE(source->iPrModify());
    const auto opened = projects();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], source);
    EXPECT_EQ(app().curProj, opened[2]);
    for (size_t i = 1; i < opened.size(); ++i) {
        SCOPED_TRACE(i);
        const mProj& split = *opened[i];
        EXPECT_EQ(split.colDocuments.Count(), 1);
        EXPECT_EQ(split.colPolygons.Count(), 1);
        EXPECT_FALSE(split.iPrModify());
        EXPECT_TRUE(QFileInfo::exists(split.iFullFileName()));
        EXPECT_EQ(QFileInfo(split.iFullFileName()).path(), folder.path());
        // Each names at least its neighbour across the common side.
        EXPECT_GE(split.colSmejnik.Count(), 2);
    }
    EXPECT_EQ(opened[1]->colPolygons.Item(1)->SC_NomUch, QStringLiteral("0001"));
    EXPECT_EQ(opened[2]->colPolygons.Item(1)->SC_NomUch, QStringLiteral("0002"));
    EXPECT_EQ(filesInFolder().size(), 3);
    EXPECT_TRUE(views.startsWith(QStringLiteral("write back")));
    EXPECT_TRUE(views.contains(QStringLiteral("tree")));
}

// Whatever goes wrong is told once at the end, naming the documents; what was written is
// opened and nothing half-written is left.
TEST_F(SplitCommandTest, FailuresAreToldInOneMessage)
{
    struct Case {
        const char* what;
        std::function<void(mProj&)> spoil;
        int filesOpened;
        QStringList startsOfLines;
    };
    const QString gone = path(QStringLiteral("нет/кв5.in4"));
    const std::vector<Case> cases = {
        {"the folder cannot be written",
         [&](mProj& project) { project.setIFullFileName(gone); },
         0,
         {"Ошибка в файле " + QDir::toNativeSeparators(path("нет/")), "Ошибка в файле "}},
        {"a document without owner",
         [](mProj& project) { project.colDocuments.Item(2)->LinkOwner.Clear(); },
         2,
         {"Смежники не определены полностью.", "Документы без владельца: D_00002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().colProjs->Clear();
        for (const QString& file : filesInFolder()) QFile::remove(path(file));
        const auto source = openSource();
        c.spoil(*source);

        commands.SplitProj();

        ASSERT_EQ(messages().size(), 1);
        const QStringList lines = messages().front().split(u'\n');
        ASSERT_GE(lines.size(), c.startsOfLines.size());
        for (qsizetype i = 0; i < c.startsOfLines.size(); ++i) EXPECT_TRUE(lines[i].startsWith(c.startsOfLines[i])) << lines[i].toStdString();
        EXPECT_EQ(prompts.shown().front().icon, Prompts::Icon::Warning);
        EXPECT_EQ(int(projects().size()), 1 + c.filesOpened);
        EXPECT_EQ(filesInFolder().size(), 1 + c.filesOpened);
    }
}

// On a full or read-only disk the split writes and opens nothing (no empty file), leaves
// what was in the folder byte for byte, and says why for each file.
TEST_F(SplitCommandTest, ARefusingDiskOpensNothingAndSaysWhy)
{
    for (const auto refusal : {FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        FullFilesystem disk;
        SKIP_UNLESS_MOUNTED(disk);
        app().colProjs->Clear();
        const QString source = disk.filePath(QStringLiteral("кв5.in4"));
        ASSERT_TRUE(QFile::copy(copy(QStringLiteral("two_documents.in4")), source));
        open(source);
        prompts.clear();
        app().UnSmeg = QStringLiteral("-");
        const FullFilesystem::Files before = disk.files();
        disk.refuse(refusal);

        commands.SplitProj();

        EXPECT_EQ(disk.changesSince(before), "");
        EXPECT_EQ(projects().size(), 1u);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages().front().count(QStringLiteral("Ошибка в файле ") + QDir::toNativeSeparators(disk.path())), 2)
            << messages().front().toStdString();
    }
}

// The name a split file takes when its own is occupied.
QString besideName(const QString& name)
{
    return QString(name).replace(QStringLiteral(".in4"), QStringLiteral("_1.in4"));
}

// A link planted at a split file's name, dangling or not, is never written through: its
// name is passed over, the file goes beside it, and the link stays as it was.
TEST_F(SplitCommandTest, LinksAtTheTargetsAreNotWrittenThrough)
{
    openSource();
    commands.SplitProj();
    QStringList names = filesInFolder();
    names.removeAll(QStringLiteral("кв5.in4"));
    ASSERT_EQ(names.size(), 2);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.in4"));
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling);
        app().colProjs->Clear();
        for (const QString& name : names) {
            QFile::remove(path(name));
            QFile::remove(path(besideName(name)));
        }
        QFile::remove(victim);
        if (!dangling) {
            ASSERT_TRUE(AtomicFile::writeWhole(victim, "theirs").isEmpty());
        }
        for (const QString& name : names) ASSERT_TRUE(QFile::link(victim, path(name)));
        openSource();

        commands.SplitProj();

        EXPECT_EQ(QFile::exists(victim), !dangling);
        if (!dangling) {
            QFile theirs(victim);
            ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
            EXPECT_EQ(theirs.readAll(), "theirs");
        }
        EXPECT_EQ(projects().size(), 3u);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        for (const QString& name : names) {
            EXPECT_TRUE(AtomicFile::isLink(path(name))) << name.toStdString();
            EXPECT_TRUE(QFileInfo(path(besideName(name))).isFile()) << name.toStdString();
        }
    }
}

}  // namespace
