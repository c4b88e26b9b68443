/*
 * Checks the dBase reader cDBF against tables written byte by byte with dbfBytes into a temporary
 * folder, so that headers, descriptors and records are exactly what each case needs. Each test
 * gets its own folder and reader; open writes table.dbf there and initialises the reader on it,
 * and the tests that loop over cases reopen the same reader. The cases cover values by type
 * letter, name matching, field offsets, deleted records, record counts, read-only, misnamed and
 * non-table files and code pages. They then turn to DbfDriverValue's driver-style values and
 * DbfCodePage's choice between UTF-8 and Windows-1251.
 */
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>
#include <optional>
#include <gtest/gtest.h>

#include "ShpTestFiles.h"
#include "formats/other/DbfCodePage.h"
#include "formats/other/DbfDriverValue.h"
#include "formats/other/LoadingShp.h"
#include "formats/other/cDBF.h"
#include "platform/text/Cp1251.h"

using namespace ShpTestFiles;

namespace {

class cDBFTest : public ::testing::Test {
protected:
    // Opens a table made of the fields and records given.
    cDBF& open(const std::vector<RawField>& fields, const std::vector<QByteArray>& records)
    {
        // Every call overwrites the same table.dbf and reinitialises the same reader, so a looping
        // test sees only its latest case.
        const QString path = folder.filePath(QStringLiteral("table.dbf"));
        writeFile(path, dbfBytes(fields, records));
        EXPECT_TRUE(table.InitDBF(path));
        return table;
    }
    // Lowest byte first: 42 gives 2A 00 00 00, and 0xFFFFFFFF gives four FF bytes, which an 'I'
    // field reads as -1.
    static QByteArray le32(quint32 value)
    {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    }

    // Each test's files go here and are removed with the fixture.
    QTemporaryDir folder;
    cDBF table;
};

TEST_F(cDBFTest, ValuesByTypeLetterAsStored)
{
    const double real = 1234.5;
    // The double's own 8 bytes, as this machine stores them, make up the 'B' field.
    QByteArray realBytes(8, '\0');
    std::memcpy(realBytes.data(), &real, 8);
    const std::vector<RawField> fields = {
        {"NAME", 'C', 10}, {"AREA", 'N', 9}, {"DR", 'D', 8}, {"FL", 'F', 5}, {"OK", 'L', 1},
        {"BIG", 'I', 4},   {"NEG", 'I', 4},  {"REAL", 'B', 8},
    };
    // The leading blank is the deletion flag; the pieces then run 10, 9, 8, 5, 1, 4, 4 and 8
    // bytes, matching the field lengths in order.
    const QByteArray record = " " + Cp1251::encode(QStringLiteral("ИВАНОВ    ")) + "    12.50" + "20130325" + "12.50" +
                              "T" + le32(0x7FFFFFFF) + le32(0xFFFFFFFF) + realBytes;
    open(fields, {record});

    // cntField is expected to hold the last field's index: 7 for these eight fields, 99 for a
    // hundred, and -1 when no table opened.
    EXPECT_EQ(table.cntField, 7);
    EXPECT_EQ(table.GetFieldName("NAME"), QVariant(QStringLiteral("ИВАНОВ    ")));
    EXPECT_EQ(table.GetFieldName("AREA"), QVariant(QStringLiteral("    12.50")));
    EXPECT_EQ(table.GetFieldName("DR"), QVariant(QStringLiteral("20130325")));
    EXPECT_EQ(table.GetFieldName("BIG"), QVariant(qint32(2147483647)));
    EXPECT_EQ(table.GetFieldName("NEG"), QVariant(qint32(-1)));
    EXPECT_EQ(table.GetFieldName("REAL"), QVariant(1234.5));
    // 'F' and 'L' fields yield an invalid QVariant, while a missing name yields an empty string,
    // which the next lines tell apart.
    for (const char* noValue : {"FL", "OK"}) EXPECT_FALSE(table.GetFieldName(noValue).isValid()) << noValue;
    const QVariant missing = table.GetFieldName("MISSING");
    EXPECT_EQ(missing.typeId(), QMetaType::QString);
    EXPECT_EQ(missing.toString(), QString());
}

// A project folder's values as a database driver hands them out: padding dropped, numbers
// as their stored text, blanks only and missing fields as null.
TEST_F(cDBFTest, DriverValuesLoseTheirPaddingAndBlanksAreNull)
{
    const double real = 0.25;
    QByteArray realBytes(8, '\0');
    std::memcpy(realBytes.data(), &real, 8);
    const std::vector<RawField> fields = {
        {"NAME", 'C', 10}, {"AREA", 'N', 9}, {"FL", 'F', 6}, {"DR", 'D', 8}, {"NONE", 'C', 4},
        {"ZERO", 'C', 2},  {"BIG", 'I', 4},  {"REAL", 'B', 8},
    };
    // NAME keeps its leading blank and loses its trailing ones; NONE holds only blanks and ZERO
    // only zero bytes, and both come out null.
    const QByteArray record = " " + Cp1251::encode(QStringLiteral(" ІВАН 15  ")) + "    12.50" + " 0.125" + "20130325" +
                              "    " + QByteArray(2, '\0') + le32(42) + realBytes;
    open(fields, {record});
    EXPECT_EQ(table.fieldNames(), QStringList({"NAME", "AREA", "FL", "DR", "NONE", "ZERO", "BIG", "REAL"}));
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"NAME", QStringLiteral(" ІВАН 15")},
        {"AREA", QStringLiteral("12.50")},
        {"FL", QStringLiteral("0.125")},
        {"DR", QStringLiteral("20130325")},
        {"NONE", std::nullopt},
        {"ZERO", std::nullopt},
        {"BIG", QStringLiteral("42")},
        {"REAL", QStringLiteral("0.25")},
        {"MISSING", std::nullopt},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(DbfDriverValue::of(table, name), expected) << name;
}

TEST_F(cDBFTest, NamesAreExactWithoutZerosAndOuterBlanksAndTheFirstOfTwinsWins)
{
    // The first name is NAME followed by seven zero bytes; the record " abcfirsecspc" gives abc,
    // fir, sec and spc in field order.
    const std::vector<RawField> fields = {
        {QByteArray("NAME") + QByteArray(7, '\0'), 'C', 3},
        {"TWIN", 'C', 3},
        {"TWIN", 'C', 3},
        {" SP ", 'C', 3},
    };
    open(fields, {" abcfirsecspc"});
    EXPECT_EQ(table.GetFieldName("NAME").toString(), "abc");
    // Matching is case-sensitive, so name finds no field and reads as empty.
    EXPECT_EQ(table.GetFieldName("name").toString(), "");
    EXPECT_EQ(table.GetFieldName("TWIN").toString(), "fir");
    EXPECT_EQ(table.GetFieldName("SP").toString(), "spc");
}

// Offsets come from the field lengths alone; descriptor bytes 12 to 15 play no part.
TEST_F(cDBFTest, FieldsFollowTheDeletionFlagWhateverTheirDataAddress)
{
    const std::vector<RawField> fields = {
        {"A", 'C', 2, QByteArray("\xFF\x7F\x00\x10", 4)},
        {"B", 'C', 3, QByteArray("\x01\x00\x00\x00", 4)},
    };
    // Flag, then A = xy and B = abc, whatever the address bytes claim.
    open(fields, {" xyabc"});
    EXPECT_EQ(table.GetFieldName("A").toString(), "xy");
    EXPECT_EQ(table.GetFieldName("B").toString(), "abc");
    // GetStr counts from the record's first byte, the deletion flag included.
    EXPECT_EQ(table.GetStr(0, 3), " xy");
    // The record has six bytes, so a read from offset 4 stops after bc.
    EXPECT_EQ(table.GetStr(4, 10), "bc");
    // Neither offset starts a number, so no value is given.
    EXPECT_FALSE(table.GetLong(4).has_value());
    EXPECT_FALSE(table.GetDouble(0).has_value());
}

TEST_F(cDBFTest, DeletedRecordsAreReadAndEofFollowsTheLast)
{
    // The second record's flag is '*', yet it is read like the others.
    open({{"V", 'C', 1}}, {" 1", "*2", " 3"});
    // Records count from 1: the reader starts at 1 and stands at 4 once all three are read.
    EXPECT_EQ(table.currentRecord(), 1);
    EXPECT_FALSE(table.Eof());
    QStringList values;
    for (; !table.Eof(); table.MoveNext()) values << table.GetFieldName("V").toString();
    EXPECT_EQ(values, QStringList({"1", "2", "3"}));
    EXPECT_EQ(table.currentRecord(), 4);
    table.MoveFirst();
    EXPECT_EQ(table.GetFieldName("V").toString(), "1");
}

TEST_F(cDBFTest, HundredFieldsAreReadWhole)
{
    std::vector<RawField> fields;
    QByteArray record = " ";
    for (int i = 0; i < 100; ++i) {
        // Names F0 to F99 with two-digit values 00 to 99, so the first and last field can be
        // checked.
        fields.push_back({"F" + QByteArray::number(i), 'C', 2});
        record += QByteArray::number(i).rightJustified(2, '0');
    }
    open(fields, {record});
    EXPECT_EQ(table.cntField, 99);
    EXPECT_EQ(table.GetFieldName("F0").toString(), "00");
    EXPECT_EQ(table.GetFieldName("F99").toString(), "99");
}

TEST_F(cDBFTest, TableWithoutRecordsIsAtItsEndAtOnce)
{
    // A table with no records is at its end before any move.
    open({{"V", 'C', 1}}, {});
    EXPECT_TRUE(table.Eof());
}

TEST_F(cDBFTest, MissingFileIsAnEmptyTableAndNothingIsCreated)
{
    // A Cyrillic file name that does not exist: opening fails and must create nothing.
    const QString path = folder.filePath(QStringLiteral("нет.dbf"));
    EXPECT_FALSE(table.InitDBF(path));
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.cntField, -1);
    EXPECT_EQ(table.GetFieldName("V").toString(), "");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(cDBFTest, ReadOnlyTableIsReadAndLeftUnchanged)
{
    const QString path = folder.filePath(QStringLiteral("readonly.dbf"));
    const QByteArray bytes = dbfBytes({{"V", 'C', 2}}, {" ab"});
    writeFile(path, bytes);
    // Only the owner may read, so the reader must open the table without write access.
    QFile::setPermissions(path, QFile::ReadOwner);
    ASSERT_TRUE(table.InitDBF(path));
    EXPECT_EQ(table.GetFieldName("V").toString(), "ab");
    // After disconnecting, the file's bytes must equal those written.
    table.Discon();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// shapelib would open "<base>.dbf" whatever the name's extension; the reader opens the
// file named.
TEST_F(cDBFTest, TheFileNamedIsReadNotItsNamesake)
{
    writeFile(folder.filePath("table.dbf"), dbfBytes({{"V", 'C', 1}}, {" d"}));
    // Both files hold a valid table, differing only in their one value, so the value read tells
    // which file was opened.
    writeFile(folder.filePath("table.dat"), dbfBytes({{"V", 'C', 1}}, {" t"}));
    ASSERT_TRUE(table.InitDBF(folder.filePath("table.dat")));
    EXPECT_EQ(table.GetFieldName("V").toString(), "t");
}

// The ".cpg" beside the table names its code page in any of the usual spellings; none is
// Windows-1251; an empty one leaves it to the texts, and is told; one that is not known is
// read as Windows-1251 and told.
TEST_F(cDBFTest, TextsAreDecodedInTheCodePageTheCpgNames)
{
    const QString name = QStringLiteral("Гудзь Їжак Євген");  // letters every one of these code pages has
    const struct {
        std::optional<QByteArray> cpg;
        const char* encoding;
        bool told;
    } cases[] = {
        {std::nullopt, "windows-1251", false}, {"", "windows-1251", true},      {" \r\n", "UTF-8", true},
        {"CP1251", "windows-1251", false},
        {"ANSI 1251\r\n", "windows-1251", false}, {"1251", "windows-1251", false}, {"UTF-8", "UTF-8", false},
        {"utf8", "UTF-8", false},             {"65001", "UTF-8", false},        {"KOI8-U", "KOI8-U", false},
        {"866", "IBM866", false},             {"Cyrillic-99", "windows-1251", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cpg.value_or("(none)").toStdString());
        const QString cpg = folder.filePath(QStringLiteral("table.cpg"));
        // Removed every round, so a case without a .cpg finds none left from the one before.
        QFile::remove(cpg);
        if (c.cpg) writeFile(cpg, *c.cpg);
        QStringEncoder encoder(c.encoding);
        // The name is stored in the code page the case expects, so it reads back right only if
        // that page is chosen.
        const QByteArray stored = encoder.encode(name);
        open({{"NM", 'C', 30}}, {" " + stored.leftJustified(30, ' ')});
        EXPECT_EQ(LoadingShp::DbfText(table.GetFieldName("NM").toString()), name);
        // Notices start anew on each open: the empty .cpg gives one and CP1251, which follows
        // later, gives none.
        EXPECT_EQ(table.notices().size(), c.told ? 1 : 0);
    }
}

// The smaller of the header's count and the whole records the file holds; a negative count
// holds nothing back. Each difference is one notice.
TEST_F(cDBFTest, RecordCountIsWhatTheFileHolds)
{
    const struct {
        const char* what;
        qint32 stated;
        int bytesCut;  // from the end of three records of 3 bytes and the end mark
        int records;
    } cases[] = {
        {"true", 3, 0, 3}, {"more", 65535, 0, 3}, {"negative", -1, 0, 3}, {"fewer", 2, 0, 2}, {"cut", 3, 3, 2},
    };
    // Three records of flag plus 2 bytes, 9 bytes in all before the end mark.
    const QString path = folder.filePath(QStringLiteral("table.dbf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = dbfBytes({{"V", 'C', 2}}, {" a1", " a2", " a3"});
        // The count at byte 4 is overwritten after the bytes are built, so only the header
        // misstates it.
        qToLittleEndian<qint32>(c.stated, bytes.data() + 4);
        // Cutting 3 bytes drops the end mark and two bytes of the third record, leaving 2 whole
        // records.
        writeFile(path, bytes.chopped(c.bytesCut));
        ASSERT_TRUE(table.InitDBF(path));
        EXPECT_EQ(table.recordCount(), c.records);
        int read = 0;
        for (; !table.Eof(); table.MoveNext()) EXPECT_EQ(table.GetFieldName("V").toString(), "a" + QString::number(++read));
        EXPECT_EQ(read, c.records);
        // Only the case that states 3 with nothing cut agrees with the file; every other gives one
        // notice.
        EXPECT_EQ(table.notices().size(), c.stated == 3 && c.bytesCut == 0 ? 0 : 1);
    }
}

TEST_F(cDBFTest, FileThatIsNoTableCannotBeRead)
{
    const QString path = folder.filePath(QStringLiteral("text.dbf"));
    // Text that is no table: opening fails and the reader is at its end at once.
    writeFile(path, "just a few words");
    EXPECT_FALSE(table.InitDBF(path));
    EXPECT_TRUE(table.Eof());
}

}  // namespace

namespace {

// A table's texts tell UTF-8 from Windows-1251 when its ".cpg" names neither.
TEST(DbfCodePageTest, TextsReadAsUtf8OnlyWhenAllOfThemDo)
{
    // The same letters in both encodings, so only the code page tells the texts apart.
    const QByteArray utf8 = QStringLiteral("Коваль Ґудзь").toUtf8();
    const QByteArray cp1251 = Cp1251::encode(QStringLiteral("Коваль Ґудзь"));
    const QByteArray ukrainianCp1251 = Cp1251::encode(QStringLiteral("Дід Іван їсть"));
    const struct {
        const char* what;
        std::vector<QByteArray> texts;
        bool utf8;
    } cases[] = {
        {"UTF-8", {utf8, "0001"}, true},
        {"UTF-8 cut inside its last character at the field's width", {utf8.chopped(1)}, true},
        {"Windows-1251", {cp1251}, false},
        {"Windows-1251 with і, ї and Д before them", {ukrainianCp1251}, false},
        {"ASCII alone", {"Petrenko", "0001"}, false},
        {"one text of the other code page among them", {utf8, cp1251}, false},
        {"Windows-1251 one-letter codes filling their fields", {Cp1251::encode(QStringLiteral("Н")), "0001"}, false},
        {"Windows-1251 whose only letter ends its field", {Cp1251::encode(QStringLiteral("0001 Н"))}, false},
    };
    // UTF-8 wins only when every text is valid UTF-8 holding non-ASCII letters: ASCII alone, or
    // one text in the other code page, keeps Windows-1251, while UTF-8 cut inside its last
    // character still counts.
    for (const auto& c : cases) EXPECT_EQ(DbfCodePage::textsReadAsUtf8(c.texts), c.utf8) << c.what;
}

}  // namespace
