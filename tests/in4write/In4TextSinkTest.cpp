/*
 * Tests In4TextSink, which writes IN4 text one line per call, each ending in CR LF. A sink built
 * with no file keeps its Windows-1251 bytes for bytes() and text(). A sink built on an AtomicFile
 * streams into it, and finish() then returns an error message or an empty string. The cases cover
 * header lines, characters outside the code page, records and their empty forms from the
 * In4EmptyForms table, and point lines under a comma-decimal locale. They also cover how saving
 * replaces, keeps or reports on the target file.
 */
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "formats/in4/In4TextSink.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/Cp1251.h"
#include "support/ControlCharacters.h"

namespace {

using In4EmptyForms::Section;

TEST(In4TextSinkTest, EveryLineEndsInCrLfAndTheTextIsWindows1251)
{
    // A sink with no file keeps its bytes in memory, so bytes() can be read right after the calls.
    In4TextSink sink;
    sink.line(QStringLiteral("SR,"));
    // quoted() writes the code, "=", the value in double quotes and a trailing comma, as the
    // expected bytes show.
    sink.quoted(QLatin1StringView("NM"), QStringLiteral("Іванов Іван"));
    const QByteArray bytes = sink.bytes();
    EXPECT_EQ(bytes, QByteArray("SR,\r\nNM=\"") + Cp1251::encode(QStringLiteral("Іванов Іван")) + QByteArray("\",\r\n"));
    // Index 9 is the first byte of the value: "SR,\r\n" takes 5 bytes and NM=" takes 4, so a
    // byte-order mark or another encoding would put a different byte here.
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(9)), 0xB2);  // "І" in Windows-1251, no byte-order mark before
}

TEST(In4TextSinkTest, HeaderLinesCarryTheDateAndVersion)
{
    In4TextSink sink;
    // The double quotes in the executor's name come out preceded by a backslash, and the date sits
    // between # marks.
    sink.executorLine(QStringLiteral("ТОВ \"Приклад\""), QDate(2017, 3, 5));
    // The creator line puts the date after four # marks and the version inside the angle brackets
    // of the fixed text.
    sink.creatorLine(QDate(2017, 3, 5), QStringLiteral("14.7.1"));
    EXPECT_EQ(sink.text(), QStringLiteral("## ТОВ \\\"Приклад\\\" # 05.03.2017 #\r\n"
                                          "#### 05.03.2017 ##Файл создан программой <Сартол 14.7.1>#\r\n"));
}

// The date is day, month and year with their leading zeros, as the locale writes it.
TEST(In4TextSinkTest, TheHeaderDateKeepsItsLeadingZeros)
{
    // Years under 1000 are padded to four digits (999 gives 0999), while a five-digit year keeps
    // all five digits.
    const struct {
        QDate date;
        const char* text;
    } cases[] = {
        {QDate(2024, 12, 31), "31.12.2024"}, {QDate(999, 1, 2), "02.01.0999"}, {QDate(12345, 6, 7), "07.06.12345"}};
    for (const auto& [date, text] : cases) {
        In4TextSink sink;
        sink.creatorLine(date, QStringLiteral("1.2.3"));
        EXPECT_EQ(sink.text(),
                  QStringLiteral("#### %1 ##Файл создан программой <Сартол 1.2.3>#\r\n").arg(QLatin1String(text)));
    }
}

// Values the code page cannot hold come out as their look-alikes, never as a control
// byte: "?" for each character or pair without one, nothing for the invisible ones, and a
// surrogate left alone at the end of a value is no pair of the quote after it.
TEST(In4TextSinkTest, CharactersOutsideTheCodePageAreWrittenAsTheirLookAlikes)
{
    // Each value is paired with the text that decoding the written bytes must give back.
    const struct {
        QString value;
        QString written;
    } values[] = {
        {QStringLiteral("Ділянка № 5 — «сад»"), QStringLiteral("Ділянка № 5 — «сад»")},
        {QStringLiteral("地块 € П\u02BCятничук"), QStringLiteral("?? € П\u2019ятничук")},
        {QString::fromUtf16(u"a\U0001F600b\u200Bc\uFEFF"), QStringLiteral("a?bc")},
        {QString::fromUtf16(u"кінець\xD800"), QStringLiteral("кінець?")},
        {QString::fromUtf16(u"\xDC00початок"), QStringLiteral("?початок")},
    };
    In4TextSink sink;
    QString text;
    // Every value goes through both quoted() and line() into one sink, so the conversion is
    // checked inside quotes and on a bare line; the expected text is built in the same order.
    for (const auto& [value, written] : values) {
        sink.quoted(QLatin1StringView("NM"), value);
        sink.line(value);
        text += QStringLiteral("NM=\"") + written + QStringLiteral("\",\r\n") + written + QStringLiteral("\r\n");
    }
    EXPECT_EQ(Cp1251::decode(sink.bytes()).toStdString(), text.toStdString());
    // The raw bytes must also pass the control-character check, so a stray byte left by a dropped
    // character would fail here even if decoding hid it.
    EXPECT_FALSE(ControlCharacters::inFile(sink.bytes()));
}

// One row: a record looked up in In4EmptyForms by section and code, the value handed to record(),
// and the expected line without its CR LF.
struct RecordCase {
    In4EmptyForms::Record record;
    const char* value;
    const char* line;
};

class RecordLineTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordLineTest, WritesTheValueOrTheEmptyForm)
{
    // record() writes the value in the record's form, or the record's empty form when the value is
    // empty: for CS an empty value gives "-,-", while "3,-" is written as given.
    In4TextSink sink;
    sink.record(GetParam().record, QString::fromUtf8(GetParam().value));
    EXPECT_EQ(sink.text(), QString::fromUtf8(GetParam().line) + QStringLiteral("\r\n"));
}

// The CM row shows that a value already holding backslash-escaped quotes is written unchanged, not
// escaped a second time.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordLineTest,
    ::testing::Values(RecordCase{In4EmptyForms::record(Section::BL, "CS"), "", R"(CS="-,-",)"},
                      RecordCase{In4EmptyForms::record(Section::BL, "CS"), "3,-", R"(CS="3,-",)"},
                      RecordCase{In4EmptyForms::record(Section::BL, "AB"), "", "AB=0.0000,"},
                      RecordCase{In4EmptyForms::record(Section::BL, "AB"), "12.3000", "AB=12.3000,"},
                      RecordCase{In4EmptyForms::record(Section::SR, "LE"), "", R"(LE="-,-,-,-,-,-,-,-,-,-,-,-,-",)"},
                      RecordCase{In4EmptyForms::record(Section::SR, "CM"), R"(про \"Сад\")", R"(CM="про \"Сад\"",)"},
                      RecordCase{In4EmptyForms::record(Section::SR, "PS"), "", "PS=0.00,"},
                      RecordCase{In4EmptyForms::record(Section::CL, "CI"), "7", "CI=7,"},
                      RecordCase{In4EmptyForms::record(Section::CL, "ML"), "", "ML=0.00,"},
                      RecordCase{In4EmptyForms::record(Section::NB, "NM"), "", R"(NM="-",)"}));

TEST(In4EmptyFormsTest, EachEmptyFormIsALineOfItsOwnRecord)
{
    // Records with an empty emptyLine are skipped; every other one must begin with its own code
    // and = (or =" for the quoted form) and end with a comma.
    for (const In4EmptyForms::Record& record : In4EmptyForms::table) {
        if (record.emptyLine.empty()) continue;
        const std::string prefix = std::string(record.code) + (record.form == In4EmptyForms::Form::Quoted ? "=\"" : "=");
        EXPECT_TRUE(record.emptyLine.starts_with(prefix)) << record.emptyLine;
        EXPECT_TRUE(record.emptyLine.ends_with(",")) << record.emptyLine;
    }
}

// mask is the decimal pattern for every number on the line, and last says whether the line drops
// its trailing comma.
struct PointCase {
    In4Line::Point point;
    const char* mask;
    bool last;
    const char* line;
};

// Point lines must not follow the user's decimal separator.
class PointLineTest : public ::testing::TestWithParam<PointCase> {
protected:
    // The Ukrainian locale writes a comma as its decimal separator, so a line that followed the
    // default locale would fail these rows.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine)); }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    // Default-constructed when the fixture is made, before SetUp, so it holds the earlier default
    // locale, which TearDown restores for later tests.
    QLocale m_saved;
};

TEST_P(PointLineTest, WritesCoordinatesWithAPointInAnyLocale)
{
    In4TextSink sink;
    // The number 3 passed here gives the N=3 at the start of each expected line.
    sink.point(In4EmptyForms::Holder::Parcel, 3, GetParam().point, QString::fromLatin1(GetParam().mask),
               GetParam().last);
    EXPECT_EQ(sink.text(), QString::fromUtf8(GetParam().line) + QStringLiteral("\r\n"));
}

// Mask 0.00 keeps 546123.45; mask 0.000 turns 231235 into 231235.000 and gives every accuracy
// three places; -0.001 rounds to 0.00 with no minus sign.
INSTANTIATE_TEST_SUITE_P(
    Table, PointLineTest,
    ::testing::Values(
        PointCase{{"_12", 546123.45, 231234.56}, "0.00", false,
                  R"(N=3,NP="_12",X=546123.45,Y=231234.56,MX=0.00,MY=0.00,)"},
        PointCase{{"_12", 546123.45, 231234.56}, "0.00", true,
                  R"(N=3,NP="_12",X=546123.45,Y=231234.56,MX=0.00,MY=0.00)"},
        PointCase{{"_12", 546123.45, 231235}, "0.000", false,
                  R"(N=3,NP="_12",X=546123.450,Y=231235.000,MX=0.000,MY=0.000,)"},
        PointCase{{"_12", -0.001, 5.5}, "0.00", true, R"(N=3,NP="_12",X=0.00,Y=5.50,MX=0.00,MY=0.00)"},
        // Accuracies without a height keep the short form; a height or a height accuracy
        // brings the full order X, Y, H, MX, MY, MH.
        PointCase{{"_12", 10, 20, 0, 0.02, 0.03}, "0.00", true, R"(N=3,NP="_12",X=10.00,Y=20.00,MX=0.02,MY=0.03)"},
        PointCase{{"_12", 5539880.3, 4254468.52, 125.03, 0.02, 0.02, 0.05}, "0.00", false,
                  R"(N=3,NP="_12",X=5539880.30,Y=4254468.52,H=125.03,MX=0.02,MY=0.02,MH=0.05,)"},
        PointCase{{"_12", 10, 20, -3.5, 0, 0, 0}, "0.000", true,
                  R"(N=3,NP="_12",X=10.000,Y=20.000,H=-3.500,MX=0.000,MY=0.000,MH=0.000)"},
        PointCase{{"_12", 10, 20, 0, 0, 0, 0.1}, "0.00", true,
                  R"(N=3,NP="_12",X=10.00,Y=20.00,H=0.00,MX=0.00,MY=0.00,MH=0.10)"}));

TEST(In4TextSinkSaveTest, WritesTheBytesAndReplacesAnOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Квартал.in4"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old content is longer than the new text, so any tail left behind would show in the
        // comparison below.
        old.write("old content that is longer than the new one\r\n");
    }
    {
        AtomicFile file(path);
        In4TextSink sink(file);
        sink.line(QStringLiteral("BL,"));
        EXPECT_EQ(sink.finish(), QString());
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("BL,\r\n"));
    // Only the target remains in the folder, with no side file left by the write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Квартал.in4")});
}

// Point lines enough to fill one block of a streaming sink, or several.
void fillWithPoints(In4TextSink& sink, int lines)
{
    // Every fifth point has a height of 12.5, so short and full line forms mix; i % 97 and i % 89
    // vary the coordinates, and only the final line is marked last.
    for (int i = 1; i <= lines; ++i)
        sink.point(In4EmptyForms::Holder::Parcel, i,
                   {QStringLiteral("_%1").arg(i), 5460000.0 + i % 97, 231000.0 + i % 89, i % 5 ? 0.0 : 12.5},
                   QStringLiteral("0.00"), i == lines);
}

// A sink streaming into a file writes what a sink that keeps its bytes holds, and the file
// takes the target's place only when the sink finishes.
TEST(In4TextSinkSaveTest, AStreamingSinkWritesTheSameBytesOnlyWhenItFinishes)
{
    // 3 lines stay within one block, while 20000 lines span several.
    for (const int lines : {3, 20000}) {
        QTemporaryDir dir;
        const QString streamed = dir.filePath(QStringLiteral("streamed.in4"));
        In4TextSink keeping;
        fillWithPoints(keeping, lines);

        AtomicFile file(streamed);
        In4TextSink streaming(file);
        fillWithPoints(streaming, lines);
        // The lines are already written, yet the target name does not exist before finish().
        EXPECT_FALSE(QFile::exists(streamed));
        EXPECT_EQ(streaming.finish(), QString());
        QFile streamedFile(streamed);
        ASSERT_TRUE(streamedFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(streamedFile.readAll(), keeping.bytes()) << lines << " lines";
    }
}

// A write that fails in the middle of the text is told by finish(), with the file's name,
// and the file that was there stays.
TEST(In4TextSinkSaveTest, AStreamingSinkWhoseWriteFailsKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Квартал.in4"));
    ASSERT_EQ(AtomicFile::writeWhole(path, "old\r\n"), QString());
    // The hook reports a fault at the Write stage, so writing the text fails while the old file is
    // still in place.
    AtomicFile::setFaultHook([](AtomicFile::Stage stage, const QString&) { return stage == AtomicFile::Stage::Write; });
    {
        AtomicFile file(path);
        In4TextSink sink(file);
        fillWithPoints(sink, 20000);
        const QString error = sink.finish();
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    }
    // The hook is cleared so that later tests write normally.
    AtomicFile::setFaultHook({});
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Квартал.in4")});
}

TEST(In4TextSinkSaveTest, AFailedWriteNamesTheFileAndKeepsWhatWasThere)
{
    QTemporaryDir dir;
    // One target lies in a folder that does not exist; the other is the name of an existing
    // folder.
    const QString missingFolder = dir.filePath(QStringLiteral("нет/Квартал.in4"));
    const QString folderInTheWay = dir.filePath(QStringLiteral("Папка.in4"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Папка.in4")));
    for (const QString& path : {missingFolder, folderInTheWay}) {
        AtomicFile file(path);
        In4TextSink sink(file);
        sink.line(QStringLiteral("BL,"));
        const QString error = sink.finish();
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    }
    // The folder standing at the target name is not replaced.
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

}  // namespace
