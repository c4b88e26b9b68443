#include "platform/io/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        if (!dangling) ASSERT_TRUE(AtomicFile::writeWhole(outside, "theirs").isEmpty());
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

}  // namespace
