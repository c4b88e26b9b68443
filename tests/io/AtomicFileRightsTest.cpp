#include "platform/io/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/AccessControl.h"
#include "support/FileOwnership.h"
#include "support/FullFilesystem.h"
#include "support/NoteTexts.h"
#include "support/OrdinaryUser.h"
#include "support/Umask.h"
#include "WrittenFiles.h"

namespace {

using namespace TestAccounts;

// A folder shared by the colleague's group, empty.
QString groupFolder(const QString& path)
{
    QDir(path).removeRecursively();
    EXPECT_TRUE(QDir().mkpath(path));
    EXPECT_TRUE(FileOwnership::give(path, colleague, sharedGroup, 0775));
    return path;
}

class AtomicFileRightsTest : public ::testing::Test {
protected:
    void SetUp() override { OrdinaryUser::shareFolder(m_dir.path()); }
    void TearDown() override { AtomicFile::setFaultHook({}); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// A new file gets what the user's umask leaves of the rights for every reader, as every
// program's new files do: a user who keeps his files private gets a private file.
TEST_F(AtomicFileRightsTest, ANewFileTakesWhatTheUmaskGives)
{
    const struct {
        mode_t umask;
        mode_t mode;
    } cases[] = {{077, 0600}, {027, 0640}, {022, 0644}, {002, 0664}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.umask);
        const QString target = path("new.in4");
        QFile::remove(target);
        QString error;
        {
            const Umask mask(c.umask);
            const OrdinaryUser user;
            ASSERT_TRUE(written(target, "new", {}, error)) << error.toStdString();
        }
        EXPECT_EQ(FileOwnership::of(target).mode, c.mode);
    }
}

// A replaced file keeps its mode whatever the umask; its backup and a file that belongs to
// it take that mode too, however readable an older one was.
TEST_F(AtomicFileRightsTest, AReplacedFileKeepsItsModeAndWhatBelongsToItTakesIt)
{
    const Umask mask(022);
    for (const mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664)}) {
        SCOPED_TRACE(mode);
        const OrdinaryUser user;
        for (const char* name : {"a.in4", "a.bak", "a.tmp"}) {
            QFile::remove(path(name));
            ASSERT_TRUE(AtomicFile::writeWhole(path(name), "old").isEmpty());
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path("a.in4")).constData(), mode), 0);
        QString error;
        ASSERT_TRUE(written(path("a.in4"), "new", path("a.bak"), error)) << error.toStdString();
        AtomicFile companion(path("a.tmp"));
        companion.setRightsFrom(path("a.in4"));
        ASSERT_TRUE(companion.open() && companion.write("text") && companion.commit());

        EXPECT_EQ(FileOwnership::of(path("a.in4")).mode, mode);
        EXPECT_EQ(FileOwnership::of(path("a.bak")).mode, mode);
        EXPECT_EQ(FileOwnership::of(path("a.tmp")).mode, mode);
        EXPECT_EQ(bytesAt(path("a.bak")), "old");
    }
}

// Files shared in a group folder (no set-group-id on it), saved by a member of the group:
// a colleague's file stays his, in his group, the same file; the saver's own file keeps
// the shared group rather than taking the saver's. The backup is readable by the same group.
TEST_F(AtomicFileRightsTest, AFileInAGroupFolderKeepsItsOwnerAndGroup)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QString folder = path("group");
    ASSERT_TRUE(QDir().mkpath(folder));
    give(folder, colleague, sharedGroup, 0775);
    const struct {
        const char* whose;
        uid_t owner;
        mode_t mode;
        bool sameFile;
    } cases[] = {{"a colleague's", colleague, 0664, true}, {"the saver's own", member, 0660, false}};
    for (const auto& c : cases) {
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(std::string(c.whose) + (withBackup ? ", with a backup" : ", without one"));
            const QString target = folder + "/a.in4";
            const QString backup = withBackup ? folder + "/a.bak" : QString();
            for (const QString& old : {target, folder + "/a.bak"}) QFile::remove(old);
            ASSERT_TRUE(AtomicFile::writeWhole(target, "old").isEmpty());
            give(target, c.owner, sharedGroup, c.mode);
            const FileOwnership before = FileOwnership::of(target);
            QString error;
            {
                const OrdinaryUser saver(member, membersOwnGroup, {sharedGroup});
                ASSERT_TRUE(written(target, "new", backup, error)) << error.toStdString();
            }
            const FileOwnership after = FileOwnership::of(target);
            EXPECT_EQ(bytesAt(target), "new");
            EXPECT_EQ(after.owner, c.owner);
            EXPECT_EQ(after.group, sharedGroup);
            EXPECT_EQ(after.mode, c.mode);
            EXPECT_EQ(after.inode == before.inode, c.sameFile);
            if (withBackup) {
                EXPECT_EQ(bytesAt(backup), "old");
                EXPECT_EQ(FileOwnership::of(backup).group, sharedGroup);
                EXPECT_EQ(FileOwnership::of(backup).mode, c.mode);
            }
            EXPECT_EQ(entries(folder), withBackup ? QStringList({"a.bak", "a.in4"}) : QStringList{"a.in4"});
        }
    }
}

// A colleague's file written in place on a disk that fills during that write: the message
// says why and names the visible copy holding the old content, which is whole, and the
// file has its old content back.
TEST(AtomicFileInPlaceTest, AFailedWriteInPlaceNamesTheCopyOfTheOldContent)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QByteArray old(4096, 'o');
    const QByteArray fresh(48 * 1024, 'n');
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with a backup" : "without one");
        FullFilesystem disk(QStringLiteral("256k"));
        SKIP_UNLESS_MOUNTED(disk);
        const QString folder = disk.filePath("group");
        ASSERT_TRUE(QDir().mkpath(folder));
        give(folder, colleague, sharedGroup, 0775);
        const QString target = folder + "/a.in4";
        ASSERT_TRUE(AtomicFile::writeWhole(target, old).isEmpty());
        give(target, colleague, sharedGroup, 0664);
        // Room for the new content beside the file and the copy of the old, and a little more.
        disk.fillLeaving(fresh.size() + old.size() + 4 * 4096);
        QString error;
        {
            const OrdinaryUser saver(member, membersOwnGroup, {sharedGroup});
            EXPECT_FALSE(written(target, fresh, withBackup ? folder + "/a.bak" : QString(), error));
        }
        EXPECT_TRUE(error.startsWith("No space left on device; файл оставлен как был")) << error.toStdString();
        const QString copy = folder + (withBackup ? "/a.bak" : "/a.in4.bak");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
                  withBackup ? QStringList({"a.bak", "a.in4"}) : QStringList({"a.in4", "a.in4.bak"}));
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(copy))) << error.toStdString();
        EXPECT_EQ(bytesAt(copy), old);
        EXPECT_EQ(bytesAt(target), old);
        EXPECT_EQ(FileOwnership::of(target).owner, colleague);
    }
}

// A write in place that leaves the file broken (its old content cannot be put back either)
// leaves that content whole in the visible copy. Later writes keep the copy as it is and name
// it, rather than copying the broken file over it: what the file holds goes to a copy of its
// own, which a later failure names as holding it, and which takes the place of the backup
// where the copy holds the backup's name. The first that succeeds leaves the copy too, with
// the content before the failure, and names it.
TEST_F(AtomicFileRightsTest, TheCopyOfTheOldContentOutlivesTheWritesThatFail)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    const QByteArray old = "the colleague's old content, longer than the new";
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with a backup" : "without one");
        const QString folder = groupFolder(path("group"));
        const QString target = folder + "/a.xml";
        const QString copy = folder + (withBackup ? "/a.bak" : "/a.xml.bak");
        const QString backup = withBackup ? copy : QString();
        ASSERT_TRUE(AtomicFile::writeWhole(target, old).isEmpty());
        give(target, colleague, sharedGroup, 0664);
        // Once the new bytes are there, every write over the file's own bytes fails.
        int steps = 0;
        AtomicFile::setFaultHook([&](AtomicFile::Stage stage, const QString& at) {
            return stage == AtomicFile::Stage::InPlace && at == target && ++steps > 1;
        });
        const OrdinaryUser saver(member, membersOwnGroup, {sharedGroup});
        QString error;
        EXPECT_FALSE(written(target, "new", backup, error));
        EXPECT_TRUE(error.contains("файл записан не полностью; прежнее содержимое файла сохранено в " +
                                   QDir::toNativeSeparators(copy)))
            << error.toStdString();
        EXPECT_NE(bytesAt(target), old);
        EXPECT_EQ(bytesAt(copy), old);

        const QByteArray broken = bytesAt(target);
        EXPECT_FALSE(written(target, "newer", backup, error));
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(copy) + ", названная в отметке")) << error.toStdString();
        const QString brokenCopy = folder + (withBackup ? "/a.xml.bak" : "/a.xml.1.bak");
        EXPECT_EQ(NoteTexts::copiesNamedIn(error), QStringList{QDir::toNativeSeparators(brokenCopy)})
            << error.toStdString();
        EXPECT_EQ(bytesAt(brokenCopy), broken);
        EXPECT_EQ(bytesAt(copy), old);

        AtomicFile::setFaultHook({});
        AtomicFile newest(target);
        if (withBackup) newest.setBackup(target, backup);
        ASSERT_TRUE(newest.open() && newest.write("newest") && newest.commit()) << newest.errorString().toStdString();
        EXPECT_EQ(bytesAt(target), "newest");
        EXPECT_EQ(FileOwnership::of(target).owner, colleague);
        EXPECT_EQ(bytesAt(copy), old);
        EXPECT_TRUE(newest.warnings().join(u'\n').contains(QDir::toNativeSeparators(copy) + ", названная в отметке"))
            << newest.warnings().join(u'\n').toStdString();
        // The copies of the broken file: the failure's, and the backup of the success where the
        // copy holds the backup's name.
        QStringList copiesOfTheBrokenFile{QFileInfo(brokenCopy).fileName()};
        if (withBackup) copiesOfTheBrokenFile << "a.xml.1.bak";
        QStringList expected = QStringList({QFileInfo(copy).fileName(), "a.xml"}) + copiesOfTheBrokenFile;
        expected.sort();
        EXPECT_EQ(entries(folder), expected);
        for (const QString& each : copiesOfTheBrokenFile)
            EXPECT_EQ(bytesAt(folder + "/" + each), broken) << each.toStdString();
    }
}

// A file the user shares with one colleague through its access list, with an attribute of
// his own: a save replaces it keeping the list, the attribute and the mode, and its backup
// and the file beside it take them too. The colleague may still write each; the others of
// the file's group may read none.
TEST_F(AtomicFileRightsTest, AReplacedFileKeepsItsAccessListAndAttributes)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    SKIP_UNLESS_ACCESS_LISTS(m_dir.path());
    const QString target = path("a.in4");
    ASSERT_TRUE(AtomicFile::writeWhole(target, "old").isEmpty());
    give(target, member, membersOwnGroup, 0600);
    ASSERT_TRUE(AccessControl::setfacl({"-m", "u:41000:rw,g::---", target}));
    ASSERT_TRUE(AccessControl::setAttribute(target, "user.project", "квартал 12"));
    const QString list = AccessControl::accessListOf(target);
    ASSERT_TRUE(list.contains("user:41000:rw-")) << list.toStdString();
    const FileOwnership before = FileOwnership::of(target);
    {
        const OrdinaryUser saver(member, membersOwnGroup);
        QString error;
        ASSERT_TRUE(written(target, "new", path("a.bak"), error)) << error.toStdString();
        AtomicFile beside(path("a.tmp"));
        beside.setRightsFrom(target);
        ASSERT_TRUE(beside.open() && beside.write("text") && beside.commit()) << beside.errorString().toStdString();
    }
    EXPECT_NE(FileOwnership::of(target).inode, before.inode);
    for (const char* name : {"a.in4", "a.bak", "a.tmp"}) {
        SCOPED_TRACE(name);
        const QString file = path(name);
        EXPECT_EQ(AccessControl::accessListOf(file), list);
        EXPECT_EQ(AccessControl::attributeOf(file, "user.project"), "квартал 12");
        EXPECT_EQ(FileOwnership::of(file).mode, before.mode);
        EXPECT_EQ(FileOwnership::of(file).group, membersOwnGroup);
        EXPECT_TRUE(AccessControl::mayOpen(file, true, colleague, sharedGroup));
        EXPECT_FALSE(AccessControl::mayOpen(file, false, groupMate, membersOwnGroup));
    }
}

// A folder whose default access list grants a colleague what every new file in it gets:
// a file the user keeps from him (it has no such list) is replaced without it, and so is
// its backup.
TEST_F(AtomicFileRightsTest, AFoldersDefaultAccessListDoesNotWidenAReplacedFile)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    SKIP_UNLESS_ACCESS_LISTS(m_dir.path());
    const QString folder = path("shared");
    ASSERT_TRUE(QDir().mkpath(folder));
    give(folder, member, membersOwnGroup, 0770);
    ASSERT_TRUE(AccessControl::setfacl({"-d", "-m", "u:41000:rw", folder}));
    const QString target = folder + "/a.in4";
    ASSERT_TRUE(AtomicFile::writeWhole(target, "old").isEmpty());
    ASSERT_TRUE(AccessControl::setfacl({"-b", target}));
    give(target, member, membersOwnGroup, 0640);
    const QString list = AccessControl::accessListOf(target);
    {
        const OrdinaryUser saver(member, membersOwnGroup);
        QString error;
        ASSERT_TRUE(written(target, "new", folder + "/a.bak", error)) << error.toStdString();
    }
    for (const QString& file : {target, folder + "/a.bak"}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(AccessControl::accessListOf(file), list);
        EXPECT_EQ(FileOwnership::of(file).mode, 0640u);
        EXPECT_FALSE(AccessControl::mayOpen(file, false, colleague, sharedGroup));
    }
}

// A colleague's file that he shares with the saver alone through its access list, the
// saver not in its group: it is written in place and keeps its list. Its backup is the
// saver's, in his own group, which may use nothing of it: only the named users keep their
// rights on it.
TEST_F(AtomicFileRightsTest, TheBackupOfAFileInAGroupTheSaverIsNotInLeavesHisGroupOut)
{
    SKIP_UNLESS_ACTING_AS_OTHERS();
    SKIP_UNLESS_ACCESS_LISTS(m_dir.path());
    const QString folder = groupFolder(path("group"));
    ASSERT_TRUE(AccessControl::setfacl({"-m", "u:43000:rwx", folder}));
    const QString target = folder + "/a.in4";
    ASSERT_TRUE(AtomicFile::writeWhole(target, "old").isEmpty());
    give(target, colleague, sharedGroup, 0640);
    ASSERT_TRUE(AccessControl::setfacl({"-m", "u:43000:rw", target}));
    const QString list = AccessControl::accessListOf(target);
    const FileOwnership before = FileOwnership::of(target);
    {
        const OrdinaryUser saver(member, membersOwnGroup);
        QString error;
        ASSERT_TRUE(written(target, "new", folder + "/a.bak", error)) << error.toStdString();
    }
    EXPECT_EQ(bytesAt(target), "new");
    EXPECT_EQ(FileOwnership::of(target).inode, before.inode);
    EXPECT_EQ(AccessControl::accessListOf(target), list);
    const QString backup = folder + "/a.bak";
    EXPECT_EQ(bytesAt(backup), "old");
    EXPECT_EQ(FileOwnership::of(backup).group, membersOwnGroup);
    EXPECT_TRUE(AccessControl::accessListOf(backup).contains("user:43000:rw-"))
        << AccessControl::accessListOf(backup).toStdString();
    EXPECT_TRUE(AccessControl::mayOpen(backup, false, member, membersOwnGroup));
    EXPECT_FALSE(AccessControl::mayOpen(backup, false, groupMate, membersOwnGroup));
}

// A last step on the finished temporary file (a post-processor) sees the whole content;
// what it changes is what replaces the target, and when it fails the target stays as it was.
TEST_F(AtomicFileRightsTest, ALastStepRunsBeforeTheTargetIsReplaced)
{
    const QString target = path("a.xml");
    ASSERT_TRUE(AtomicFile::writeWhole(target, "old").isEmpty());
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails);
        AtomicFile file(target);
        QByteArray seen;
        file.setLastStep([&](const QString& temporary) {
            seen = bytesAt(temporary);
            if (fails) return QStringLiteral("the step failed");
            return AtomicFile::writeWhole(temporary, seen + " processed");
        });
        const bool done = file.open() && file.write("new") && file.commit();
        EXPECT_EQ(done, !fails);
        EXPECT_EQ(seen, "new");
        EXPECT_EQ(file.errorString(), fails ? "the step failed" : "");
        EXPECT_EQ(bytesAt(target), fails ? "old" : "new processed");
        EXPECT_EQ(entries(m_dir.path()), QStringList{"a.xml"});
    }
}

}  // namespace
