#include "platform/io/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/FullFilesystem.h"

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { AtomicFile::setFaultHook({}); }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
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
// the flush) and a large one (failing in the middle), with and without a backup.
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
    for (const qsizetype size : {qsizetype(715), qsizetype(256 * 1024)}) {
        SCOPED_TRACE(size);
        AtomicFile file(target);
        file.setBackup(target, disk.filePath("a.bak"));
        EXPECT_FALSE(file.open() && file.write(QByteArray(size, 'n')) && file.commit());
        EXPECT_FALSE(file.errorString().isEmpty());
        EXPECT_EQ(disk.changesSince(before), "");
    }
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, AtomicFileOnARefusingDiskTest,
                         ::testing::Values(FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly));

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

}  // namespace
