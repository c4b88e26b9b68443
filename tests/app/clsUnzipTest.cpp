#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FilesBelow.h"
#include "ZipBuilder.h"
#include "platform/clsUnzip.h"

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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
