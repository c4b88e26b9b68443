/*
 * Drives the metrics editor's inner-contour commands through the fixture: Kont_Add, Kont_AddDir,
 * Kont_Del, Kont_Open, Kont_Sav and clicks in the contour list. Each test starts with a square
 * parcel shown and a three-point ring, fileRing, in the project's pool. The loader outlet copies
 * fileRing into any contour it loads, and reports a cancel while fileRing is empty. Checks cover
 * the contours in ColVn, their colour, id and point order, the list widget, which list the grid
 * edits, plan redraws and the project's modified flag.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MetricsEditorFixture.h"

namespace {

using Column = MetricsGridModel::Column;

// Shows the square parcel and adds the ring's three points before the tests run.
class InnerContoursTest : public MetricsEditorFixture {
protected:
    void SetUp() override
    {
        MetricsEditorFixture::SetUp();
        parcel = squareParcel();
        show(parcel);
        fileRing = addPoints({{102, 102}, {102, 104}, {104, 104}});
        // The modified flag is cleared only after the points are added, so each test sees only
        // what its own commands change.
        project->setIPrModify(false);
    }
    std::shared_ptr<mPolygon> parcel;
};

TEST_F(InnerContoursTest, KontAddLoadsReversesAndShowsANewContour)
{
    // The ring arrives as keys 0,1,2 and is stored reversed as 2,1,0. The new contour's Vn_ID is
    // "c" followed by its positive UNIDPol, and it is white. It becomes the list's current item
    // and the list the grid edits, and the plan is redrawn once.
    press("Kont_Add");
    ASSERT_EQ(parcel->ColVn.Count(), 1);
    const auto contour = parcel->ColVn.Item(1);
    EXPECT_EQ(contour->Vn_ID, QStringLiteral("c%1").arg(contour->UNIDPol));
    EXPECT_GT(contour->UNIDPol, 0);
    EXPECT_EQ(contour->colorZ, mVnutrKontur::kWhite);
    EXPECT_EQ(contour->ColMetric, (QStringList{fileRing[2], fileRing[1], fileRing[0]}));
    EXPECT_EQ(editor->colKoord().get(), &contour->ColMetric);
    EXPECT_EQ(rows(), 3);
    ASSERT_EQ(editor->lstKont()->topLevelItemCount(), 1);
    EXPECT_EQ(editor->lstKont()->topLevelItem(0)->text(0), QStringLiteral("Контур 1"));
    EXPECT_EQ(editor->lstKont()->currentItem(), editor->lstKont()->topLevelItem(0));
    EXPECT_TRUE(project->iPrModify());
    EXPECT_EQ(redraws, 1);

    // Cancelled: no empty contour is left in the list; the one shown stays, not reversed again.
    const QStringList loaded = contour->ColMetric;
    // With fileRing empty the loader returns false, which the editor takes as a cancel.
    fileRing.clear();
    project->setIPrModify(false);
    press("Kont_Add");
    ASSERT_EQ(parcel->ColVn.Count(), 1);
    EXPECT_EQ(editor->lstKont()->topLevelItemCount(), 1);
    EXPECT_EQ(contour->ColMetric, loaded);
    EXPECT_EQ(editor->colKoord().get(), &contour->ColMetric);
    EXPECT_EQ(rows(), 3);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(InnerContoursTest, LandUseContoursAreGreenAndNothingHappensWithoutOwner)
{
    // A contour added under a land-use object gets colour 0xFF00 instead of kWhite.
    auto landUse = project->colUgodies.Add();
    landUse->ColMetric = parcel->ColMetric;
    editor->ReadKoordPolygon(contourKeysOf(landUse), landUse);
    press("Kont_Add");
    ASSERT_EQ(landUse->ColVn.Count(), 1);
    EXPECT_EQ(landUse->ColVn.Item(1)->colorZ, 0xFF00u);

    // Shown with no owner object, Kont_Add loads no file and Kont_Del removes nothing, on either
    // object.
    editor->ReadKoordPolygon(contourKeysOf(project), nullptr);
    press("Kont_Add");
    press("Kont_Del");
    EXPECT_TRUE(loadedPaths.isEmpty());
    EXPECT_EQ(landUse->ColVn.Count(), 1);
    EXPECT_EQ(parcel->ColVn.Count(), 0);
}

TEST_F(InnerContoursTest, FolderScanAddsOneContourPerCatalogueFile)
{
    QTemporaryDir folder;
    // Only the two .zvk files, matched in either case, are loaded, A.ZVK before b.zvk; notes.txt
    // is skipped.
    for (const char* name : {"b.zvk", "A.ZVK", "notes.txt"}) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    app().settings.pathFolder = "/kept";
    // Cancelling the folder prompt keeps pathFolder and adds nothing; a chosen folder is written
    // back to pathFolder.
    prompts.answerCancel();
    press("Kont_AddDir");
    EXPECT_EQ(app().settings.pathFolder, "/kept");
    EXPECT_EQ(parcel->ColVn.Count(), 0);

    prompts.answerText(folder.path());
    press("Kont_AddDir");
    EXPECT_EQ(app().settings.pathFolder, folder.path());
    ASSERT_EQ(loadedPaths.size(), 2);
    EXPECT_TRUE(loadedPaths[0].endsWith("A.ZVK"));
    EXPECT_TRUE(loadedPaths[1].endsWith("b.zvk"));
    ASSERT_EQ(parcel->ColVn.Count(), 2);
    // Only the last one, the one shown, is reversed.
    EXPECT_EQ(parcel->ColVn.Item(1)->ColMetric, fileRing);
    EXPECT_EQ(parcel->ColVn.Item(2)->ColMetric.first(), fileRing.last());
    EXPECT_EQ(editor->colKoord().get(), &parcel->ColVn.Item(2)->ColMetric);
    EXPECT_TRUE(project->iPrModify());

    // A last file that fails leaves the contours loaded before it, and the project changed;
    // it leaves no empty contour of its own.
    QFile unreadable(QDir(folder.path()).filePath(QStringLiteral("z_unreadable.zvk")));
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
    unreadable.close();
    project->setIPrModify(false);
    prompts.answerText(folder.path());
    press("Kont_AddDir");
    EXPECT_EQ(parcel->ColVn.Count(), 4);
    for (const auto& contour : parcel->ColVn) EXPECT_FALSE(contour->ColMetric.isEmpty());
    EXPECT_TRUE(project->iPrModify());
}

TEST_F(InnerContoursTest, KontDelKeepsTheShownContourEditable)
{
    // After two adds the second contour is the one shown. Deleting leaves one contour, and the
    // grid still edits it: typing 103 in the East column of its first row sets that point's
    // X_Full.
    press("Kont_Add");
    press("Kont_Add");
    const auto shown = parcel->ColVn.Item(2);
    project->setIPrModify(false);
    press("Kont_Del");
    EXPECT_EQ(parcel->ColVn.Count(), 1);
    EXPECT_EQ(editor->lstKont()->topLevelItemCount(), 1);
    EXPECT_EQ(editor->colKoord().get(), &shown->ColMetric);
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(project->iPrModify());
    type(1, Column::East, "103");
    EXPECT_DOUBLE_EQ(project->colPoints.Item_ID(shown->ColMetric[0])->X_Full(), 103.0);
}

TEST_F(InnerContoursTest, ListClickShowsAndSelectsTheContour)
{
    press("Kont_Add");
    const auto contour = parcel->ColVn.Item(1);
    show(parcel);
    EXPECT_EQ(editor->lstKont()->topLevelItemCount(), 1);
    redraws = 0;
    // A click on the list item makes the grid edit that contour, selects it and redraws the plan
    // once; refreshKoor clears the selection again.
    emit editor->lstKont()->itemClicked(editor->lstKont()->topLevelItem(0), 0);
    EXPECT_EQ(editor->colKoord().get(), &contour->ColMetric);
    EXPECT_TRUE(contour->mSelected());
    EXPECT_EQ(redraws, 1);
    editor->refreshKoor();
    EXPECT_FALSE(contour->mSelected());
}

TEST_F(InnerContoursTest, OpenAndSaveWorkOnTheSelectedContour)
{
    // With no contour to save, the saveContour outlet is called with null, which the fixture
    // records as "none".
    press("Kont_Sav");
    EXPECT_EQ(saved, QStringList{"none"});
    press("Kont_Add");
    // Kont_Open reloads the selected contour from the parcel's four keys, reversed, so its first
    // key is the parcel's last. Kont_Sav then passes that contour.
    fileRing = parcel->ColMetric;
    press("Kont_Open");
    ASSERT_EQ(parcel->ColVn.Count(), 1);
    const auto contour = parcel->ColVn.Item(1);
    EXPECT_EQ(contour->ColMetric.size(), 4);
    EXPECT_EQ(contour->ColMetric.first(), parcel->ColMetric.last());
    press("Kont_Sav");
    EXPECT_EQ(saved.last(), contour->Vn_ID);
}

}  // namespace
