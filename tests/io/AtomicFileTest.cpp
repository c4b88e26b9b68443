#include "platform/io/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/io/ChosenLinks.h"
#include "platform/io/UnfinishedWrite.h"
#include "support/FullFilesystem.h"
#include "support/OrdinaryUser.h"

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The rights of owner, group and others, not those the running user happens to have.
QFile::Permissions rightsOf(QFile::Permissions permissions)
{
    return permissions & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

QFile::Permissions rightsOf(const QString& path)
{
    return rightsOf(QFile::permissions(path));
}

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { AtomicFile::setFaultHook({}); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList leftovers() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

TEST_F(AtomicFileTest, ReplacesTheTargetOnlyWhenComplete)
{
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "old").isEmpty());
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "new content").isEmpty());
    EXPECT_EQ(contentOf(path("a.in4")), "new content");
    EXPECT_EQ(leftovers(), QStringList{"a.in4"});
}

// A new file shows under no name while it is written: nothing stands beside it until the
// whole file takes its name, and a write dropped or refused at its last step leaves the
// folder as it was. A writer that asks for the temporary file's name gets a hidden one.
TEST_F(AtomicFileTest, ANewFileTakesItsNameOnlyWhenWhole)
{
    AtomicFile file(path("new.in4"));
    ASSERT_TRUE(file.open() && file.write("content"));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    EXPECT_EQ(contentOf(path("new.in4")), "content");
    EXPECT_EQ(leftovers(), QStringList{"new.in4"});

    AtomicFile dropped(path("dropped.in4"));
    ASSERT_TRUE(dropped.open() && dropped.write("content"));
    dropped.discard();
    AtomicFile::setFaultHook([](AtomicFile::Stage at, const QString&) { return at == AtomicFile::Stage::Rename; });
    EXPECT_FALSE(AtomicFile::writeWhole(path("refused.in4"), "content").isEmpty());
    AtomicFile::setFaultHook({});
    EXPECT_EQ(leftovers(), QStringList{"new.in4"});

    AtomicFile named(path("named.dxf"));
    ASSERT_TRUE(named.open());
    const QString temporary = named.temporaryPath();
    ASSERT_FALSE(temporary.isEmpty());
    EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith(u'.')) << temporary.toStdString();
    QFile byName(temporary);
    ASSERT_TRUE(byName.open(QIODevice::WriteOnly) && byName.write("by name") == 7);
    byName.close();
    ASSERT_TRUE(named.commit()) << named.errorString().toStdString();
    EXPECT_EQ(contentOf(path("named.dxf")), "by name");
    EXPECT_EQ(leftovers(), (QStringList{"named.dxf", "new.in4"}));
}

// Each stage of a write failing leaves the old file byte for byte and no temporary file.
TEST_F(AtomicFileTest, AFailureAtAnyStageKeepsTheOldFileAndSaysWhy)
{
    for (const auto stage : {AtomicFile::Stage::Open, AtomicFile::Stage::Write, AtomicFile::Stage::Flush,
                             AtomicFile::Stage::Sync, AtomicFile::Stage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "old").isEmpty());
        AtomicFile::setFaultHook([stage](AtomicFile::Stage at, const QString&) { return at == stage; });
        EXPECT_FALSE(AtomicFile::writeWhole(path("a.in4"), "new").isEmpty());
        AtomicFile::setFaultHook({});
        EXPECT_EQ(contentOf(path("a.in4")), "old");
        EXPECT_EQ(leftovers(), QStringList{"a.in4"});
    }
}

TEST_F(AtomicFileTest, ALinkAtTheTargetIsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("victim.txt");
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling);
        QFile::remove(outside);
        QFile::remove(path("link.in4"));
        if (!dangling) {
            ASSERT_TRUE(AtomicFile::writeWhole(outside, "theirs").isEmpty());
        }
        ASSERT_TRUE(QFile::link(outside, path("link.in4")));
        EXPECT_FALSE(AtomicFile::writeWhole(path("link.in4"), "ours").isEmpty());
        EXPECT_EQ(contentOf(outside), dangling ? QByteArray("<missing>") : QByteArray("theirs"));
        EXPECT_TRUE(AtomicFile::isLink(path("link.in4")));
    }
}

TEST_F(AtomicFileTest, ACopyReplacesAnOlderOneOnlyWhenComplete)
{
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "current").isEmpty());
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.bak"), "older").isEmpty());
    AtomicFile::setFaultHook([](AtomicFile::Stage at, const QString&) { return at == AtomicFile::Stage::Flush; });
    EXPECT_FALSE(AtomicFile::copyWhole(path("a.in4"), path("a.bak")).isEmpty());
    EXPECT_EQ(contentOf(path("a.bak")), "older");
    AtomicFile::setFaultHook({});
    EXPECT_TRUE(AtomicFile::copyWhole(path("a.in4"), path("a.bak")).isEmpty());
    EXPECT_EQ(contentOf(path("a.bak")), "current");
}

// The backup is copied only once the new content is safely written: a failure at any
// later stage leaves both the target and the backup as they were.
TEST_F(AtomicFileTest, ABackupIsMadeOnlyWhenTheNewContentIsWritten)
{
    for (const auto stage : {AtomicFile::Stage::Write, AtomicFile::Stage::Flush, AtomicFile::Stage::Sync,
                             AtomicFile::Stage::Rename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "current").isEmpty());
        ASSERT_TRUE(AtomicFile::writeWhole(path("a.bak"), "older").isEmpty());
        AtomicFile::setFaultHook([stage](AtomicFile::Stage at, const QString&) { return at == stage; });
        AtomicFile file(path("a.in4"));
        file.setBackup(path("a.in4"), path("a.bak"));
        EXPECT_FALSE(file.open() && file.write("new") && file.commit());
        AtomicFile::setFaultHook({});
        EXPECT_EQ(contentOf(path("a.in4")), "current");
        EXPECT_EQ(contentOf(path("a.bak")), "older");
    }
    AtomicFile file(path("a.in4"));
    file.setBackup(path("a.in4"), path("a.bak"));
    ASSERT_TRUE(file.open() && file.write("new") && file.commit());
    EXPECT_EQ(contentOf(path("a.in4")), "new");
    EXPECT_EQ(contentOf(path("a.bak")), "current");
    EXPECT_EQ(file.backupError(), QString());
    EXPECT_EQ(leftovers(), (QStringList{"a.bak", "a.in4"}));
}

// The backup copies what stands at the target when the new content replaces it, not what
// stood there when the write began: a file made meanwhile is kept, one removed leaves the
// older backup as it was.
TEST_F(AtomicFileTest, TheBackupHoldsWhatTheNewContentReplaces)
{
    for (const bool madeMeanwhile : {true, false}) {
        SCOPED_TRACE(madeMeanwhile);
        QFile::remove(path("a.in4"));
        ASSERT_TRUE(AtomicFile::writeWhole(path("a.bak"), "older").isEmpty());
        if (!madeMeanwhile) {
            ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "current").isEmpty());
        }
        AtomicFile file(path("a.in4"));
        file.setBackup(path("a.in4"), path("a.bak"));
        ASSERT_TRUE(file.open() && file.write("new"));
        if (madeMeanwhile) {
            ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "made meanwhile").isEmpty());
        } else {
            ASSERT_TRUE(QFile::remove(path("a.in4")));
        }
        ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
        EXPECT_EQ(contentOf(path("a.in4")), "new");
        EXPECT_EQ(contentOf(path("a.bak")), madeMeanwhile ? QByteArray("made meanwhile") : QByteArray("older"));
        EXPECT_EQ(file.backupError(), QString());
    }
}

// A backup that cannot be made does not stop the write, keeps the older backup, and says so.
TEST_F(AtomicFileTest, ABackupThatFailsKeepsTheOlderOneAndIsReported)
{
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "current").isEmpty());
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.bak"), "older").isEmpty());
    const QString backup = path("a.bak");
    AtomicFile::setFaultHook([backup](AtomicFile::Stage at, const QString& target) {
        return target == backup && at == AtomicFile::Stage::Flush;
    });
    AtomicFile file(path("a.in4"));
    file.setBackup(path("a.in4"), backup);
    ASSERT_TRUE(file.open() && file.write("new") && file.commit());
    EXPECT_EQ(contentOf(path("a.in4")), "new");
    EXPECT_EQ(contentOf(backup), "older");
    EXPECT_TRUE(file.backupError().contains(QDir::toNativeSeparators(backup))) << file.backupError().toStdString();
}

// The real thing: a full and a read-only file system, a small write (held in a buffer until
// the flush) and a large one (failing in the middle), with and without a backup. The reason
// is the system's own.
class AtomicFileOnARefusingDiskTest : public ::testing::TestWithParam<FullFilesystem::Refusal> {};

TEST_P(AtomicFileOnARefusingDiskTest, KeepsTheOldFileAndItsBackupAndSaysWhy)
{
    FullFilesystem disk;
    SKIP_UNLESS_MOUNTED(disk);
    const QString target = disk.filePath("a.in4");
    ASSERT_TRUE(AtomicFile::writeWhole(target, "current").isEmpty());
    ASSERT_TRUE(AtomicFile::writeWhole(disk.filePath("a.bak"), "older").isEmpty());
    const FullFilesystem::Files before = disk.files();
    disk.refuse(GetParam());
    const QString reason = GetParam() == FullFilesystem::Refusal::Full ? "No space left on device" : "Read-only file system";
    for (const qsizetype size : {qsizetype(715), qsizetype(256 * 1024)}) {
        SCOPED_TRACE(size);
        AtomicFile file(target);
        file.setBackup(target, disk.filePath("a.bak"));
        EXPECT_FALSE(file.open() && file.write(QByteArray(size, 'n')) && file.commit());
        EXPECT_EQ(file.errorString(), reason);
        EXPECT_EQ(disk.changesSince(before), "");
    }
}

// A write that fills the disk part way: some bytes land before the disk is full, and the
// reason is still the disk's, not an unknown one.
TEST(AtomicFileOnAFillingDiskTest, AWriteThatFillsTheDiskPartWaySaysTheDiskIsFull)
{
    FullFilesystem disk(QStringLiteral("64k"));
    SKIP_UNLESS_MOUNTED(disk);
    const QString target = disk.filePath("a.in4");
    ASSERT_TRUE(AtomicFile::writeWhole(target, "current").isEmpty());
    const FullFilesystem::Files before = disk.files();
    AtomicFile file(target);
    ASSERT_TRUE(file.open());
    for (int piece = 0; piece < 16 && file.write(QByteArray(8 * 1024, 'n')); ++piece) {}
    EXPECT_GT(file.bytesWritten(), 0);
    EXPECT_EQ(file.errorString(), "No space left on device");
    EXPECT_EQ(disk.changesSince(before), "");
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, AtomicFileOnARefusingDiskTest,
                         ::testing::Values(FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly));

// A file the user may not write, or one in a folder he may not write, is refused with the
// system's reason and left as it was, rights included, as a text editor leaves it; one he
// may write is replaced as ever. The refusal is known before anything is written.
TEST_F(AtomicFileTest, ATargetTheUserMayNotWriteIsRefusedWithTheReason)
{
    const struct {
        const char* what;
        QFile::Permissions file;
        bool folderWritable;
        const char* reason;  // empty: written
    } cases[] = {
        {"read-only file", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, true, "Permission denied"},
        {"read-only folder", QFile::Permissions::fromInt(0x6666), false, "Permission denied"},
        {"writable file", QFile::Permissions::fromInt(0x6666), true, ""},
    };
    const QString target = path("a.in4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OrdinaryUser::shareFolder(m_dir.path());
        QFile::remove(target);
        ASSERT_TRUE(AtomicFile::writeWhole(target, "old").isEmpty());
        ASSERT_TRUE(QFile::setPermissions(target, c.file));
        if (!c.folderWritable) QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        QString error;
        QString refusal;
        {
            const OrdinaryUser user;
            refusal = AtomicFile::refusalOf(target);
            error = AtomicFile::writeWhole(target, "new");
        }
        EXPECT_EQ(refusal, QString::fromUtf8(c.reason));
        OrdinaryUser::shareFolder(m_dir.path());
        EXPECT_EQ(error, QString::fromUtf8(c.reason));
        EXPECT_EQ(contentOf(target), error.isEmpty() ? "new" : "old");
        EXPECT_EQ(rightsOf(target), rightsOf(c.file));
        EXPECT_EQ(leftovers(), QStringList{"a.in4"});
    }
}

// A link the user chose (a project opened through it, settings kept as one) is written at
// the file it leads to, through a chain of links and relative ones too; the link stays a link
// and the backup is made of the file it led to. Once no longer chosen, it is refused again.
TEST_F(AtomicFileTest, ALinkTheUserChoseIsWrittenWhereItLeadsAndStays)
{
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath("real.in4");
    ASSERT_TRUE(AtomicFile::writeWhole(real, "theirs").isEmpty());
    ASSERT_TRUE(QFile::link(real, path("first.in4")));
    ASSERT_TRUE(QFile::link("first.in4", path("link.in4")));
    {
        const ChosenLinks chosen({path("link.in4")});
        AtomicFile file(path("link.in4"));
        file.setBackup(path("link.in4"), path("link.bak"));
        ASSERT_TRUE(file.open() && file.write("ours") && file.commit()) << file.errorString().toStdString();
        EXPECT_EQ(file.writtenPath(), real);
    }
    EXPECT_EQ(contentOf(real), "ours");
    EXPECT_TRUE(AtomicFile::isLink(path("link.in4")));
    EXPECT_EQ(QFileInfo(path("link.in4")).symLinkTarget(), path("first.in4"));
    EXPECT_EQ(contentOf(path("link.bak")), "theirs");
    EXPECT_FALSE(AtomicFile::isLink(path("link.bak")));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"real.in4"});
    EXPECT_EQ(leftovers(), (QStringList{"first.in4", "link.bak", "link.in4"}));

    EXPECT_FALSE(AtomicFile::writeWhole(path("link.in4"), "again").isEmpty());
    EXPECT_EQ(contentOf(real), "ours");
}

// A name of up to 255 bytes (123 Cyrillic letters and ".in4" make 250) is written: the
// temporary name beside it is cut to fit the limit.
TEST_F(AtomicFileTest, ANameAtTheFileSystemsLimitIsWritten)
{
    for (const QString& name : {QString(123, QChar(0x0416)) + ".in4", QString(125, QChar(0x0416)) + "a.in4"}) {
        SCOPED_TRACE(QFile::encodeName(name).size());
        ASSERT_TRUE(AtomicFile::writeWhole(path(name), "old").isEmpty());
        EXPECT_EQ(AtomicFile::writeWhole(path(name), "new"), QString());
        EXPECT_EQ(contentOf(path(name)), "new");
        EXPECT_EQ(leftovers(), QStringList{name});
        QFile::remove(path(name));
    }
}

TEST_F(AtomicFileTest, UnsyncedWritesAreStillWhole)
{
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.zvk"), "old").isEmpty());
    AtomicFile::setFaultHook([](AtomicFile::Stage at, const QString&) { return at == AtomicFile::Stage::Flush; });
    EXPECT_FALSE(AtomicFile::writeWhole(path("a.zvk"), "new", false).isEmpty());
    AtomicFile::setFaultHook({});
    EXPECT_EQ(contentOf(path("a.zvk")), "old");
    EXPECT_TRUE(AtomicFile::writeWhole(path("a.zvk"), "new", false).isEmpty());
    EXPECT_EQ(contentOf(path("a.zvk")), "new");
}

// What lies at the name of a file's note in a shared folder may be anyone's: a pipe there
// does not hold a save up, and a link there is not followed to a note elsewhere, which
// would keep the backup as the last whole content instead of making a new one.
TEST_F(AtomicFileTest, APipeOrALinkAtTheNotesNameIsNoNote)
{
    const QString note = UnfinishedWrite::noteOf(path("a.in4"));
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "old").isEmpty());
    ASSERT_EQ(::mkfifo(QFile::encodeName(note).constData(), 0600), 0);
    EXPECT_EQ(AtomicFile::writeWhole(path("a.in4"), "new"), QString());
    EXPECT_EQ(contentOf(path("a.in4")), "new");

    QTemporaryDir elsewhere;
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.bak"), "older").isEmpty());
    ASSERT_TRUE(AtomicFile::writeWhole(elsewhere.filePath("note"), QFile::encodeName(path("a.bak"))).isEmpty());
    ASSERT_TRUE(QFile::remove(note));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("note"), note));
    AtomicFile file(path("a.in4"));
    file.setBackup(path("a.in4"), path("a.bak"));
    ASSERT_TRUE(file.open() && file.write("newer") && file.commit()) << file.errorString().toStdString();
    EXPECT_EQ(contentOf(path("a.bak")), "new");
    EXPECT_EQ(contentOf(path("a.in4")), "newer");
}

// A writer of many files skips each file's sync, and the backup's it makes, and syncs the
// folder's file system once at the end; a folder that cannot be opened cannot be synced so.
TEST_F(AtomicFileTest, FilesWrittenWithoutTheirSyncAreSyncedOnceByTheirFolder)
{
    ASSERT_TRUE(AtomicFile::writeWhole(path("a.in4"), "old").isEmpty());
    QStringList synced;
    AtomicFile::setFaultHook([&synced](AtomicFile::Stage at, const QString& target) {
        if (at == AtomicFile::Stage::Sync) synced << target;
        return false;
    });
    AtomicFile::FolderSync folder(m_dir.path());
    ASSERT_TRUE(folder.opened());
    AtomicFile file(path("a.in4"));
    file.setSyncToDisk(false);
    file.setBackup(path("a.in4"), path("a.bak"));
    ASSERT_TRUE(file.open() && file.write("new") && file.commit());
    EXPECT_TRUE(AtomicFile::writeWhole(path("b.in4"), "new", false).isEmpty());
    EXPECT_TRUE(synced.isEmpty()) << synced.join(u' ').toStdString();
    EXPECT_EQ(folder.sync(), QString());
    EXPECT_EQ(synced, QStringList{m_dir.path()});
    EXPECT_EQ(contentOf(path("a.bak")), "old");

    AtomicFile::setFaultHook([](AtomicFile::Stage at, const QString&) { return at == AtomicFile::Stage::Sync; });
    EXPECT_FALSE(folder.sync().isEmpty());
    EXPECT_FALSE(AtomicFile::FolderSync(path("missing")).opened());
}

}  // namespace
