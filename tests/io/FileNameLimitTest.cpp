#include "platform/io/FileNameLimit.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A write's place is the file's absolute path split into its folder and its name, as the
// system names them: relative paths, the root, a path ending in "/" and steps to clean.
TEST(FileNameLimitTest, APlaceIsTheFilesFolderAndName)
{
    const QString current = QDir::currentPath();
    const struct {
        QString path;
        QString file;
        QString folder;
        QString name;
    } cases[] = {
        {"/srv/квартал/a.in4", "/srv/квартал/a.in4", "/srv/квартал", "a.in4"},
        {"a.in4", current + "/a.in4", current, "a.in4"},
        {"/a.in4", "/a.in4", "/", "a.in4"},
        {"/srv/x/", "/srv/x/", "/srv/x", ""},
        {"/srv/./x/../a.in4", "/srv/a.in4", "/srv", "a.in4"},
        {"", "", "", ""},
    };
    for (const auto& [path, file, folder, name] : cases) {
        SCOPED_TRACE(path.toStdString());
        const FileNameLimit::Place place = FileNameLimit::placeOf(path);
        EXPECT_EQ(place.file, file);
        EXPECT_EQ(place.folder, folder);
        EXPECT_EQ(place.name, name);
        EXPECT_EQ(place.folder, QFileInfo(path).absolutePath());
        EXPECT_EQ(place.name, QFileInfo(path).fileName());
    }
}

// A name made beside a file fits the folder's limit, its own name cut by whole characters.
TEST(FileNameLimitTest, ANameBesideAFileFitsTheFoldersLimit)
{
    const QString longName = QString(200, QChar(u'ж')) + QStringLiteral(".in4");
    const FileNameLimit::Place place{"/srv/" + longName, "/srv", longName, 255};
    const QString note = FileNameLimit::beside(place, QStringLiteral("."), QStringLiteral(".unfinished"));
    EXPECT_TRUE(note.startsWith(QStringLiteral("/srv/.жжж")));
    EXPECT_TRUE(note.endsWith(QStringLiteral("ж.unfinished")));
    EXPECT_LE(FileNameLimit::bytesOf(QFileInfo(note).fileName()), 255);
    EXPECT_GT(FileNameLimit::bytesOf(QFileInfo(note).fileName()), 255 - 2);
    EXPECT_EQ(FileNameLimit::beside(FileNameLimit::Place{"/srv/a.in4", "/srv", "a.in4", 255}, QString(), ".bak"),
              QStringLiteral("/srv/a.in4.bak"));
}

}  // namespace
