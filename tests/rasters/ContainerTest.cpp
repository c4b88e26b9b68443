/*
 * Tests contRastrov through rasters(): how keys are handed out, how rastrAdd opens a chosen file
 * and reports failures through prompts, and where its open dialog starts. It also checks the order
 * of visible rasters, removal of the active raster, and clearing. nabRastr holds every raster,
 * while nabROtobr holds only the visible ones, in drawing order.
 */
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "RasterFixture.h"
#include "model/mProj.h"
#include "plan/memObj.h"

namespace {

class ContainerTest : public RasterFixture {
protected:
    QStringList visibleKeys()
    {
        QStringList keys;
        // nabROtobr keeps drawing order, so comparing lists checks the order as well as
        // membership.
        for (const auto& raster : rasters().nabROtobr) keys << raster->ObjectID();
        return keys;
    }
};

TEST_F(ContainerTest, KeysAreNeverReusedNotEvenAfterACancelledAdd)
{
    EXPECT_EQ(rasters().rastrAddMemory("Google")->ObjectID(), "r1");
    // The cancelled add still uses up r2, which is why the next raster below gets r3.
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
    // Two prompts are expected: first the file dialog, then the error.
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

TEST_F(ContainerTest, AChosenFileWithoutAUsableWorldFileIsNotAddedAndSaysWhy)
{
    writeImage("a.png");
    // No world file is written, so none of the four candidate names in the message exists, and the
    // raster is refused with a warning.
    prompts.answerFile(pathOf("a.png"), 2);
    EXPECT_EQ(rasters().rastrAdd(), nullptr);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[1].text, QStringLiteral("Растр не добавлен:\n%1\nрядом с ним нет файла привязки (искались "
                                                      "a.pnw, a.pgw, a.pngw, a.wld).")
                                           .arg(QDir::toNativeSeparators(pathOf("a.png"))));
    EXPECT_EQ(prompts.shown()[1].icon, Prompts::Icon::Warning);
    EXPECT_EQ(rasters().nabRastr.Count(), 0);
}

// The dialog opens in the current project's folder, else where the last raster came from,
// else in the dialogs' last folder; never in the program's.
TEST_F(ContainerTest, TheOpenDialogStartsWhereTheUsersFilesAre)
{
    // folder creates a subfolder and returns its path. startFolder cancels an add and returns the
    // folder the dialog was opened in.
    const auto folder = [this](const char* name) {
        QDir().mkpath(pathOf(name));
        return pathOf(name);
    };
    const auto startFolder = [this] {
        prompts.answerCancel();
        rasters().rastrAdd();
        return prompts.shown().back().file.initialFolder;
    };
    app().settings.pathFolder = folder("last");
    EXPECT_EQ(startFolder(), pathOf("last"));

    folder("maps");
    writeImage("maps/a.png");
    writeText("maps/a.pnw", kWorld);
    prompts.answerFile(pathOf("maps/a.png"), 2);
    ASSERT_NE(rasters().rastrAdd(), nullptr);
    // After a successful add from "maps", that folder takes precedence over the settings' last
    // folder.
    EXPECT_EQ(startFolder(), pathOf("maps"));

    auto project = std::make_shared<mProj>(&app());
    project->setIFullFileName(QDir(folder("project")).filePath("quarter.in4"));
    app().curProj = project;
    EXPECT_EQ(startFolder(), pathOf("project"));
    // A project name with no folder does not count, so the start falls back to the last raster's
    // folder.
    project->setIFullFileName(QStringLiteral("Данные_Базы.in4"));  // from the base: no folder of its own
    EXPECT_EQ(startFolder(), pathOf("maps"));
    app().curProj.reset();
}

TEST_F(ContainerTest, ARasterShownAgainIsDrawnLast)
{
    const auto first = rasters().rastrAddMemory("a");
    rasters().rastrAddMemory("b");
    rasters().rastrAddMemory("c");
    EXPECT_EQ(visibleKeys(), (QStringList{"r1", "r2", "r3"}));
    first->setVisible(false);
    EXPECT_EQ(visibleKeys(), (QStringList{"r2", "r3"}));
    // Showing the raster again moves it to the end. The repeated setVisible(true) and the rAdd
    // must not create a second entry, as the three-key list shows.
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
    // The raster is given a scale and an image so the check below can see removal empty vntBmp.
    second->scX = 1;
    second->scY = -1;
    ASSERT_TRUE(second->CreateInMemory(4, 4));
    rasters().setActiveRastrGuid("r2");
    EXPECT_EQ(rasters().ActiveRastr(), second);
    EXPECT_TRUE(rasters().rastrRemActive());
    // The second call fails: the active key still reads r2, but no raster holds it any more.
    EXPECT_FALSE(rasters().rastrRemActive());
    EXPECT_EQ(rasters().ActiveRastrGuid(), "r2");
    EXPECT_EQ(rasters().ActiveRastr(), nullptr);
    EXPECT_EQ(rasters().nabRastr.Count(), 1);
    EXPECT_EQ(visibleKeys(), QStringList{"r1"});
    EXPECT_FALSE(second->Visible());
    EXPECT_TRUE(second->vntBmp.isNull());
    // Saving also fails while the active key names a removed raster.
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
    // rastrClear hides all three rasters but keeps them in nabRastr.
    rasters().rastrClear();
    EXPECT_EQ(rasters().nabRastr.Count(), 3);
    EXPECT_TRUE(visibleKeys().isEmpty());

    // The canvas is drawn onto a white image. Its centre stays white because no raster is visible
    // after clearing.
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
