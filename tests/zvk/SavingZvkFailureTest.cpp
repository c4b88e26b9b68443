#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ZvkFixture.h"
#include "formats/mIOfile.h"
#include "formats/other/SavingZvk.h"
#include "platform/io/AtomicFile.h"
#include "support/FullFilesystem.h"

namespace {

class SavingZvkFailureTest : public ZvkFixture {
protected:
    SavingZvk& writer() { return app().ioFiles->SavingZvk(); }
    std::shared_ptr<mPolygon> addParcel(const QString& number, const QList<Point>& points)
    {
        auto parcel = project->colPolygons.Add();
        parcel->ProektName = number;
        parcel->ColMetric = contour(points);
        return parcel;
    }
    void exportInto(const QString& folderPath)
    {
        prompts.answerText(folderPath);
        writer().WriteCollZvk(project.get(), shell);
    }
    void saveChosen(const std::shared_ptr<mPolygon>& parcel, const QString& file)
    {
        prompts.answerFile(file);
        if (QFileInfo::exists(file)) prompts.answer(Prompts::Answer::Yes);
        writer().WriteZvk(parcel.get(), nullptr, project.get(), shell);
    }
};

// On a full or read-only disk the folder export and a chosen file leave the catalogues
// there byte for byte and name every file not written.
TEST_F(SavingZvkFailureTest, ARefusingDiskKeepsTheCataloguesAndNamesThem)
{
    const auto first = addParcel("1", kSquare);
    addParcel("2", kSquare);
    for (const auto refusal : {FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly}) {
        SCOPED_TRACE(static_cast<int>(refusal));
        FullFilesystem disk;
        SKIP_UNLESS_MOUNTED(disk);
        exportInto(disk.path());
        ASSERT_EQ(disk.files().size(), 2u);
        first->ColMetric = contour({{"a", 1, 1}, {"b", 2, 1}, {"c", 2, 2}});
        const FullFilesystem::Files before = disk.files();
        disk.refuse(refusal);
        prompts.clear();

        exportInto(disk.path());
        saveChosen(first, disk.filePath("d1.zvk"));

        EXPECT_EQ(disk.changesSince(before), "");
        ASSERT_EQ(messages().size(), 2);
        EXPECT_TRUE(messages()[0].contains("d1.zvk") && messages()[0].contains("d2.zvk")) << messages()[0].toStdString();
        EXPECT_TRUE(messages()[1].contains(disk.filePath("d1.zvk"))) << messages()[1].toStdString();
    }
}

// A link planted at a catalogue's name, dangling or not, is not written through by the
// folder export, which names its files from the parcels; the message names the file.
TEST_F(SavingZvkFailureTest, ALinkAtAnExportedNameIsRefusedByName)
{
    addParcel("1", kSquare);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.zvk");
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling);
        prompts.clear();
        QFile::remove(path("d1.zvk"));
        QFile::remove(victim);
        if (!dangling) {
            ASSERT_TRUE(AtomicFile::writeWhole(victim, "theirs").isEmpty());
        }
        ASSERT_TRUE(QFile::link(victim, path("d1.zvk")));

        exportInto(folder.path());

        EXPECT_EQ(QFile::exists(victim), !dangling);
        if (!dangling) {
            QFile theirs(victim);
            ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
            EXPECT_EQ(theirs.readAll(), "theirs");
        }
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].contains("d1.zvk")) << messages()[0].toStdString();
    }
}

// A link the user picks in the save dialog is the user's own: the catalogue is written
// where it leads, dangling or not, and the link stays a link.
TEST_F(SavingZvkFailureTest, ALinkPickedInTheSaveDialogIsWrittenThrough)
{
    const auto parcel = addParcel("1", kSquare);
    QTemporaryDir elsewhere;
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling);
        prompts.clear();
        const QString target = elsewhere.filePath(dangling ? "new.zvk" : "theirs.zvk");
        const QString picked = path(dangling ? "picked-new.zvk" : "picked.zvk");
        if (!dangling) {
            ASSERT_TRUE(AtomicFile::writeWhole(target, "theirs").isEmpty());
        }
        ASSERT_TRUE(QFile::link(target, picked));

        saveChosen(parcel, picked);

        EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
        EXPECT_TRUE(QFileInfo(picked).isSymLink());
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_NE(written.readAll(), "theirs");
    }
}

}  // namespace
