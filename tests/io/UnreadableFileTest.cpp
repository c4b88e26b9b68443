#include "platform/io/UnreadableFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/io/AtomicFile.h"

namespace {

TEST(UnreadableFileTest, IsSetAsideUnderTheDateWithoutTakingAnotherName)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Options.xml");
    const QDate day(2026, 12, 13);
    for (const char* expected : {"Options.xml.2026-12-13.unreadable", "Options.xml.2026-12-13-2.unreadable",
                                 "Options.xml.2026-12-13-3.unreadable"}) {
        ASSERT_TRUE(AtomicFile::writeWhole(file, expected).isEmpty());
        EXPECT_EQ(UnreadableFile::setAside(file, day), dir.filePath(expected));
        EXPECT_FALSE(QFile::exists(file));
        QFile aside(dir.filePath(expected));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), expected);
    }
    QString error;
    EXPECT_EQ(UnreadableFile::setAside(dir.filePath("missing.xml"), day, &error), QString());
    EXPECT_FALSE(error.isEmpty());
}

TEST(UnreadableFileTest, AFileLargerThanTheLimitIsTooLarge)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("SpravFirms.xml");
    EXPECT_EQ(UnreadableFile::tooLarge(file), QString());
    ASSERT_TRUE(AtomicFile::writeWhole(file, "<Firms/>").isEmpty());
    EXPECT_EQ(UnreadableFile::tooLarge(file), QString());
    ASSERT_TRUE(QFile::resize(file, UnreadableFile::maxSize + 1));
    EXPECT_TRUE(UnreadableFile::tooLarge(file).contains(QString::number(UnreadableFile::maxSize + 1)));
}

}  // namespace
