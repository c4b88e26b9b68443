#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "RasterFixture.h"
#include "plan/memObj.h"

namespace {

class ContainerTest : public RasterFixture {
protected:
    QStringList visibleKeys()
    {
        QStringList keys;
        for (const auto& raster : rasters().nabROtobr) keys << raster->ObjectID();
        return keys;
    }
};

TEST_F(ContainerTest, KeysAreNeverReusedNotEvenAfterACancelledAdd)
{
    EXPECT_EQ(rasters().rastrAddMemory("Google")->ObjectID(), "r1");
    prompts.answerCancel();
    EXPECT_EQ(rasters().rastrAdd(), nullptr);
    EXPECT_EQ(rasters().nabRastr.Count(), 1);
    EXPECT_EQ(rasters().rastrAddMemory("Ortho1")->ObjectID(), "r3");
    EXPECT_EQ(prompts.shown().at(0).title, "Укажите растр");
    EXPECT_TRUE(prompts.shown().at(0).file.filter.startsWith("Файлы TIFF (*.tif)|*.tif"));
}

TEST_F(ContainerTest, AddingAChosenFileThatIsGoneIsReported)
{
    prompts.answerFile(pathOf("gone.tif"));
    EXPECT_EQ(rasters().rastrAdd(), nullptr);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[1].text, "Этот файл не существует");
    EXPECT_EQ(prompts.shown()[1].title, "Открытие файла");
    EXPECT_EQ(rasters().nabRastr.Count(), 0);
}

TEST_F(ContainerTest, AddingAChosenFileWithItsWorldFileShowsIt)
{
    writeImage("a.png");
    writeText("a.pnw", kWorld);
    prompts.answerFile(pathOf("a.png"), 2);
    const auto raster = rasters().rastrAdd();
    ASSERT_NE(raster, nullptr);
    EXPECT_TRUE(raster->Visible());
    EXPECT_EQ(visibleKeys(), QStringList{"r1"});
    EXPECT_EQ(raster->vntFileName, pathOf("a.png"));
}

TEST_F(ContainerTest, ARasterShownAgainIsDrawnLast)
{
    const auto first = rasters().rastrAddMemory("a");
    rasters().rastrAddMemory("b");
    rasters().rastrAddMemory("c");
    EXPECT_EQ(visibleKeys(), (QStringList{"r1", "r2", "r3"}));
    first->setVisible(false);
    EXPECT_EQ(visibleKeys(), (QStringList{"r2", "r3"}));
    first->setVisible(true);
    first->setVisible(true);
    rasters().rAdd(first);
    EXPECT_EQ(visibleKeys(), (QStringList{"r2", "r3", "r1"}));
}

TEST_F(ContainerTest, RemovingTheActiveRasterWorksOnce)
{
    EXPECT_FALSE(rasters().rastrRemActive());  // none chosen yet
    rasters().rastrAddMemory("a");
    const auto second = rasters().rastrAddMemory("b");
    second->scX = 1;
    second->scY = -1;
    ASSERT_TRUE(second->CreateInMemory(4, 4));
    rasters().setActiveRastrGuid("r2");
    EXPECT_EQ(rasters().ActiveRastr(), second);
    EXPECT_TRUE(rasters().rastrRemActive());
    EXPECT_FALSE(rasters().rastrRemActive());
    EXPECT_EQ(rasters().ActiveRastrGuid(), "r2");
    EXPECT_EQ(rasters().ActiveRastr(), nullptr);
    EXPECT_EQ(rasters().nabRastr.Count(), 1);
    EXPECT_EQ(visibleKeys(), QStringList{"r1"});
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(second->vntBmp.isNull());
    EXPECT_FALSE(rasters().rastrSaveActive());
}

TEST_F(ContainerTest, ClearingKeepsTheRastersHiddenAndPaintsNothing)
{
    for (const char* name : {"a", "b", "c"}) {
        const auto raster = rasters().rastrAddMemory(name);
        raster->scX = 1;
        raster->scY = -1;
        raster->CreateInMemory(8, 8);
    }
    rasters().rastrClear();
    EXPECT_EQ(rasters().nabRastr.Count(), 3);
    EXPECT_TRUE(visibleKeys().isEmpty());

    memObj canvas;
    canvas.setViewExtX(10);
    canvas.setViewExtY(10);
    canvas.ResizeMem();
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    rasters().DrawAll(painter, canvas);
    painter.end();
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::white));
}

}  // namespace
