#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "RasterFixture.h"
#include "support/FileOwnership.h"
#include "support/FullFilesystem.h"
#include "support/OrdinaryUser.h"
#include "support/Umask.h"

namespace {

class RasterSaveFailureTest : public RasterFixture {
protected:
    static std::unique_ptr<mGeoRastr> rasterOf(int width, int height)
    {
        auto raster = std::make_unique<mGeoRastr>();
        raster->scX = 0.5;
        raster->scY = -0.5;
        raster->Xkoord = 3300000;
        raster->Ykoord = 5600000;
        EXPECT_TRUE(raster->CreateInMemoryReestr(width, height));
        return raster;
    }
    static QByteArray bytesAt(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

// An image and its world file on a disk full before the image, or with room for the image
// alone: the reason is the disk's in every format, not an encoder's "Unknown error", it
// names the world file when that is what failed, and nothing is left half-written.
TEST_F(RasterSaveFailureTest, AFullDiskIsToldInItsOwnWords)
{
    for (const char* name : {"a.png", "a.bmp", "a.tif", "a.jpg"}) {
        for (const bool roomForTheImage : {false, true}) {
            SCOPED_TRACE(std::string(name) + (roomForTheImage ? ", room for the image" : ", no room"));
            const auto raster = rasterOf(64, 64);
            ASSERT_TRUE(raster->SaveRastr(pathOf(name)));
            const qint64 imageBytes = QFileInfo(pathOf(name)).size();
            FullFilesystem disk(QStringLiteral("256k"));
            SKIP_UNLESS_MOUNTED(disk);
            disk.fillLeaving(roomForTheImage ? imageBytes : 0);
            EXPECT_FALSE(raster->SaveRastr(disk.filePath(name)));
            EXPECT_TRUE(raster->saveError().contains("No space left on device")) << raster->saveError().toStdString();
            EXPECT_EQ(raster->saveError().contains(QDir::toNativeSeparators(disk.path())), roomForTheImage)
                << raster->saveError().toStdString();
            const QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
            EXPECT_EQ(left, roomForTheImage ? QStringList({".filler", name}) : QStringList{".filler"});
        }
    }
}

// A world file the user may not write stops the save before the image is touched; the
// message names the world file.
TEST_F(RasterSaveFailureTest, AWorldFileTheUserMayNotWriteLeavesTheImageAlone)
{
    OrdinaryUser::shareFolder(userFolder.path());
    const auto raster = rasterOf(16, 16);
    QByteArray image;
    {
        const OrdinaryUser user;
        ASSERT_TRUE(raster->SaveRastr(pathOf("a.png")));
        image = bytesAt(pathOf("a.png"));
        ASSERT_TRUE(QFile::setPermissions(pathOf("a.pnw"), QFile::ReadOwner));
        raster->Xkoord += 10;
        EXPECT_FALSE(raster->SaveRastr(pathOf("a.png")));
    }
    EXPECT_TRUE(raster->saveError().contains(QDir::toNativeSeparators(pathOf("a.pnw")))) << raster->saveError().toStdString();
    EXPECT_TRUE(raster->saveError().endsWith("Permission denied")) << raster->saveError().toStdString();
    EXPECT_EQ(bytesAt(pathOf("a.png")), image);
}

// The world file takes the rights of its image: a private image gets a private world file,
// however readable an older one was.
TEST_F(RasterSaveFailureTest, TheWorldFileTakesTheRightsOfItsImage)
{
    const Umask everyoneReads(022);
    const auto raster = rasterOf(16, 16);
    ASSERT_TRUE(raster->SaveRastr(pathOf("a.png")));
    ASSERT_EQ(FileOwnership::of(pathOf("a.pnw")).mode, 0644u);
    ASSERT_TRUE(QFile::setPermissions(pathOf("a.png"), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(raster->SaveRastr(pathOf("a.png")));
    EXPECT_EQ(FileOwnership::of(pathOf("a.png")).mode, 0600u);
    EXPECT_EQ(FileOwnership::of(pathOf("a.pnw")).mode, 0600u);
}

}  // namespace
