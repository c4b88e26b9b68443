#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>

#include "FilesBelow.h"
#include "platform/clsUnzip.h"
#include "platform/io/AtomicFile.h"
#include "support/ZipBuilder.h"

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Where this program reads the file at path now: the offset of the descriptor it has open on
// it, -1 when it has none.
qint64 readingPlace(const QString& path)
{
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(descriptors.filePath(descriptor)) != path) continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + descriptor);
        if (!info.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("pos:")) return line.mid(4).trimmed().toLongLong();
    }
    return -1;
}

}  // namespace

TEST(clsUnzipTest, EntryPathsThatLeaveTheFolderAreUnsafe)
{
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"setup.exe", true},          {"bin/setup.exe", true},      {"bin\\lib\\a.dll", true},
        {"./readme", true},           {"a..b/c", true},             {"../evil.txt", false},
        {"a/../../evil.txt", false},  {"a\\..\\..\\evil", false},   {"..", false},
        {"/etc/evil", false},         {"\\evil", false},            {"C:/evil", false},
        {"c:evil", false},            {"", false},                  {"/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(clsUnzip::isSafeEntryPath(QString::fromUtf8(c.name)), c.safe) << c.name;
}

TEST(clsUnzipTest, UnpacksNestedEntriesThatMatchTheMask)
{
    QTemporaryDir work;
    const QString zip = work.filePath("p.zip");
    ASSERT_TRUE(ZipBuilder()
                    .add("zvkUpdateService.exe", "MZ")
                    .add("lib/", {})
                    .add("lib/helper.dll", "dll")
                    .add("README", "no dot")
                    .write(zip));

    clsUnzip all;
    ASSERT_TRUE(all.UnzipFiles(zip, "*.*", work.filePath("all"))) << all.lastError().toStdString();
    EXPECT_EQ(filesBelow(work.filePath("all")), QStringList({"README", "lib/helper.dll", "zvkUpdateService.exe"}));
    EXPECT_EQ(readAll(work.filePath("all/lib/helper.dll")), "dll");
    EXPECT_EQ(all.extractedFiles().size(), 3);

    clsUnzip exeOnly;
    ASSERT_TRUE(exeOnly.UnzipFiles(zip, "*.EXE", work.filePath("exe")));
    EXPECT_EQ(filesBelow(work.filePath("exe")), QStringList({"zvkUpdateService.exe"}));
}

TEST(clsUnzipTest, PackageWithAnUnsafeEntryIsRefusedWhole)
{
    QTemporaryDir work;
    const QString zip = work.filePath("p.zip");
    ASSERT_TRUE(ZipBuilder().add("good.txt", "good").add("../evil.txt", "evil").write(zip));

    clsUnzip unzip;
    EXPECT_FALSE(unzip.UnzipFiles(zip, "*.*", work.filePath("out")));
    EXPECT_TRUE(unzip.lastError().contains("../evil.txt"));
    EXPECT_FALSE(QFile::exists(work.filePath("evil.txt")));
    EXPECT_TRUE(filesBelow(work.filePath("out")).isEmpty());
    EXPECT_TRUE(unzip.extractedFiles().isEmpty());
}

TEST(clsUnzipTest, SomethingThatIsNoPackageFails)
{
    QTemporaryDir work;
    QFile notZip(work.filePath("p.zip"));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("<html>404</html>");
    notZip.close();

    clsUnzip unzip;
    EXPECT_FALSE(unzip.UnzipFiles(notZip.fileName(), "*.*", work.filePath("out")));
    EXPECT_FALSE(unzip.UnzipFiles(work.filePath("missing.zip"), "*.*", work.filePath("out")));
    EXPECT_FALSE(unzip.lastError().isEmpty());
}

namespace {

// Random bytes: they do not pack, so a package of them keeps its size.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state);
    }
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Each refusal leaves the folder as it was (here: not there at all) and says why; the limits
// hold whether the headers tell the sizes or lie about them.
TEST(clsUnzipTest, RefusedPackagesLeaveNothingAndSayWhy)
{
    clsUnzip::Limits small;
    small.maxTotalBytes = 3 << 20;
    small.totalSetting = "TotalSetting";
    small.ratioSetting = "RatioSetting";
    struct Case {
        const char* name;
        QByteArray package;
        const char* reason;
    };
    const Case cases[] = {
        {"declared total", ZipBuilder().addStored("a.bin", noise(2 << 20)).addStored("b/c.bin", noise(2 << 20)).bytes(),
         "больше 3145728 байт (настройка TotalSetting)"},
        {"declared ratio", ZipBuilder().addZeros("zeros.bin", 2 << 20).bytes(), "«zeros.bin» распаковывается более чем в 100 раз"},
        // libzip finds the lie only at the entry's end: the limits stop it before.
        {"understated total", ZipBuilder::withUnpackedSizes(ZipBuilder().addStored("b/c.bin", noise(4 << 20)).bytes(), 100),
         "(настройка TotalSetting)"},
        {"understated ratio", ZipBuilder::withUnpackedSizes(ZipBuilder().addZeros("d/zeros.bin", 2 << 20).bytes(), 100),
         "«d/zeros.bin» распаковывается более чем в 100 раз"},
        {"link", ZipBuilder().add("ok.txt", "ok").addLink("lib", "/etc").add("lib/passwd", "x").bytes(), "«lib» в пакете — символическая ссылка"},
        {"absolute", ZipBuilder().add("/etc/evil", "x").bytes(), "путь «/etc/evil» в пакете ведет за пределы папки распаковки"},
        {"not a package", "<html>404</html>", "не открывается как ZIP-архив: это не ZIP-архив"},
        {"damaged", QByteArray(ZipBuilder().addStored("a.txt", "checked text").bytes()).replace("checked text", "chEcked text"),
         "файл «a.txt» в пакете не читается: контрольная сумма не сходится"},
    };
    for (const Case& c : cases) {
        QTemporaryDir work;
        writeFile(work.filePath("p.zip"), c.package);
        clsUnzip unzip;
        EXPECT_FALSE(unzip.UnzipFiles(work.filePath("p.zip"), "*.*", work.filePath("out/nested"), small)) << c.name;
        EXPECT_TRUE(unzip.lastError().contains(QString::fromUtf8(c.reason))) << c.name << ": " << unzip.lastError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(work.filePath("out"))) << c.name;
        EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"p.zip"})
            << c.name;
    }
}

// A file the package would replace keeps its old content when a later entry fails, and
// takes the new one when all unpack.
TEST(clsUnzipTest, AFailedWriteRemovesWhatTheCallWroteAndKeepsWhatWasThere)
{
    QTemporaryDir work;
    const QString zip = work.filePath("p.zip");
    ASSERT_TRUE(ZipBuilder().add("first.txt", "1").add("sub/second.txt", "2").add("sub/deep/third.txt", "3").write(zip));
    QDir().mkpath(work.filePath("out"));
    writeFile(work.filePath("out/mine.txt"), "kept");
    writeFile(work.filePath("out/first.txt"), "old");
    AtomicFile::setFaultHook([](AtomicFile::Stage stage, const QString& target) {
        return stage == AtomicFile::Stage::Write && target.endsWith("third.txt");
    });
    clsUnzip unzip;
    const bool unpacked = unzip.UnzipFiles(zip, "*.*", work.filePath("out"));
    AtomicFile::setFaultHook({});

    EXPECT_FALSE(unpacked);
    EXPECT_TRUE(unzip.lastError().startsWith("не удалось записать «sub/deep/third.txt»")) << unzip.lastError().toStdString();
    EXPECT_EQ(QDir(work.filePath("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"first.txt", "mine.txt"}));
    EXPECT_EQ(readAll(work.filePath("out/mine.txt")), "kept");
    EXPECT_EQ(readAll(work.filePath("out/first.txt")), "old");

    ASSERT_TRUE(unzip.UnzipFiles(zip, "*.*", work.filePath("out"))) << unzip.lastError().toStdString();
    EXPECT_EQ(readAll(work.filePath("out/first.txt")), "1");
    EXPECT_EQ(filesBelow(work.filePath("out")), QStringList({"first.txt", "mine.txt", "sub/deep/third.txt", "sub/second.txt"}));
    EXPECT_EQ(unzip.extractedFiles().size(), 3);
}

// Progress comes every few entries, grows, and ends at the whole; a stop asked for between
// entries ends the unpack as a refusal does: nothing is left and the reason is told.
TEST(clsUnzipTest, TellsProgressAndStopsWhenAsked)
{
    QTemporaryDir work;
    const QString zip = work.filePath("p.zip");
    ZipBuilder builder;
    for (int i = 0; i < 300; ++i) builder.add(QStringLiteral("part/file%1.txt").arg(i), QByteArray(100, char('a' + i % 26)));
    ASSERT_TRUE(builder.write(zip));

    QList<std::pair<qint64, qint64>> told;
    clsUnzip whole;
    whole.setProgress([&](qint64 done, qint64 total) { told.append({done, total}); });
    ASSERT_TRUE(whole.UnzipFiles(zip, "*.*", work.filePath("whole"))) << whole.lastError().toStdString();
    ASSERT_GE(told.size(), 3);
    EXPECT_LT(told.size(), 50);
    EXPECT_GT(told.last().second, 30000);
    EXPECT_EQ(told.last().first, told.last().second);
    for (qsizetype i = 1; i < told.size(); ++i) EXPECT_GE(told[i].first, told[i - 1].first);

    clsUnzip stopped;
    bool stop = false;
    stopped.setProgress([&](qint64 done, qint64) { stop = done >= 10000; });
    stopped.setStopRequested([&] { return stop; });
    EXPECT_FALSE(stopped.UnzipFiles(zip, "*.*", work.filePath("stopped")));
    EXPECT_EQ(stopped.lastError(), "распаковка прервана пользователем");
    EXPECT_FALSE(QFileInfo::exists(work.filePath("stopped")));
}

// A package of many empty files moves the progress as its entries unpack, not only as bytes
// do: halfway through the entries it reads about half.
TEST(clsUnzipTest, ProgressCountsEntriesAsWellAsBytes)
{
    QTemporaryDir work;
    const QString zip = work.filePath("p.zip");
    ZipBuilder builder;
    for (int i = 0; i < 1280; ++i) builder.add(QStringLiteral("empty/file%1.txt").arg(i), {});
    ASSERT_TRUE(builder.write(zip));

    QList<int> percents;
    clsUnzip unzip;
    unzip.setProgress([&](qint64 done, qint64 total) {
        if (total > 0) percents.append(int(done * 100 / total));
    });
    ASSERT_TRUE(unzip.UnzipFiles(zip, "*.*", work.filePath("out"))) << unzip.lastError().toStdString();
    ASSERT_GE(percents.size(), 10);
    EXPECT_EQ(percents.last(), 100);
    EXPECT_TRUE(std::any_of(percents.begin(), percents.end(), [](int percent) { return percent >= 40 && percent <= 60; }))
        << percents.size();
    for (qsizetype i = 1; i < percents.size(); ++i) EXPECT_GE(percents[i], percents[i - 1]);
}

// Reading the directory of a package of many entries takes long (a second for a hundred
// thousand): the progress is told all the while, so the windows never wait long for a
// repaint before the first file is written. Each telling looks where in the package this
// program is reading: told only before the reading and after it, the tellings would find two
// places at most; told while it goes on, they find it at many places of the directory and of
// the entries' headers. A busy machine makes the reading longer and the places more.
TEST(clsUnzipTest, ProgressIsToldWhileAPackageOfManyEntriesIsOpened)
{
    QTemporaryDir work;
    const QString zip = work.filePath("p.zip");
    ZipBuilder builder;
    for (int i = 0; i < 40000; ++i) builder.addStored(QStringLiteral("d%1/f%2.txt").arg(i / 1000).arg(i), "x");
    ASSERT_TRUE(builder.write(zip));

    const QString package = QFileInfo(zip).canonicalFilePath();
    QSet<qint64> placesRead;
    bool written = false;
    clsUnzip unzip;
    unzip.setProgress([&](qint64 done, qint64) {
        written = done > 0;
        if (!written) placesRead.insert(readingPlace(package));
    });
    unzip.setStopRequested([&] { return written; });
    EXPECT_FALSE(unzip.UnzipFiles(zip, "*.*", work.filePath("out")));
    EXPECT_EQ(unzip.lastError(), "распаковка прервана пользователем");
    EXPECT_GE(placesRead.size(), 5) << "the progress found the package read at " << placesRead.size() << " places";
}
