/*
 * Tests FileAssociation, which registers the program as the handler for in4 and XML files. It does
 * this by writing a mime package, a desktop entry and the default-applications list. Each test
 * builds the association through the fixture, which points its data and config folders into a
 * temporary directory and turns cache refreshing off. openCommand is checked for how it quotes the
 * program path. Associate is checked for the files it writes, for merging into an existing
 * mimeapps.list, and for the error text it returns when a folder cannot be made.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/FileAssociation.h"

namespace {
QString readText(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as a marker text, so a failed comparison shows a visible
    // value instead of matching an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

void writeText(const QString& path, const QString& text)
{
    // Parent folders are made first so a test can seed a file at any depth below home.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

class FileAssociationTest : public ::testing::Test {
protected:
    FileAssociation association(const QString& programPath) const
    {
        // Data and config roots are both given inside home, so the files Associate writes land
        // where the tests read them.
        FileAssociation result(programPath, {home.filePath("data"), home.filePath("config")});
        result.setRefreshCaches(false);
        return result;
    }
    QTemporaryDir home;
};
}  // namespace

TEST_F(FileAssociationTest, CommandQuotesTheProgramPath)
{
    struct Case {
        const char* program;
        const char* command;
    };
    // The expected commands show the quoting rules: the path is wrapped in double quotes, a dollar
    // sign or double quote gets a doubled backslash before it, and a percent sign is doubled so it
    // is not read as a field code like %f. Spaces and Cyrillic pass unchanged.
    const Case cases[] = {
        {"/opt/sartol/bin/sartol", R"("/opt/sartol/bin/sartol" %f)"},
        {"/home/Иван Петров/Мои программы/sartol", R"("/home/Иван Петров/Мои программы/sartol" %f)"},
        {"/opt/$HOME/100%/sartol", R"("/opt/\\$HOME/100%%/sartol" %f)"},
        {"/opt/a\"b/sartol", R"("/opt/a\\"b/sartol" %f)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(association(QString::fromUtf8(c.program)).openCommand(), QString::fromUtf8(c.command)) << c.program;
}

TEST_F(FileAssociationTest, WritesTheIn4TypeAndTheDesktopEntryForBothTypes)
{
    const FileAssociation files = association("/opt/my programs/sartol");
    // An empty string from Associate means success; otherwise it holds the error text.
    ASSERT_EQ(files.Associate(), QString());

    const QString mime = readText(home.filePath("data/mime/packages/sartol-in4.xml"));
    EXPECT_TRUE(mime.contains(R"(<mime-type type="application/x-sartol-in4">)"));
    EXPECT_TRUE(mime.contains(R"(<glob pattern="*.in4"/>)"));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>Файл обмена in4</comment>")));

    const QString desktop = readText(home.filePath("data/applications/sartol.desktop"));
    EXPECT_TRUE(desktop.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(desktop.contains("\nExec=\"/opt/my programs/sartol\" %f\n"));
    // One desktop entry serves the program's own in4 type and both XML types.
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-sartol-in4;application/xml;text/xml;\n"));

    // With no mimeapps.list beforehand, the file is created holding only a Default Applications
    // section with the three types.
    EXPECT_EQ(readText(home.filePath("config/mimeapps.list")),
              "[Default Applications]\n"
              "application/x-sartol-in4=sartol.desktop\n"
              "application/xml=sartol.desktop\n"
              "text/xml=sartol.desktop\n");
}

TEST_F(FileAssociationTest, DefaultApplicationsKeepTheUsersOtherChoices)
{
    // The seeded list has another section and other defaults that must survive the merge.
    writeText(home.filePath("config/mimeapps.list"), "[Added Associations]\n"
                                                     "text/plain=kate.desktop;\n"
                                                     "\n"
                                                     "[Default Applications]\n"
                                                     "text/xml=kate.desktop\n"
                                                     "image/png=gimp.desktop\n");
    const FileAssociation files = association("/opt/sartol");
    ASSERT_EQ(files.Associate(), QString());
    ASSERT_EQ(files.Associate(), QString());  // running it again changes nothing more

    // The existing text/xml default is replaced in place, the other section and image/png stay,
    // and the missing keys are appended at the section's end; the second run adds no duplicates.
    EXPECT_EQ(readText(home.filePath("config/mimeapps.list")),
              "[Added Associations]\n"
              "text/plain=kate.desktop;\n"
              "\n"
              "[Default Applications]\n"
              "text/xml=sartol.desktop\n"
              "image/png=gimp.desktop\n"
              "application/x-sartol-in4=sartol.desktop\n"
              "application/xml=sartol.desktop\n");
}

TEST_F(FileAssociationTest, UnwritableFolderIsReported)
{
    // A plain file where the data folder belongs makes folder creation fail, and the returned
    // message names that path in native separators.
    writeText(home.filePath("data"), "a file where a folder belongs");
    EXPECT_TRUE(association("/opt/sartol").Associate().contains(QDir::toNativeSeparators(home.filePath("data"))));
}
