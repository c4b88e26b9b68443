/*
 * Drives the tile-loading dialog frmLoadRastr and the raster manager frmMenedRastr through their
 * widgets on a PlanWindowFixture, then checks what they leave in app() settings, in the plan's
 * state and in the raster container contRastr(). A modal dialog is handled by a callback queued
 * with later(), which finds it through QApplication::activeModalWidget(); so each later() is
 * queued before the action that opens the dialog. File choices and messages go through prompts:
 * answerFile is set before the action that asks for a file, and shown() records every message for
 * the checks. RasterManagerTest writes its rasters into userFolder, each with a world file beside
 * it.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolBar>
#include <gtest/gtest.h>

#include "PlanWindowFixture.h"
#include "plan/contRastrov.h"
#include "plan/mGeoRastr.h"
#include "plan/gui/PlanLayerList.h"
#include "plan/gui/frmLoadRastr.h"
#include "plan/gui/frmMenedRastr.h"
#include "plan/memObj.h"

namespace {

class TileDialogTest : public PlanWindowFixture {};

TEST_F(TileDialogTest, EachMapTypeSetsItsLevelsAndTheDialogRemembersIt)
{
    // Each row pairs a map type, which is also its index in the options array below, with the
    // slider range the dialog should set. For type 1 the slider runs from 14 to 17 and starts at
    // 17.
    const struct {
        int type;
        int minimum, maximum;
    } maps[] = {{1, 14, 17}, {2, 15, 19}, {0, 15, 20}};
    for (const auto& map : maps) {
        {
            // This dialog is destroyed at the end of its scope, so the reopened dialog can only
            // learn the choice from what the click stored in app().mapType.
            frmLoadRastr dialog(nullptr, nullptr);
            // The order must match the type values in maps: index 0 is OptGogleSat, 1 is OptOrtoph
            // and 2 is OptReestr.
            QRadioButton* options[] = {dialog.OptGogleSat, dialog.OptOrtoph, dialog.OptReestr};
            options[map.type]->click();
            EXPECT_EQ(app().mapType, map.type);
        }
        frmLoadRastr reopened(nullptr, nullptr);
        QRadioButton* options[] = {reopened.OptGogleSat, reopened.OptOrtoph, reopened.OptReestr};
        EXPECT_TRUE(options[map.type]->isChecked()) << map.type;
        EXPECT_EQ(reopened.SliderZoomLevel->minimum(), map.minimum);
        EXPECT_EQ(reopened.SliderZoomLevel->maximum(), map.maximum);
        // The slider starts at its maximum, and the label and app().tileLevel follow that value;
        // for type 2 all three read 19.
        EXPECT_EQ(reopened.SliderZoomLevel->value(), map.maximum);
        EXPECT_EQ(reopened.Label1->text(), QStringLiteral("Уровень увеличения %1").arg(map.maximum));
        EXPECT_EQ(app().tileLevel, map.maximum);
    }
}

TEST_F(TileDialogTest, CancelKeepsTheLevelAndStartsNoArea)
{
    openPlan();
    app().mapType = 1;
    // Unlike the first test's null arguments, this dialog gets the plan and its layer combo, so
    // acceptance could switch layers on; cancel must not.
    frmLoadRastr dialog(plan, plan->ImgCmbL());
    dialog.SliderZoomLevel->setValue(16);
    EXPECT_EQ(dialog.Label1->text(), "Уровень увеличения 16");
    // Only the first, all-digit text is expected to reach VerGoogle. The later "17x" and empty
    // texts leave 171 in place, as checked below.
    dialog.txtVerGoogle->setText("171");
    dialog.txtVerGoogle->setText("17x");
    dialog.txtVerGoogle->setText("");
    // Cancel still keeps the slider's 16 in tileLevel. But rezLoadRastr stays false, and neither
    // the raster layer nor the tile-area mode is switched on.
    dialog.cmdCancel->click();
    EXPECT_FALSE(dialog.rezLoadRastr);
    EXPECT_EQ(app().tileLevel, 16);
    EXPECT_EQ(app().mapType, 1);
    EXPECT_EQ(app().settings.VerGoogle, 171);
    EXPECT_FALSE(app().planLayers.rst);
    EXPECT_FALSE(plan->state().flagTileArea);
}

// "Указать область" ticks "Растр" and starts the area; its release asks the loader of the
// chosen map, which here has no server and says so.
TEST_F(TileDialogTest, AcceptanceStartsTheAreaWhoseReleaseLoads)
{
    openPlan();
    app().mapType = 0;
    // The dialog is modal, so the title check and the click on cmdOk must run from this callback
    // while trigger() below waits for the dialog.
    later([] {
        auto* dialog = qobject_cast<frmLoadRastr*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Загрузка растров");
        dialog->cmdOk->click();
    });
    plan->editButton("imgGoogl")->trigger();
    // Pending events are handled before the layer and area flags are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(app().planLayers.rst);
    EXPECT_TRUE(plan->ImgCmbL()->ticked("rst"));
    EXPECT_TRUE(plan->state().flagTileArea);

    // The drag from picture point (20, 150) to (60, 120) releases the area. No tile server is set
    // up for map type 0 here, so the loader only prompts and adds no raster.
    dragLeft(onPicture(20, 150), onPicture(60, 120));
    EXPECT_FALSE(plan->state().flagTileArea);
    EXPECT_TRUE(prompts.texts().join(" ").contains("Не задан адрес сервера тайлов")) << prompts.texts().join(" ").toStdString();
    EXPECT_EQ(contRastr().nabRastr.Count(), 0);
}

// Adds helpers to write a raster file, to find a manager toolbar action by its object name, and to
// read one grid cell as text.
class RasterManagerTest : public PlanWindowFixture {
protected:
    // An image of 8 x 4 pixels with its world file, in the temporary folder.
    QString writeRaster(const QString& name)
    {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = userFolder.filePath(name + ".png");
        EXPECT_TRUE(image.save(path));
        QFile world(userFolder.filePath(name + ".pnw"));
        EXPECT_TRUE(world.open(QIODevice::WriteOnly));
        // The six world-file lines give a pixel of one unit, no rotation, y flipped by the -1, and
        // the upper-left corner at (10, 190).
        world.write("1\r\n0\r\n0\r\n-1\r\n10\r\n190\r\n");
        return path;
    }
    QAction* button(frmMenedRastr& manager, const char* key)
    {
        // Actions are found by object name ("add", "rem", "save") among the toolbar's children; an
        // unknown key gives null.
        return manager.tlbrRastr->findChild<QAction*>(QString::fromLatin1(key));
    }
    static QString text(const frmMenedRastr& manager, int row, int column)
    {
        const QTableWidgetItem* item = manager.RastrGrid->item(row, column);
        return item ? item->text() : QString("<none>");
    }
};

TEST_F(RasterManagerTest, RowsFollowTheContainer)
{
    frmMenedRastr manager;
    EXPECT_EQ(manager.windowTitle(), "Менеджер растров");
    EXPECT_EQ(manager.RastrGrid->rowCount(), 0);
    // Column 1 holds the key (r1, r2, ...). It is hidden from the user, but the tests still read
    // it.
    EXPECT_TRUE(manager.RastrGrid->isColumnHidden(1));
    const QStringList headers = {"", "Код", "Путь", "Отображать"};
    // The loop starts at 1 because column 0 has an empty header.
    for (int column = 1; column < 4; ++column)
        EXPECT_EQ(manager.RastrGrid->horizontalHeaderItem(column)->text(), headers[column]);

    const QString path = writeRaster("a");
    prompts.answerFile(path, 2);
    button(manager, "add")->trigger();
    ASSERT_EQ(manager.RastrGrid->rowCount(), 1);
    // Column 0 keeps its tick state as a UserRole string: "CHECK" for a visible raster and
    // "UNCHECK" for a hidden one.
    EXPECT_EQ(manager.RastrGrid->item(0, 0)->data(Qt::UserRole).toString(), "CHECK");
    EXPECT_EQ(text(manager, 0, 1), "r1");
    EXPECT_EQ(text(manager, 0, 2), path);
    EXPECT_EQ(text(manager, 0, 3), "Отображается");

    // These changes are made directly on the container. The grid shows them only after InitAllRows
    // rebuilds every row.
    contRastr().rastrAddMemory("Google");
    contRastr().rastrGet("r1")->setVisible(false);
    manager.InitAllRows();
    ASSERT_EQ(manager.RastrGrid->rowCount(), 2);
    // Row 0 is still r1, now hidden.
    EXPECT_EQ(manager.RastrGrid->item(0, 0)->data(Qt::UserRole).toString(), "UNCHECK");
    EXPECT_EQ(text(manager, 0, 3), "Не Отображается");
    EXPECT_EQ(text(manager, 1, 2), "Google (в памяти)");  // the tile raster, not saved yet

    // Selecting a row makes its key the container's active raster, and "rem" removes the active
    // raster.
    manager.RastrGridSelect(0, 2);
    EXPECT_EQ(contRastr().ActiveRastrGuid(), "r1");
    button(manager, "rem")->trigger();
    ASSERT_EQ(manager.RastrGrid->rowCount(), 1);
    EXPECT_EQ(text(manager, 0, 1), "r2");
    // The active key still names the removed r1, so this second "rem" finds nothing and r2's row
    // stays.
    button(manager, "rem")->trigger();
    EXPECT_EQ(manager.RastrGrid->rowCount(), 1);
}

TEST_F(RasterManagerTest, SaveNeedsAChosenRowAndShowsTheNewPath)
{
    frmMenedRastr manager;
    // With no row selected, save only reports that no record is chosen.
    button(manager, "save")->trigger();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "Нет выбранной записи");

    const auto raster = contRastr().rastrAddMemory("Google");
    // A memory raster is given its pixel size before CreateInMemory builds its 16 x 16 image.
    raster->scX = 0.5;
    raster->scY = -0.5;
    ASSERT_TRUE(raster->CreateInMemory(16, 16));
    manager.InitAllRows();
    manager.RastrGridSelect(0, 0);
    const QString target = userFolder.filePath("tiles");
    // The target is named without an extension. The saved copy gets ".png" with a ".pnw" world
    // file beside it, and the grid's path column shows the new name.
    prompts.answerFile(target, 3);
    button(manager, "save")->trigger();
    EXPECT_EQ(prompts.shown().back().title, "Сохранить растр с привязкой");
    EXPECT_EQ(prompts.shown().back().file.proposedName, "Google");
    EXPECT_EQ(prompts.shown().back().file.filter,
              "Файлы tiff (*.tif)|*.tif|Файлы jpg  (*.jpg)|*.jpg|Файлы png  (*.png)|*.png");
    EXPECT_EQ(text(manager, 0, 2), target + ".png");
    EXPECT_TRUE(QFile::exists(target + ".png"));
    EXPECT_TRUE(QFile::exists(target + ".pnw"));

    // A folder that does not exist makes the save fail. The message then has three lines: the
    // heading, the path and the reason.
    prompts.answerFile(userFolder.filePath("no/such/folder/x.png"), 3);
    button(manager, "save")->trigger();
    const QStringList lines = prompts.shown().back().text.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Не удалось сохранить растр");
    EXPECT_EQ(lines[1], userFolder.filePath("no/such/folder/x.png"));
    EXPECT_FALSE(lines[2].isEmpty());  // the reason
}

// The plan window's "rstr" shows the manager; a raster removed there leaves the plan once
// it closes.
TEST_F(RasterManagerTest, OpensFromThePlanWhichRedrawsWhenItCloses)
{
    openPlan();
    // The raster layer is switched on, so an added raster is drawn in the plan.
    app().planLayers.rst = true;
    prompts.answerFile(writeRaster("a"), 2);
    // The callback adds the raster and closes the manager. Only after the close does trigger()
    // return, and the plan then redraws.
    later([this] {
        auto* manager = qobject_cast<frmMenedRastr*>(QApplication::activeModalWidget());
        ASSERT_NE(manager, nullptr);
        button(*manager, "add")->trigger();
        manager->close();
    });
    plan->editButton("rstr")->trigger();
    ASSERT_EQ(contRastr().nabRastr.Count(), 1);
    const QPoint inside = onPicture(12, 188);
    // A point on the picture is shifted by memPlan's mCurX and mCurY to address the same pixel in
    // the back buffer.
    const QPoint bitmap = inside + QPoint(memPlan().mCurX, memPlan().mCurY);
    EXPECT_NE(memPlan().backBuffer().pixelColor(bitmap), app().planColors.back);

    // This is set directly because the callback makes no row selection, and "rem" removes only the
    // active raster.
    contRastr().setActiveRastrGuid("r1");
    later([this] {
        auto* manager = qobject_cast<frmMenedRastr*>(QApplication::activeModalWidget());
        ASSERT_NE(manager, nullptr);
        button(*manager, "rem")->trigger();
        manager->close();
    });
    plan->editButton("rstr")->trigger();
    // After the manager closes, the pixel that showed the raster is back to the plan's background
    // colour.
    EXPECT_EQ(memPlan().backBuffer().pixelColor(bitmap), app().planColors.back);
}

}  // namespace
