/*
 * Checks that a failed ZipPackage save leaves the existing file untouched, for a full disk and for
 * a read-only one. Two packages are first saved on the test filesystem and a snapshot of its files
 * is taken. Then the refusal is switched on. Saving larger content over each file must fail with a
 * message and leave no change against the snapshot.
 */
#include <gtest/gtest.h>

#include "platform/wordproc/ZipPackage.h"
#include "support/FullFilesystem.h"

namespace {

class ZipPackageSaveFailureTest : public ::testing::TestWithParam<FullFilesystem::Refusal> {};

// A document (docx or odt) saved over an older one on a full or read-only disk leaves it
// byte for byte and says why.
TEST_P(ZipPackageSaveFailureTest, KeepsTheOlderDocumentAndSaysWhy)
{
    FullFilesystem disk;
    SKIP_UNLESS_MOUNTED(disk);
    for (const char* name : {"звіт.docx", "звіт.odt"}) {
        const QString target = disk.filePath(QString::fromUtf8(name));
        ZipPackage package;
        package.setData(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
        package.setData(QStringLiteral("content.xml"), "<a/>");
        ASSERT_TRUE(package.save(target)) << package.lastError().toStdString();
    }
    const FullFilesystem::Files before = disk.files();
    disk.refuse(GetParam());

    for (const char* name : {"звіт.docx", "звіт.odt"}) {
        SCOPED_TRACE(name);
        ZipPackage package;
        package.setData(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
        QByteArray noise(200000, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919) % 251);  // hardly compresses
        package.setData(QStringLiteral("content.xml"), noise);
        EXPECT_FALSE(package.save(disk.filePath(QString::fromUtf8(name))));
        EXPECT_FALSE(package.lastError().isEmpty());
    }
    // An empty report means neither failed save changed, added or left behind any file on that
    // filesystem.
    EXPECT_EQ(disk.changesSince(before), "");
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, ZipPackageSaveFailureTest,
                         ::testing::Values(FullFilesystem::Refusal::Full, FullFilesystem::Refusal::ReadOnly));

}  // namespace
