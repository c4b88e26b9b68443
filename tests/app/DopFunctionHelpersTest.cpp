/*
 * Checks the small path and list helpers of DopFunction against a fresh application fixture. The
 * fixture's userFolder gives a scratch folder, and its prompts object records every message box
 * instead of showing it. FolderExists and EnsureFolder are tried on real entries on disk, and
 * GetFileExt, GetFileNameNoExt and CopyCollection on plain values. CheckPathBase is driven through
 * a table of paths, each with the folder it should yield or the message it should raise.
 * CheckPathBase also takes a callback that decides whether the base is used at all: the table
 * passes one that always agrees, and a separate test passes one that refuses.
 */
#include <QDir>
#include <QFile>
#include <QVariantList>
#include <gtest/gtest.h>

#include "app/DopFunction.h"
#include "support/FreshApp.h"

namespace {

using DopFunctionHelpersTest = FreshApp;

TEST_F(DopFunctionHelpersTest, FolderExistsOnlyForFolders)
{
    const QString file = userFolder.filePath("base.mdb");
    // An empty file is created so that FolderExists meets an existing entry that is not a folder;
    // the temporary QFile closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_TRUE(DopFunction::FolderExists(userFolder.path()));
    EXPECT_FALSE(DopFunction::FolderExists(file));
    EXPECT_FALSE(DopFunction::FolderExists(userFolder.filePath("missing")));
    EXPECT_FALSE(DopFunction::FolderExists(QString()));
}

TEST_F(DopFunctionHelpersTest, EnsureFolderCreatesOneLevel)
{
    const QString child = userFolder.filePath("shp");
    EXPECT_TRUE(DopFunction::EnsureFolder(child));
    EXPECT_TRUE(QDir(child).exists());
    // A second call on a folder that already exists still reports success, so EnsureFolder can be
    // called repeatedly.
    EXPECT_TRUE(DopFunction::EnsureFolder(child));
    // Only one level is made: with the parent missing the call fails, and the next check confirms
    // it leaves no partial folder behind.
    EXPECT_FALSE(DopFunction::EnsureFolder(userFolder.filePath("no/such/parent")));
    EXPECT_FALSE(QDir(userFolder.filePath("no")).exists());
}

TEST_F(DopFunctionHelpersTest, FileNameParts)
{
    EXPECT_EQ(DopFunction::GetFileExt(QStringLiteral("plan.IN4")), QStringLiteral("IN4"));
    EXPECT_EQ(DopFunction::GetFileExt(QStringLiteral("a.b.xml")), QStringLiteral("xml"));
    // With no dot in the name, GetFileExt gives back the whole input rather than an empty string;
    // the next case shows that a dot in a folder name such as a.b is not taken as an extension.
    EXPECT_EQ(DopFunction::GetFileExt(QStringLiteral("readme")), QStringLiteral("readme"));
    EXPECT_EQ(DopFunction::GetFileExt(QStringLiteral("/home/a.b/kv")), QStringLiteral("/home/a.b/kv"));
    EXPECT_EQ(DopFunction::GetFileNameNoExt(QStringLiteral(R"(C:\data\plan.in4)")), QStringLiteral(R"(C:\data\plan)"));
    EXPECT_EQ(DopFunction::GetFileNameNoExt(QStringLiteral("a.b.xml")), QStringLiteral("a.b"));
    // These lookups raise nothing; only a name with no extension makes GetFileNameNoExt show a
    // prompt, as the next test checks.
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(DopFunctionHelpersTest, NameWithoutExtensionIsReported)
{
    for (const QString& name : {QStringLiteral("readme"), QStringLiteral("/home/a.b/kv")}) {
        // Cleared on each pass so the assertion sees only the message for this name.
        prompts.clear();
        EXPECT_EQ(DopFunction::GetFileNameNoExt(name), QString()) << name.toStdString();
        ASSERT_EQ(prompts.texts(), QStringList{QStringLiteral("Ошибка определения имени файла")});
        EXPECT_EQ(prompts.shown()[0].title, QStringLiteral("Сартол"));
    }
}

TEST_F(DopFunctionHelpersTest, CopyCollectionAppendsItemsAsText)
{
    QStringList target{QStringLiteral("kept")};
    // Items of mixed QVariant types are appended as text after what target already held, and the
    // expected text keeps every digit of 5412345.12.
    DopFunction::CopyCollection({QStringLiteral("Угодье"), 12, 0.5, 5412345.12}, target);
    EXPECT_EQ(target, (QStringList{"kept", "Угодье", "12", "0.5", "5412345.12"}));
}

// The two refusal texts CheckPathBase shows: the first for a base directly in a root (drive, share
// or /) or a bare relative file one level deep, the second for a deeper relative path or one
// starting at the current drive's root.
const QString kRootReason = QStringLiteral("Определите директорию для базы\r\nФайл Базы не может находиться в корневой каталоге");
const QString kBadReason = QStringLiteral("Определите директорию для базы\r\nКаталог базы определен некорректно");

struct BasePathCase {
    const char* path;
    const char* folder;  // "" when refused
    // Null when no prompt is expected; otherwise points at one of the two reasons above.
    const QString* message;
};

class CheckPathBaseTest : public FreshApp, public ::testing::WithParamInterface<BasePathCase> {};

TEST_P(CheckPathBaseTest, ComposesTheBaseFolder)
{
    const BasePathCase& c = GetParam();
    // The callback always agrees, so any empty result here comes from the path itself rather than
    // from the base being declined.
    const auto folder = DopFunction::CheckPathBase(QString::fromUtf8(c.path), [](const QString&) { return true; });
    EXPECT_EQ(folder.value_or(QString()), QString::fromUtf8(c.folder));
    // An empty expected folder stands for no value at all, so the table cannot describe an
    // accepted path that yields an empty folder.
    EXPECT_EQ(folder.has_value(), *c.folder != '\0');
    EXPECT_EQ(prompts.texts(), c.message ? QStringList{*c.message} : QStringList());
}

// Worked cases: D:\work\base.mdb drops the file name to give D:\work; forward slashes in a drive
// path become backslashes; a UNC path keeps its \\server\share prefix but needs the share before
// the file; a POSIX path is normalised, so // and ./ vanish. In \\srv\share\x\x only the last
// component is cut.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckPathBaseTest,
    ::testing::Values(BasePathCase{R"(D:\base.mdb)", "", &kRootReason},
                      BasePathCase{R"(work\base.mdb)", "", &kRootReason},
                      BasePathCase{R"(\\srv\share\base.mdb)", R"(\\srv\share)", nullptr},
                      BasePathCase{R"(\\srv\share\dir\sub\base.mdb)", R"(\\srv\share\dir\sub)", nullptr},
                      BasePathCase{R"(\\srv\share\x\x)", R"(\\srv\share\x)", nullptr},
                      BasePathCase{R"(\\srv\base.mdb)", "", &kRootReason},
                      BasePathCase{R"(D:\work\base.mdb)", R"(D:\work)", nullptr},
                      BasePathCase{"D:/work/sub/base.mdb", R"(D:\work\sub)", nullptr},
                      BasePathCase{R"(work\sub\base.mdb)", "", &kBadReason},
                      BasePathCase{R"(\work\base.mdb)", "", &kBadReason},
                      BasePathCase{"/home/u/base/base.mdb", "/home/u/base", nullptr},
                      BasePathCase{"/home/u//base/./base.mdb", "/home/u/base", nullptr},
                      BasePathCase{"/base.mdb", "", &kRootReason}));

TEST_F(DopFunctionHelpersTest, BaseRefusedOrUnsetGivesNothingSilently)
{
    int asked = 0;
    const auto refuse = [&asked](const QString&) { ++asked; return false; };
    // A refusing callback makes CheckPathBase return no value without showing any prompt.
    EXPECT_FALSE(DopFunction::CheckPathBase(QStringLiteral(R"(D:\work\base.mdb)"), refuse));
    EXPECT_FALSE(DopFunction::CheckPathBase(QString(), refuse));
    // An empty path is turned down before the callback is consulted, so over both calls it is
    // asked only once.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
