#include <QDir>
#include <gtest/gtest.h>

#include "FileCommandsFixture.h"
#include "app/cProjs.h"
#include "model/mDocument.h"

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
         {"Ошибка записи файла " + QDir::toNativeSeparators(path("нет/")), "Ошибка записи файла "}},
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

}  // namespace
