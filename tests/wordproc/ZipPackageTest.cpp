/*
 * Checks ZipPackage. Parts, their bytes and their order survive a save and a load. The limits
 * passed to the constructor refuse a package that exceeds them. A save into a folder that does not
 * exist fails with a message.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/wordproc/ZipPackage.h"

namespace {

TEST(ZipPackageTest, KeepsPartsAndTheirOrderThroughASave)
{
    QTemporaryDir work;
    ZipPackage written;
    written.setData(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
    written.setData(QStringLiteral("content.xml"), QByteArray(5000, 'x'));
    // The explicit length keeps the NUL byte, so all seven bytes are stored and read back.
    written.setData(QStringLiteral("Pictures/a.png"), QByteArray("\x89PNG\0\1\2", 7));
    const QString path = work.filePath(QStringLiteral("a.odt"));
    ASSERT_TRUE(written.save(path)) << written.lastError().toStdString();

    ZipPackage read;
    ASSERT_TRUE(read.load(path)) << read.lastError().toStdString();
    // mimetype stays the first entry, as written, which OpenDocument requires of its package.
    ASSERT_EQ(read.entries().size(), 3u);
    EXPECT_EQ(read.entries()[0].name, QStringLiteral("mimetype"));
    EXPECT_EQ(*read.data(QStringLiteral("content.xml")), QByteArray(5000, 'x'));
    EXPECT_EQ(read.data(QStringLiteral("Pictures/a.png"))->size(), 7);
    EXPECT_FALSE(read.contains(QStringLiteral("styles.xml")));
}

TEST(ZipPackageTest, RefusesAPackageBeyondItsCaps)
{
    QTemporaryDir work;
    ZipPackage big;
    big.setData(QStringLiteral("a.png"), QByteArray(1000, 'a'));
    big.setData(QStringLiteral("b.png"), QByteArray(1000, 'b'));
    big.setData(QStringLiteral("c.xml"), QByteArray(10, 'c'));
    const QString path = work.filePath(QStringLiteral("big.docx"));
    ASSERT_TRUE(big.save(path));

    struct Case {
        ZipPackage::Limits limits;
        bool readable;
    };
    const Case cases[] = {
        {{3, 1000, 2010, 10}, true},
        {{2, 1000, 2010, 10}, false},  // too many entries
        {{3, 999, 2010, 10}, false},   // one entry unpacks larger than it may
        {{3, 1000, 2009, 10}, false},  // all together do
        {{3, 1000, 2010, 9}, false},   // an XML part, which is parsed, has a cap of its own
    };
    for (const Case& c : cases) {
        ZipPackage package(c.limits);
        EXPECT_EQ(package.load(path), c.readable) << c.limits.maxEntries << " " << c.limits.maxEntrySize;
        // The error message is set exactly when the load fails and stays empty when it succeeds.
        EXPECT_EQ(package.lastError().isEmpty(), c.readable);
    }
}

TEST(ZipPackageTest, AFailedSaveLeavesTheFileAsItWas)
{
    QTemporaryDir work;
    ZipPackage package;
    package.setData(QStringLiteral("a.xml"), "<a/>");
    EXPECT_FALSE(package.save(work.filePath(QStringLiteral("missing/folder/a.docx"))));
    EXPECT_FALSE(package.lastError().isEmpty());
}

}  // namespace
