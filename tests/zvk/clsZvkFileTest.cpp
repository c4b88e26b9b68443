/*
 * Tests clsZvkFile's text catalogue format: a header line with a version, a title line, a comment
 * line, a point count, then one TAB-separated name, X and Y line per point, in Windows-1251 with
 * CR LF. Each test writes a file into a temporary folder, either through SaveFile or as raw bytes,
 * then compares the bytes or what OpenFile reads back. Failures are judged by Result::ok and by
 * the error text, which names the file's path and, for a malformed file, the line or the count at
 * fault.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "formats/other/clsZvkFile.h"
#include "platform/text/Cp1251.h"

namespace {

class ZvkFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("k.zvk")) const { return folder.filePath(name); }

    void write(const QByteArray& bytes, const QString& name = QStringLiteral("k.zvk")) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytesOf(const QString& name = QStringLiteral("k.zvk")) const
    {
        QFile file(path(name));
        // A file that cannot be opened reads as an empty array, so a missing file never equals the
        // expected bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A component ready to write the points.
    static clsZvkFile catalogue(const QStringList& names, const QList<double>& x, const QList<double>& y)
    {
        clsZvkFile file;
        file.setY(y);
        file.setX(x);
        file.setPointNames(names);
        file.setTitle(QStringLiteral("Каталог координат"));
        file.setComment(QStringLiteral("Файл синтезирован системой 'Сартол'"));
        // The count follows the names; a test that needs a mismatch overrides it afterwards, as
        // wrongCount does.
        file.setPointCount(names.size());
        return file;
    }

    static QList<quint64> bits(const QList<double>& values)
    {
        QList<quint64> result;
        // Comparing the bit patterns tells -0.0 from 0.0, which EXPECT_EQ on doubles would count
        // as equal.
        for (double v : values) result << std::bit_cast<quint64>(v);
        return result;
    }

    QTemporaryDir folder;
};

TEST_F(ZvkFileTest, WritesTheDocumentedTextInWindows1251WithCrLf)
{
    // The third point has an empty name, so its line starts with a TAB, and 1e-7 must come out as
    // 0.0000001 with no exponent; 231000 has no trailing fraction.
    const clsZvkFile file = catalogue({"_1", "т2", ""}, {231000, 231040.5, -0.25}, {5460000, 5460025.125, 1e-7});
    ASSERT_TRUE(file.SaveFile(path()).ok());
    const QByteArray expected = Cp1251::encode(QStringLiteral(
        "SARTOL-ZVK 1\r\nКаталог координат\r\nФайл синтезирован системой 'Сартол'\r\n3\r\n"
        "_1\t231000\t5460000\r\nт2\t231040.5\t5460025.125\r\n\t-0.25\t0.0000001\r\n"));
    EXPECT_EQ(bytesOf(), expected);
}

TEST_F(ZvkFileTest, ReadsBackTheSameNamesAndBitIdenticalCoordinates)
{
    // The values test exactness: 0.1 + 0.2 is not 0.3, -0.0 keeps its sign, 1e22 and -1e-300 are
    // extreme magnitudes, nextafter is one step above 5460000, and denorm_min is the smallest
    // subnormal. They survive only if the writer emits enough digits and the reader parses them
    // exactly.
    const QList<double> x = {231000.123456789, 0.1 + 0.2, -0.0, 1e-20, 1e22, std::nextafter(5460000.0, 1e9),
                             std::numeric_limits<double>::denorm_min()};
    const QList<double> y = {-1.5, 5460025.125, 0.0, 123456789.98765432, -1e-300, 7, 0.3};
    // Names with surrounding spaces and an empty name must come back unchanged, so the reader
    // keeps every character of the name field.
    const QStringList names = {"_1", " пробел ", "", "UIDP-17", "№5", "a b", "_7"};
    ASSERT_TRUE(catalogue(names, x, y).SaveFile(path()).ok());

    clsZvkFile read;
    const clsZvkFile::Result result = read.OpenFile(path());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(read.PointCount(), 7);
    EXPECT_EQ(read.PointNames(), names);
    EXPECT_EQ(bits(read.X()), bits(x));
    EXPECT_EQ(bits(read.Y()), bits(y));
    EXPECT_EQ(read.Title(), QStringLiteral("Каталог координат"));
    EXPECT_EQ(read.Comment(), QStringLiteral("Файл синтезирован системой 'Сартол'"));
}

// The 16-bit count of the old component limited a contour to 32767 points.
TEST_F(ZvkFileTest, ContoursOfAnySizeGoThrough)
{
    QStringList names;
    QList<double> x, y;
    for (int i = 0; i < 40000; ++i) {
        names << QStringLiteral("_%1").arg(i + 1);
        // Steps of 0.01 give values that are mostly not exact in binary, so the bit comparison
        // checks the digits of every one.
        x << 231000 + i * 0.01;
        y << 5460000 - i * 0.001;
    }
    ASSERT_TRUE(catalogue(names, x, y).SaveFile(path()).ok());
    clsZvkFile read;
    ASSERT_TRUE(read.OpenFile(path()).ok());
    EXPECT_EQ(read.PointCount(), 40000);
    EXPECT_EQ(read.PointNames().last(), QStringLiteral("_40000"));
    EXPECT_EQ(bits(read.X()), bits(x));
}

// LF alone and CR alone end a line as CR LF does, even mixed in one file.
TEST_F(ZvkFileTest, AcceptsLfAndCrLineEndsAndTrailingEmptyLines)
{
    // In order: LF with trailing empty lines that end in CR LF; CR alone throughout; and CR, LF
    // and CR LF mixed, with no final line end. Each file's comment line is empty.
    const QByteArray files[] = {
        "SARTOL-ZVK 1\ntitle\n\n2\n_1\t1\t2\n_2\t3.5\t-4\n\n\r\n",
        "SARTOL-ZVK 1\rtitle\r\r2\r_1\t1\t2\r_2\t3.5\t-4\r\r",
        "SARTOL-ZVK 1\rtitle\n\r\n2\r_1\t1\t2\n_2\t3.5\t-4",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        write(bytes);
        clsZvkFile read;
        const clsZvkFile::Result result = read.OpenFile(path());
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(read.Title(), QStringLiteral("title"));
        EXPECT_EQ(read.PointNames(), QStringList({"_1", "_2"}));
        EXPECT_EQ(read.X(), QList<double>({1, 3.5}));
        EXPECT_EQ(read.Y(), QList<double>({2, -4}));
        EXPECT_EQ(read.Comment(), QString());
    }
}

TEST_F(ZvkFileTest, RefusesMalformedFilesNamingTheLine)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* says;
    };
    const QByteArray head = "SARTOL-ZVK 1\r\nt\r\nc\r\n";
    // The reader is strict about numbers: a comma, an exponent, nan, an empty field or surrounding
    // blanks each fail. This matches the writer, which writes no exponent.
    const Case cases[] = {
        {"another format", "X,Y\r\n1,2\r\n", "не является каталогом координат"},
        {"an empty file", "", "не является каталогом координат"},
        {"a later version", "SARTOL-ZVK 2\r\nt\r\nc\r\n0\r\n", "версия формата каталога «2»"},
        // A first line with no end is quoted only as far as a version could reach.
        {"a long first line", "SARTOL-ZVK 1" + QByteArray(5000, '0'), "«10000000000000000000…» не"},
        {"a count that is no number", head + "два\r\n", "строка 4"},
        {"a negative count", head + "-1\r\n", "строка 4"},
        {"fewer points than counted", head + "2\r\n_1\t1\t2\r\n", "указано точек 2, а в файле их 1"},
        {"more points than counted", head + "1\r\n_1\t1\t2\r\n_2\t3\t4\r\n", "указано точек 1, а в файле их 2"},
        {"two fields", head + "1\r\n_1\t1\r\n", "строка 5"},
        {"four fields", head + "2\r\n_1\t1\t2\r\n_2\t1\t2\t3\r\n", "строка 6"},
        {"a decimal comma", head + "1\r\n_1\t1,5\t2\r\n", "строка 5"},
        {"an exponent", head + "1\r\n_1\t1e5\t2\r\n", "строка 5"},
        {"not a number", head + "1\r\n_1\tnan\t2\r\n", "строка 5"},
        {"an empty coordinate", head + "1\r\n_1\t1\t\r\n", "строка 5"},
        {"blanks around a number", head + "1\r\n_1\t 1\t2\r\n", "строка 5"},
        {"an empty line among the points", head + "2\r\n_1\t1\t2\r\n\r\n_3\t1\t2\r\n", "строка 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.bytes);
        // The component starts with one point, so the checks below show that a failed open clears
        // what it held before.
        clsZvkFile read = catalogue({"_9"}, {9}, {9});
        const clsZvkFile::Result result = read.OpenFile(path());
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.says))) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(path()));
        EXPECT_EQ(read.PointCount(), 0);
        EXPECT_TRUE(read.X().isEmpty() && read.Y().isEmpty() && read.PointNames().isEmpty());
    }
}

TEST_F(ZvkFileTest, AMissingFileIsAFailure)
{
    clsZvkFile read;
    const clsZvkFile::Result result = read.OpenFile(path(QStringLiteral("нет.zvk")));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QStringLiteral("нет.zvk")));
}

TEST_F(ZvkFileTest, RefusesWhatCannotBeReadBackAndLeavesTheOldFile)
{
    struct Case {
        const char* what;
        clsZvkFile file;
        const char* says;
    };
    // These two cases are built apart because each needs a setter called after catalogue() has
    // filled in the title and the count.
    clsZvkFile wrongTitle = catalogue({"_1"}, {1}, {2});
    wrongTitle.setTitle(QStringLiteral("две\r\nстроки"));
    clsZvkFile wrongCount = catalogue({"_1", "_2"}, {1, 2}, {1, 2});
    wrongCount.setPointCount(3);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"a TAB in a name", catalogue({"a\tb"}, {1}, {2}), "табуляцию"},
        {"a line break in a name", catalogue({"a\nb"}, {1}, {2}), "перевод строки"},
        {"a line break in the title", wrongTitle, "в одну строку"},
        {"a count that differs", wrongCount, "число точек 3"},
        {"a shorter Y list", catalogue({"_1", "_2"}, {1, 2}, {1}), "Y 1"},
        {"not a number", catalogue({"_1"}, {nan}, {2}), "не являются числами"},
        {"an infinite coordinate", catalogue({"_1"}, {1}, {-inf}), "не являются числами"},
        {"a name outside Windows-1251", catalogue({QStringLiteral("点")}, {1}, {2}), "Windows-1251"},
    };
    // A zero-point file is written again before each case; finding it byte for byte unchanged
    // afterwards shows that each refusal comes before the target is touched.
    const QByteArray old = "SARTOL-ZVK 1\r\nold\r\n\r\n0\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(old);
        const clsZvkFile::Result result = c.file.SaveFile(path());
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.says))) << result.error.toStdString();
        EXPECT_EQ(bytesOf(), old);
    }
}

TEST_F(ZvkFileTest, AnUnwritableTargetIsAFailureAndLeavesNoTemporaryFile)
{
    const clsZvkFile file = catalogue({"_1"}, {1}, {2});
    const clsZvkFile::Result noFolder = file.SaveFile(path(QStringLiteral("нет/k.zvk")));
    EXPECT_FALSE(noFolder.ok());
    // A target folder that does not exist gives an error containing "не записан".
    EXPECT_TRUE(noFolder.error.contains(QStringLiteral("не записан")));

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("k.zvk")));  // a folder where the file should go
    EXPECT_FALSE(file.SaveFile(path()).ok());
    // Only the blocking folder is left in the folder, so the failed save left no temporary file
    // beside the target.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"k.zvk"}));
}

TEST_F(ZvkFileTest, AWrittenFileIsReadableAsAnyOtherOrAsTheOneItReplaces)
{
    const clsZvkFile file = catalogue({"_1"}, {1}, {2});
    ASSERT_TRUE(file.SaveFile(path()).ok());
    // A new file gets permissions that let others read it.
    EXPECT_TRUE(QFile::permissions(path()) & QFileDevice::ReadOther);

    // After the existing file is narrowed to owner-only permissions and then saved over, the
    // replacement keeps exactly those permissions.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(path(), ownerOnly));
    ASSERT_TRUE(file.SaveFile(path()).ok());
    EXPECT_EQ(QFile::permissions(path()), ownerOnly);
}

}  // namespace
