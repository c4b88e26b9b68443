#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "base/BaseRecord.h"
#include "base/BaseShared.h"
#include "base/StoredName.h"
#include "base/clsIn4Set.h"
#include "base/clsMenBase.h"
#include "base/mdlBaseRefr.h"
#include "support/BaseFixture.h"
#include "support/FullFilesystem.h"

namespace {

using StoredCopiesTest = BaseFixture;

TEST(StoredNameTest, AcceptsOnlyTheRecordsOwnCopyDirectlyInFiles)
{
    const struct {
        const char* name;
        qint64 id;
        const char* path;
    } cases[] = {
        {"files/1-plan.in4", 1, "/base/files/1-plan.in4"},
        {"files\\1-plan.in4", 1, "/base/files/1-plan.in4"},
        {"files/12-1-plan.in4", 12, "/base/files/12-1-plan.in4"},
        {"files/1-plan.in4", 2, ""},  // another record's copy
        {"files/12-plan.in4", 1, ""},
        {"files/1-", 1, ""},
        {"main.mdb", 1, ""},
        {"1-plan.in4", 1, ""},
        {"files/./1-x.in4", 1, ""},
        {"files/../main.mdb", 1, ""},
        {"files/sub/1-x.in4", 1, ""},
        {"files\\..\\..\\x.in4", 1, ""},
        {"./files/1-x.in4", 1, ""},
        {"../x", 1, ""},
        {"/etc/passwd", 1, ""},
        {"C:\\x.in4", 1, ""},
        {"filesx/1-x.in4", 1, ""},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        QString refusal;
        EXPECT_EQ(StoredName::resolve("/base", QString::fromUtf8(c.name), c.id, &refusal), QString::fromUtf8(c.path))
            << c.name;
        EXPECT_EQ(refusal.isEmpty(), *c.path != '\0') << c.name;
        if (!refusal.isEmpty()) {
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.name))) << c.name;
        }
    }
    EXPECT_EQ(StoredName::resolve("", "files/1-x.in4", 1), "");
    EXPECT_EQ(StoredName::of(7, "plan.in4"), "files/7-plan.in4");
    EXPECT_EQ(StoredName::of(7, "7-plan.in4"), "files/7-plan.in4");
}

// A base file from elsewhere may name anything: a delete of a row whose stored name is not
// the record's own copy in "files" is refused with a message, and nothing is removed (not
// the base file, not another record's copy, nothing outside).
TEST_F(StoredCopiesTest, CraftedRowsAreRefusedAndRemoveNothing)
{
    const qint32 first = store(makeIn4("x.in4"));
    const QString outside = makeIn4("victim.in4");
    const struct {
        const char* what;
        QString storedName;
    } cases[] = {
        {"the base file", "main.mdb"},
        {"another record's copy by a dot", "files/./1-x.in4"},
        {"a climb", "../x"},
        {"a path outside", outside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint32 id = store(makeIn4("y.in4"));
        sql(QStringLiteral("UPDATE records SET stored_name = '%1' WHERE id = %2").arg(c.storedName).arg(id));
        EXPECT_FALSE(menBase().DeleteRecord(id));
        EXPECT_TRUE(menBase().LastError().contains(c.storedName)) << menBase().LastError().toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM records WHERE id = %1").arg(id)), "1");
        EXPECT_TRUE(QFile::exists(basePath));
        EXPECT_TRUE(QFile::exists(storedPath(QStringLiteral("files/%1-x.in4").arg(first))));
        EXPECT_TRUE(QFile::exists(outside));
    }
}

// A link inside "files" (to a file outside the base) is neither read by a search nor
// removed through by a delete; the search says which record it passed over.
TEST_F(StoredCopiesTest, ALinkInsideFilesIsNotFollowed)
{
    const qint32 id = store(makeIn4("plan.in4"));
    const QString outside = makeIn4("victim.in4");
    const QString copy = storedPath(QStringLiteral("files/%1-plan.in4").arg(id));
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QFile::link(outside, copy));

    mdlBaseRefr::SearchBase("Іванов", clsMenBase::Owner);
    EXPECT_EQ(in4Set().Records.Count(), 0);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts()[0].contains("plan.in4")) << prompts.texts()[0].toStdString();

    EXPECT_FALSE(menBase().DeleteRecord(id));
    EXPECT_TRUE(menBase().LastError().contains("ссылк")) << menBase().LastError().toStdString();
    EXPECT_TRUE(QFile::exists(outside));
}

// A copy stored where a link was planted (dangling or not) is refused by name, the row
// not kept, and nothing written through the link.
TEST_F(StoredCopiesTest, ALinkAtACopysNameIsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim.in4");
    ASSERT_TRUE(QDir(baseFolder.path()).mkpath("files"));
    ASSERT_TRUE(QFile::link(victim, storedPath("files/1-plan.in4")));
    EXPECT_FALSE(menBase().SaveRecord(*recordOf(makeIn4("plan.in4")), 0));
    EXPECT_TRUE(menBase().LastError().contains("files/1-plan.in4")) << menBase().LastError().toStdString();
    EXPECT_EQ(sql("SELECT count(*) FROM records"), "0");
    EXPECT_FALSE(QFile::exists(victim));
}

class StoredCopiesOnARefusingDiskTest : public BaseFixture, public ::testing::WithParamInterface<FullFilesystem::Refusal> {};

// With "files" on a full or read-only disk a store over an earlier copy fails, says which
// copy, keeps the copy byte for byte and the row as it was.
TEST_P(StoredCopiesOnARefusingDiskTest, KeepsTheEarlierCopyAndTheRow)
{
    ASSERT_TRUE(QDir(baseFolder.path()).mkpath("files"));
    FullFilesystem disk(QStringLiteral("64k"), storedPath("files"));
    SKIP_UNLESS_MOUNTED(disk);
    const qint32 id = store(makeIn4("plan.in4"));
    const QString rowBefore = sql("SELECT * FROM records");
    const FullFilesystem::Files before = disk.files();
    ASSERT_EQ(before.size(), 1u);
    disk.refuse(GetParam());

    EXPECT_FALSE(menBase().SaveRecord(*recordOf(makeIn4("plan.in4", {{"Іванов", "Петренко"}})), id));
    EXPECT_TRUE(menBase().LastError().contains(QDir::toNativeSeparators(storedPath("files/1-plan.in4"))))
        << menBase().LastError().toStdString();
    EXPECT_EQ(disk.changesSince(before), "");
    EXPECT_EQ(sql("SELECT * FROM records"), rowBefore);
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, StoredCopiesOnARefusingDiskTest,
                         ::testing::Values(FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly));

}  // namespace
