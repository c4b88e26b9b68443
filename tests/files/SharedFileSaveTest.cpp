#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "SharedFolderFixture.h"
#include "platform/io/AtomicFile.h"
#include "support/AccessControl.h"
#include "support/FileOwnership.h"
#include "support/FullFilesystem.h"
#include "support/OrdinaryUser.h"

namespace {

using namespace TestAccounts;

// A project saved as IN4 keeps its old text as ".bak"; one saved as XML has its IN4 text
// beside it as ".tmp", and keeps no backup: a copy of its own holds its old content while
// it is written in place.
struct SavedFormat {
    const char* file;
    const char* companion;
    const char* copy;
};
const SavedFormat kSavedFormats[] = {{"Квартал.in4", "Квартал.bak", "Квартал.bak"},
                                     {"Квартал.xml", "Квартал.tmp", "Квартал.xml.bak"}};

using SharedFileSaveTest = SharedFolderFixture;

// The colleague's file with its content: his, in the group, for the group to write.
void placeColleaguesFile(const QString& file, const QByteArray& content)
{
    placeGroupFile(file, content, colleague);
}

// A member of the group saves a colleague's project on a small disk nearly full: the write
// over the file's own bytes fails. He frees some room, not enough, and saves again; then
// enough, and saves once more. Through both failures the old content stays whole in the
// visible copy that both messages name, and the file itself keeps it; the save that
// succeeds leaves the new content, and the copy with the old one: the IN4 backup, or a copy
// of its own, which it names.
TEST_F(SharedFileSaveTest, OnAFullDiskTheOldContentStaysWholeInTheCopyTheMessagesName)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    for (const SavedFormat& format : kSavedFormats) {
        SCOPED_TRACE(format.file);
        FullFilesystem disk(QStringLiteral("1m"));
        SKIP_UNLESS_MOUNTED(disk);
        const QString shared = emptyGroupFolder(disk.filePath("group"));
        const QString file = shared + "/" + format.file;
        const QString copy = shared + "/" + format.copy;
        const auto project = projectFor(file);
        // A text of some pages, so that the new content needs pages more than his file has.
        project->setBC_L({QString(3 * 4096, u'Ж')});
        ASSERT_EQ(save(*project).toStdString(), "");
        const QByteArray fresh = bytesOf(file);
        // His file is short: the new content needs pages more than it has.
        const QByteArray old = fresh.left(100);
        placeColleaguesFile(file, old);
        const QString companion = shared + "/" + format.companion;
        if (QFileInfo::exists(companion)) {
            ASSERT_TRUE(FileOwnership::give(companion, colleague, sharedGroup, 0664));
        }
        const qint64 besideRoom = QFileInfo(companion).size();
        const qint64 page = 4096;
        // Room for the new content beside the file, the copy, the note and the text beside
        // an XML file, but not for the file to grow.
        disk.fillLeaving(besideRoom + fresh.size() + 3 * page);
        const QString first = saveAsMember(*project);
        const QString named = QDir::toNativeSeparators(copy);
        EXPECT_TRUE(first.contains("No space left on device")) << first.toStdString();
        EXPECT_TRUE(first.contains(named)) << first.toStdString();
        EXPECT_EQ(bytesOf(copy), old);
        EXPECT_EQ(bytesOf(file), old);
        EXPECT_TRUE(project->iPrModify());

        disk.fillLeaving(fresh.size() + page);
        const QString second = saveAsMember(*project);
        EXPECT_TRUE(second.contains(named)) << second.toStdString();
        EXPECT_EQ(bytesOf(copy), old);
        EXPECT_EQ(bytesOf(file), old);

        disk.release();
        const bool backup = QString(format.copy) == format.companion;
        const QString note = shared + "/." + format.file + ".unfinished";
        EXPECT_EQ(saveAsMember(*project), backup ? QString()
                                                 : QStringLiteral("Файл %1 записан, но копия %2, названная в отметке о "
                                                                  "незавершённой записи %3, оставлена как есть.")
                                                       .arg(QDir::toNativeSeparators(file), named,
                                                            QDir::toNativeSeparators(note)));
        EXPECT_EQ(bytesOf(file), fresh);
        EXPECT_EQ(FileOwnership::of(file).owner, colleague);
        EXPECT_EQ(bytesOf(copy), old);
        EXPECT_EQ(QDir(shared).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

// The program killed at each step of a member's save of a colleague's file: after each kill
// the file holds its old or its new content whole, or the visible copy holds the old one
// whole. The next save writes the new content and finishes what the killed one began:
// no note is left, a copy left is whole (and named as left, not as a failure), and the backup
// it makes holds what the file held, as the kill left it.
TEST_F(SharedFileSaveTest, AKilledSaveLeavesTheFileWholeOrItsOldContentInTheCopy)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    for (const SavedFormat& format : kSavedFormats) {
        SCOPED_TRACE(format.file);
        const QString shared = emptyGroupFolder(path("group"));
        const QString file = shared + "/" + format.file;
        const QString copy = shared + "/" + format.copy;
        const auto project = projectFor(file);
        ASSERT_EQ(save(*project).toStdString(), "");
        // His file has a long tail the new one has not: a kill before it is cut off leaves
        // the file broken.
        const QByteArray old = bytesOf(file) + "\n" + QByteArray(64 * 1024, ' ') + "\n";
        project->setBC_L({QStringLiteral("002")});
        ASSERT_EQ(save(*project).toStdString(), "");
        const QByteArray fresh = bytesOf(file);
        ASSERT_FALSE(old.startsWith(fresh));
        int broken = 0;
        bool finished = false;
        for (int step = 1; !finished; ++step) {
            SCOPED_TRACE(step);
            emptyGroupFolder(shared);
            placeColleaguesFile(file, old);
            finished = !killedWhileSaving(*project, step, member, membersOwnGroup);
            const QByteArray left = bytesOf(file);
            if (finished) {
                EXPECT_EQ(left, fresh);
            } else if (left != old && left != fresh) {
                ++broken;
                EXPECT_EQ(bytesOf(copy), old);
            }
            const QString told = saveAsMember(*project);
            EXPECT_TRUE(told.isEmpty() || told.endsWith(", оставлена как есть.")) << told.toStdString();
            EXPECT_EQ(bytesOf(file), fresh);
            EXPECT_EQ(FileOwnership::of(file).owner, colleague);
            for (const QString& name : QDir(shared).entryList({"*.bak"}, QDir::Files)) {
                const QByteArray kept = bytesOf(shared + "/" + name);
                EXPECT_TRUE(kept == old || kept == fresh || kept == left) << name.toStdString();
            }
            EXPECT_EQ(QDir(shared).entryList({"*.unfinished"}, QDir::Files | QDir::Hidden), QStringList());
        }
        EXPECT_GT(broken, 0) << "no kill came while the file was broken";
    }
}

// The user's own project, private but shared with one colleague through its access list,
// with an attribute of his own: IN4 and XML saves keep the list, the attribute and the
// mode on the file and on its backup or the IN4 text beside it. The colleague may still
// write each of them; the others of the user's group may read none.
TEST_F(SharedFileSaveTest, AnAccessListAndTheUsersAttributesStayThroughSaves)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    SKIP_UNLESS_ACCESS_LISTS(folder.path());
    for (const SavedFormat& format : kSavedFormats) {
        SCOPED_TRACE(format.file);
        const QString file = path(format.file);
        const QString companion = path(format.companion);
        const auto project = projectFor(file);
        ASSERT_EQ(save(*project).toStdString(), "");
        for (const QString& each : {file, companion}) {
            if (QFileInfo::exists(each)) {
                ASSERT_TRUE(FileOwnership::give(each, member, membersOwnGroup, 0600));
            }
        }
        ASSERT_TRUE(AccessControl::setfacl({"-m", "u:41000:rw,g::---", file}));
        ASSERT_TRUE(AccessControl::setAttribute(file, "user.project", "квартал 12"));
        const QString list = AccessControl::accessListOf(file);
        const mode_t mode = FileOwnership::of(file).mode;
        for (int time = 0; time < 2; ++time) {
            const OrdinaryUser saver(member, membersOwnGroup);
            ASSERT_EQ(save(*project).toStdString(), "");
        }
        for (const QString& each : {file, companion}) {
            SCOPED_TRACE(each.toStdString());
            EXPECT_EQ(AccessControl::accessListOf(each), list);
            EXPECT_EQ(AccessControl::attributeOf(each, "user.project"), "квартал 12");
            EXPECT_EQ(FileOwnership::of(each).mode, mode);
            EXPECT_TRUE(AccessControl::mayOpen(each, true, colleague, sharedGroup));
            EXPECT_FALSE(AccessControl::mayOpen(each, false, groupMate, membersOwnGroup));
        }
        for (const QString& each : {file, companion}) QFile::remove(each);
    }
}

}  // namespace
