/*
 * Tests clsMenBase, the base of stored exchange files, against an sqlite base made fresh by
 * BaseFixture. The base holds a meta row naming its format and a records table, and each stored
 * file is copied under files/ as "<id>-<name>". Checks read the base through the sqlite3 command,
 * so they see the file as another reader would. Stores, replacements and deletes must keep each
 * row and its copy together, and a failed store must leave both as they were. Search tests fill
 * three records and query by field or by box, and the full-disk and read-only tests are skipped
 * when FullFilesystem cannot mount.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/BaseFixture.h"
#include "base/BaseRecord.h"
#include "base/BaseShared.h"
#include "base/clsMenBase.h"
#include "support/ExternalReader.h"
#include "support/FullFilesystem.h"

namespace {

// An ASSERT here returns only from this helper; the failure is recorded, but the calling test goes
// on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using ClsMenBaseTest = BaseFixture;

// A new base must pass sqlite's integrity check, hold exactly one meta row with its format text,
// and start with no records.
TEST_F(ClsMenBaseTest, AMadeBaseHoldsTheFormatRowAndIsSoundForSqlite)
{
    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sql("SELECT key, value FROM meta"), "format|sartol-base 1");
    EXPECT_EQ(sql("SELECT count(*) FROM records"), "0");
}

// CreateBase reports failure by returning a non-empty text. An existing file at the path is
// refused and keeps its bytes.
TEST_F(ClsMenBaseTest, ABaseIsNeverMadeOverAFile)
{
    const QString path = work.filePath("arkhin4.mdb");
    writeBytes(path, "not a base");
    EXPECT_FALSE(clsMenBase::CreateBase(path).isEmpty());
    EXPECT_EQ(bytesOf(path), "not a base");
}

// Only a file of this program's base is taken; nothing is made or changed by the check.
TEST_F(ClsMenBaseTest, OnlyOurBaseFilePassesTheCheck)
{
    // The three cases are a file that is not sqlite, an sqlite file without meta, and one whose
    // meta names another format version.
    struct Case {
        const char* name;
        const char* sqlOrBytes;
        bool sqlite;
    };
    const Case cases[] = {
        {"text.mdb", "Standard Jet DB", false},
        {"foreign.mdb", "CREATE TABLE t(x)", true},
        {"other.mdb", "CREATE TABLE meta(key, value); INSERT INTO meta VALUES('format', 'sartol-base 2')", true},
    };
    for (const Case& c : cases) {
        const QString path = work.filePath(c.name);
        if (c.sqlite)
            ASSERT_TRUE(ExternalReader::sqlite3(path, c.sqlOrBytes).ok());
        else
            writeBytes(path, c.sqlOrBytes);
        // Captured before the check, so any write CheckBase made would show up as a byte
        // difference.
        const QByteArray before = bytesOf(path);
        clsMenBase base;
        EXPECT_FALSE(base.CheckBase(path)) << c.name;
        EXPECT_EQ(bytesOf(path), before) << c.name;
    }
    clsMenBase base;
    // A missing path fails without the file being created. A passing check sets FolderBase to the
    // base's folder.
    EXPECT_FALSE(base.CheckBase(work.filePath("missing.mdb")));
    EXPECT_FALSE(QFile::exists(work.filePath("missing.mdb")));
    EXPECT_TRUE(base.CheckBase(basePath));
    EXPECT_EQ(base.FolderBase, baseFolder.path());
}

// The search columns are stored lowercased, the cadastral number as digits only
// (3221810100010120001), and the box as four reals. No ".part" file may remain beside the copy.
TEST_F(ClsMenBaseTest, ANewRecordCopiesItsFileUnderItsIdAndFoldsItsSearchTexts)
{
    const QString file = makeIn4("plan.in4");
    EXPECT_EQ(store(file), 1);
    EXPECT_EQ(menBase().LastId(), "1");
    EXPECT_EQ(bytesOf(storedPath("files/1-plan.in4")), bytesOf(file));
    EXPECT_EQ(sql("SELECT id, kind, stored_name, owner, address, executor, firm, cadastral_number,"
                  " min_x, min_y, max_x, max_y FROM records"),
              "1|in4|files/1-plan.in4|іванов іван іванович|с. красилівка, вул. лісова, 12|петренко п.п."
              "|тов геодезист_50%|3221810100010120001|231000.0|5460000.0|231050.0|5460100.0");
    EXPECT_EQ(sql("PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(QFile::exists(storedPath("files/1-plan.in4.part")));
}

// Saving under an existing id replaces that row in place: row 1 now names renamed.in4 with the new
// owner, its old copy is deleted, row 2 is untouched, and LastId stays "1".
TEST_F(ClsMenBaseTest, StoringUnderAnIdReplacesTheRowAndItsCopy)
{
    const qint32 id = store(makeIn4("plan.in4"));
    store(makeIn4("other.in4"));
    const QString renamed = makeIn4("renamed.in4", {{"Іванов ", "Коваль "}});
    ASSERT_TRUE(menBase().SaveRecord(*recordOf(renamed), id));
    EXPECT_EQ(menBase().LastId(), "1");
    EXPECT_EQ(sql("SELECT id, stored_name, owner FROM records ORDER BY id"),
              "1|files/1-renamed.in4|коваль іван іванович\n2|files/2-other.in4|іванов іван іванович");
    EXPECT_FALSE(QFile::exists(storedPath("files/1-plan.in4")));
    EXPECT_EQ(bytesOf(storedPath("files/1-renamed.in4")), bytesOf(renamed));
}

// A project opened from the base is its stored copy: storing it again keeps its name.
TEST_F(ClsMenBaseTest, TheStoredCopyItselfIsStoredAgainUnderItsOwnName)
{
    const qint32 id = store(makeIn4("plan.in4"));
    const QString copy = storedPath("files/1-plan.in4");
    const QString edited = makeIn4("edited.in4", {{"Іванов ", "Коваль "}});
    QFile::remove(copy);
    QFile::copy(edited, copy);
    ASSERT_TRUE(menBase().SaveRecord(*recordOf(copy), id));
    EXPECT_EQ(sql("SELECT stored_name, owner FROM records"), "files/1-plan.in4|коваль іван іванович");
    EXPECT_EQ(bytesOf(copy), bytesOf(edited));
}

// Three failing stores: the source file removed after its record was made, an id (99) with no row,
// and a replacing store of the same missing file. Each returns false; after the first, LastId is
// "" and LastError holds text. The row, the copy and the files folder stay exactly as before.
TEST_F(ClsMenBaseTest, AStoreThatFailsChangesNothing)
{
    const qint32 id = store(makeIn4("plan.in4"));
    const QByteArray stored = bytesOf(storedPath("files/1-plan.in4"));
    const QString gone = makeIn4("gone.in4", {{"Іванов ", "Коваль "}});
    const auto record = recordOf(gone);
    QFile::remove(gone);
    clsMenBase& base = menBase();
    EXPECT_FALSE(base.SaveRecord(*record, id));
    EXPECT_EQ(base.LastId(), "");
    EXPECT_FALSE(base.LastError().isEmpty());
    EXPECT_FALSE(base.SaveRecord(*recordOf(makeIn4("plan.in4")), 99));
    EXPECT_FALSE(base.SaveRecordReplacing(*record, id));
    EXPECT_EQ(sql("SELECT id, stored_name, owner FROM records"), "1|files/1-plan.in4|іванов іван іванович");
    EXPECT_EQ(bytesOf(storedPath("files/1-plan.in4")), stored);
    EXPECT_EQ(QDir(storedPath("files")).entryList(QDir::Files), QStringList{"1-plan.in4"});
}

// A replacing store inserts under a new id (2), then drops the old row and its copy, so only
// 2-plan_a.in4 remains.
TEST_F(ClsMenBaseTest, AReplacingStoreMakesANewRecordAndDropsTheOld)
{
    const qint32 id = store(makeIn4("plan_a.in4"));
    ASSERT_TRUE(menBase().SaveRecordReplacing(*recordOf(makeIn4("plan_a.in4", {{"Іванов ", "Коваль "}})), id));
    EXPECT_EQ(menBase().LastId(), "2");
    EXPECT_EQ(sql("SELECT id, stored_name FROM records"), "2|files/2-plan_a.in4");
    EXPECT_EQ(QDir(storedPath("files")).entryList(QDir::Files), QStringList{"2-plan_a.in4"});
}

// A second delete of the same id fails, and ids are not reused: after deleting 1, the next store
// gets 2.
TEST_F(ClsMenBaseTest, DeletingRemovesTheRowAndItsCopyAndIdsAreNotReused)
{
    const qint32 id = store(makeIn4("plan.in4"));
    EXPECT_TRUE(menBase().DeleteRecord(id));
    EXPECT_FALSE(menBase().DeleteRecord(id));
    EXPECT_FALSE(QFile::exists(storedPath("files/1-plan.in4")));
    EXPECT_EQ(sql("SELECT count(*) FROM records"), "0");
    EXPECT_EQ(store(makeIn4("plan.in4")), 2);
}

class ClsMenBaseSearchTest : public BaseFixture {
protected:
    // Record b's owner is "ПЕТРЕНКО_ОЛЕНА", its address has "12," replaced by "50%," and its X
    // starts 5470 instead of 5460. Record c's owner is "Петренко-Олена" and its executor
    // "Back\slash". Together they probe case folding and literal %, _ and \.
    void SetUp() override
    {
        BaseFixture::SetUp();
        store(makeIn4("a.in4"));
        store(makeIn4("b.in4", {{"Іванов Іван Іванович", "ПЕТРЕНКО_ОЛЕНА"}, {"12,", "50%,"}, {"X=5460", "X=5470"}}));
        store(makeIn4("c.in4", {{"Іванов Іван Іванович", "Петренко-Олена"}, {"Петренко П.П.", "Back\\slash"}}));
    }
    // Names and ids are parallel lists; only the ids are returned for comparison.
    QStringList idsFound(const QString& text, int kind)
    {
        QStringList names, ids;
        menBase().SearchByText(text, names, ids, kind);
        EXPECT_EQ(names.size(), ids.size());
        return ids;
    }
};

TEST_F(ClsMenBaseSearchTest, TextIsFoundAnywhereWithoutRegardToCaseAndWildcardsAreLiteral)
{
    struct Case {
        const char* text;
        int kind;
        QStringList ids;
    };
    // "петренко_" finds only b because the underscore is matched literally, not as any single
    // character such as c's hyphen. "5%" finds nothing though b holds "50%". The cadastral number
    // matches with colons or a space, since separators are dropped. Kind 6 and SQL-like text find
    // nothing.
    const Case cases[] = {
        {"іВАНОВ", clsMenBase::Owner, {"1"}},
        {"петренко", clsMenBase::Owner, {"2", "3"}},
        {"петренко_", clsMenBase::Owner, {"2"}},
        {"50%", clsMenBase::Address, {"2"}},
        {"5%", clsMenBase::Address, {}},
        {"\\", clsMenBase::Executor, {"3"}},
        {"геодезист_50%", clsMenBase::Firm, {"1", "2", "3"}},
        {"петренко п.п.", clsMenBase::Executor, {"1", "2"}},
        {"3221810100:01:012:0001", clsMenBase::CadastralNumber, {"1", "2", "3"}},
        {"3221810100 01", clsMenBase::CadastralNumber, {"1", "2", "3"}},
        {"сидоренко", clsMenBase::General, {"1", "2", "3"}},
        {"' OR 1=1 --", clsMenBase::General, {}},
        {"іванов", 6, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(idsFound(QString::fromUtf8(c.text), c.kind), c.ids) << c.text;
    QStringList names, ids;
    menBase().SearchByText("іванов", names, ids, clsMenBase::Owner);
    EXPECT_EQ(names, QStringList{"files/1-a.in4"});
}

// Boxes that merely touch still meet. The point box (231050, 5470100) hits b's corner, and the
// first box overlaps a and c at (231040..231050, 5460090..5460100). Each search emits
// ProgresSearchCompl once, three in all.
TEST_F(ClsMenBaseSearchTest, TheBoxFindsTheRecordsItMeetsAndTheSearchEndIsSignalled)
{
    QSignalSpy ended(&menBase(), &clsMenBase::ProgresSearchCompl);
    QStringList ids, names;
    menBase().SearchByBox(QRectF(QPointF(231040, 5460090), QPointF(231100, 5460200)), ids, names);
    EXPECT_EQ(ids, (QStringList{"1", "3"}));
    EXPECT_EQ(names, (QStringList{"files/1-a.in4", "files/3-c.in4"}));
    menBase().SearchByBox(QRectF(QPointF(231050, 5470100), QPointF(231050, 5470100)), ids, names);
    EXPECT_EQ(ids, QStringList{"2"});
    menBase().SearchByBox(QRectF(QPointF(0, 0), QPointF(1, 1)), ids, names);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(ended.count(), 3);
}


// The base file on a full disk (its stored copies on one with room): a store fails in the
// program's words, naming the base file, and the base keeps what it held; a new base is not
// made there, in the same words.
TEST_F(ClsMenBaseTest, AStoreOnAFullDiskSaysSoInTheProgramsWordsAndNamesTheBase)
{
    // The base file sits on one full-size filesystem and files/ on another, so after fill only the
    // base lacks room. The store fails with a message naming the base in native separators, and
    // the base still holds one row. CreateBase on the full disk returns the same kind of message
    // and leaves no file.
    FullFilesystem disk(QStringLiteral("1m"));
    SKIP_UNLESS_MOUNTED(disk);
    const QString path = disk.filePath("main.mdb");
    ASSERT_EQ(clsMenBase::CreateBase(path), QString());
    ASSERT_TRUE(QDir(disk.path()).mkpath("files"));
    FullFilesystem files(QStringLiteral("1m"), disk.filePath("files"));
    SKIP_UNLESS_MOUNTED(files);
    clsMenBase base;
    ASSERT_TRUE(base.CheckBase(path));
    ASSERT_TRUE(base.SaveRecord(*recordOf(makeIn4("plan.in4")), 0)) << base.LastError().toStdString();
    disk.fill();

    EXPECT_FALSE(base.SaveRecord(*recordOf(makeIn4("second.in4")), 0));
    EXPECT_EQ(base.LastError(), QStringLiteral("База %1 не изменена: на диске нет места.").arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(ExternalReader::sqlite3(path, "SELECT count(*) FROM records").output.trimmed(), "1");

    const QString second = disk.filePath("second.mdb");
    EXPECT_EQ(clsMenBase::CreateBase(second), QStringLiteral("База %1 не создана: на диске нет места.").arg(QDir::toNativeSeparators(second)));
    EXPECT_FALSE(QFile::exists(second));
}

// A base on a read-only disk is refused in the same words when a store would change it.
TEST_F(ClsMenBaseTest, AStoreIntoABaseOnAReadOnlyDiskSaysSoAndNamesTheBase)
{
    // Only the start of the message is fixed; the reason that follows may vary with how the
    // read-only disk refuses the write.
    FullFilesystem disk(QStringLiteral("1m"));
    SKIP_UNLESS_MOUNTED(disk);
    const QString path = disk.filePath("main.mdb");
    ASSERT_EQ(clsMenBase::CreateBase(path), QString());
    disk.makeReadOnly();
    clsMenBase base;
    ASSERT_TRUE(base.CheckBase(path));

    EXPECT_FALSE(base.SaveRecord(*recordOf(makeIn4("plan.in4")), 0));
    EXPECT_TRUE(base.LastError().startsWith(QStringLiteral("База %1 не изменена: ").arg(QDir::toNativeSeparators(path))))
        << base.LastError().toStdString();
}

}  // namespace
