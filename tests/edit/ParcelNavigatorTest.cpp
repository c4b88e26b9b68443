/*
 * Drives the parcel navigator, frmPolygons, whose tree holds a Root node with parcels under it and
 * land uses under each parcel. The kind of node clicked chooses which of three toolbars shows.
 * Ctrl and Shift clicks build a group that the delete commands act on, with one confirmation.
 * Other tests cover adding, deleting, renumbering and retyping land uses, renaming by label edit,
 * drag data and linking to the document selected in the object tree. ParcelCatalogueTest adds the
 * file reader and checks loading and saving coordinate catalogues, with the prompts fake answering
 * the file dialogs.
 */
#include <QAction>
#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "EditFixture.h"
#include "formats/other/clsZvkFile.h"
#include "formats/mIOfile.h"
#include "tree/Linking.h"
#include "tree/gui/frmPolygons.h"
#include "tree/mTreManipulate.h"

namespace {

class ParcelNavigatorTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        navigator = std::make_unique<frmPolygons>();
    }
    void TearDown() override
    {
        navigator.reset();
        EditFixture::TearDown();
    }

    // The texts of the children of a node (top level for an empty key).
    QStringList childTexts(const QString& key) const
    {
        QStringList texts;
        // A missing key gives a null node, and the loop guard then returns an empty list.
        const QTreeWidgetItem* parent = navigator->node(key);
        for (int i = 0; parent && i < parent->childCount(); ++i) texts << parent->child(i)->text(0);
        return texts;
    }
    QStringList shownToolbars() const
    {
        QStringList names;
        // Lists the toolbars that are not hidden, in a fixed order.
        for (const char* name : {"ToolbarEmpt", "ToolbarPoly", "ToolbarUg"})
            if (!navigator->toolbar(QString::fromLatin1(name))->isHidden()) names << QString::fromLatin1(name);
        return names;
    }
    void click(const QString& key, qint16 shift = 0)
    {
        // The key press is sent only for a modifier. The modifier state also goes with the mouse
        // press, which NodeClick reads. This mirrors a real click.
        if (shift != 0) navigator->KeyDown(shift);
        navigator->MouseDown(1, shift);
        navigator->NodeClick(key);
    }

    std::unique_ptr<frmPolygons> navigator;
};

TEST_F(ParcelNavigatorTest, CaptionAndParcelsInTextOrder)
{
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Участки (3)"));
    // P_00003 has no number, so it shows its FileName.
    EXPECT_EQ(childTexts("Root"), QStringList({"1", "2", "cat"}));
    EXPECT_EQ(childTexts("P_00001"), QStringList({"Угодье 1 (16.00)", "Угодье 2 (16.00)"}));

    parcel("P_00002").SC_NomUch = QStringLiteral("10");
    parcel("P_00003").FileName.clear();
    const auto fourth = project->colPolygons.Add();
    fourth->SC_NomUch = QStringLiteral("12abc");
    project->colPolygons.Add()->SC_NomUch = QStringLiteral("abc");
    project->colPolygons.Add()->SC_NomUch = QStringLiteral("007");
    landUse("U_00001").StrOpis = mUgodie::kLease;
    landUse("U_00002").LC_NomBudKv.clear();
    landUse("U_00002").CN_KodUgF6Zem.clear();
    navigator->treRefresh();
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Участки (6)"));
    // Each number shows as its leading digits as an integer: "12abc" gives 12, "abc" gives 0 and
    // "007" gives 7. Parcels are then sorted by that text, so "10" and "12" come before "7".
    // P_00003, with no number and no file name, shows its key.
    EXPECT_EQ(childTexts("Root"), QStringList({"0", "1", "10", "12", "7", "P_00003"}));
    // A lease shows only its kind; a land use with no number and no code shows empty slots:
    // "Угодье  ()".
    EXPECT_EQ(childTexts("P_00001"), QStringList({"Оренда", "Угодье  ()"}));
    EXPECT_TRUE(navigator->node("Root")->isExpanded());
}

TEST_F(ParcelNavigatorTest, WithoutAProjectTheTreeIsEmpty)
{
    app().curProj.reset();
    navigator->treRefresh();
    // With no project there is no Root at all. An empty project still gets the Root node
    // "Полигоны".
    EXPECT_EQ(navigator->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Участки (0)"));

    app().curProj = std::make_shared<mProj>(&app());
    navigator->treRefresh();
    EXPECT_EQ(navigator->tree()->topLevelItemCount(), 1);
    EXPECT_EQ(navigator->node("Root")->text(0), QStringLiteral("Полигоны"));
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Участки (0)"));
}

TEST_F(ParcelNavigatorTest, TheClickedKindChoosesTheToolbar)
{
    // Before any click, all three toolbars are visible.
    EXPECT_EQ(shownToolbars(), QStringList({"ToolbarEmpt", "ToolbarPoly", "ToolbarUg"}));
    struct Case {
        const char* key;
        const char* toolbar;
        std::size_t selected;
    };
    // A parcel and a land use each become the single selected object, and clicking Root clears the
    // selection.
    for (const Case& c : {Case{"P_00002", "ToolbarPoly", 1}, Case{"Root", "ToolbarEmpt", 0}, Case{"U_00001", "ToolbarUg", 1}}) {
        SCOPED_TRACE(c.key);
        click(QString::fromLatin1(c.key));
        EXPECT_EQ(shownToolbars(), QStringList({QString::fromLatin1(c.toolbar)}));
        EXPECT_EQ(app().colSelected.size(), c.selected);
    }
    // The last click selected U_00001 and deselected the parcel chosen before it.
    EXPECT_TRUE(landUse("U_00001").mSelected());
    EXPECT_FALSE(parcel("P_00002").mSelected());
    // Every button is on, the coordinate-catalogue commands included.
    for (const char* name : {"ToolbarEmpt", "ToolbarPoly", "ToolbarUg"})
        for (const QAction* action : navigator->toolbar(QString::fromLatin1(name))->actions())
            if (!action->isSeparator()) {
                EXPECT_TRUE(action->isEnabled()) << name << " " << action->objectName().toStdString();
            }
}

TEST_F(ParcelNavigatorTest, CtrlAndShiftBuildTheGroup)
{
    // Each Ctrl click toggles a node's membership in the group. A member is drawn with a blue
    // background, and a removed node goes back to a black foreground.
    click("P_00001", frmPolygons::kCtrl);
    click("P_00003", frmPolygons::kCtrl);
    EXPECT_EQ(navigator->groupNodes(), QStringList({"P_00001", "P_00003"}));
    EXPECT_EQ(navigator->node("P_00003")->background(0).color(), QColor(Qt::blue));
    click("P_00001", frmPolygons::kCtrl);
    EXPECT_EQ(navigator->groupNodes(), QStringList({"P_00003"}));
    EXPECT_EQ(navigator->node("P_00001")->foreground(0).color(), QColor(Qt::black));

    navigator->KeyUp(0);
    // A plain click ends the group.
    click("P_00002");
    EXPECT_EQ(navigator->groupNodes(), QStringList());

    // From the anchor P_00001 to a land use of another parcel: the anchor and the siblings before it.
    navigator->NodeClick("P_00002");
    // The key goes down before the click, and the click carries Shift too.
    navigator->KeyDown(frmPolygons::kShift);
    click("U_00001", frmPolygons::kShift);
    EXPECT_EQ(navigator->groupNodes(), QStringList({"P_00002", "P_00001"}));
    navigator->KeyUp(0);

    // Shift went down while another window had the focus: the range starts at the node
    // selected at the press. A plain press forgets a key the tree saw go down but not up.
    navigator->KeyDown(frmPolygons::kShift);
    // This click carries no modifier, so it is plain even though the tree saw Shift go down. It
    // selects P_00001 and clears the group.
    click("P_00001");
    EXPECT_EQ(navigator->groupNodes(), QStringList());
    // The press carries Shift, so the range runs from P_00001, the node selected at the press, to
    // P_00003, in tree order.
    navigator->MouseDown(1, frmPolygons::kShift);
    navigator->NodeClick("P_00003");
    EXPECT_EQ(navigator->groupNodes(), QStringList({"P_00001", "P_00002", "P_00003"}));
}

// Ctrl went down over the tree and came up in a dialog: a click without a key is plain, it
// ends the group instead of joining it.
TEST_F(ParcelNavigatorTest, AClickWithoutAKeyIsPlainWhateverKeyTheTreeSawLast)
{
    click("P_00001", frmPolygons::kCtrl);
    EXPECT_EQ(navigator->groupNodes(), QStringList({"P_00001"}));
    // The mouse press carries no modifier, so the earlier Ctrl is ignored.
    click("P_00002");
    EXPECT_EQ(navigator->groupNodes(), QStringList());
}

// One question names the land uses and the document P_00001 leaves without a parcel, with
// the owner only it lists.
TEST_F(ParcelNavigatorTest, GroupDeletionAsksOnceAboutWhatGoesWithTheParcels)
{
    click("P_00001", frmPolygons::kCtrl);
    // U_00003 is a land use, so the question counts two parcels. Only D_00001 loses its last
    // parcel, since P_00003 has no document.
    click("U_00003", frmPolygons::kCtrl);
    click("P_00003", frmPolygons::kCtrl);
    prompts.answer(Prompts::Answer::No);
    // A No from the parcel toolbar deletes nothing.
    navigator->buttonClick("ToolbarPoly", "del_uch");
    EXPECT_EQ(parcelKeys().size(), 3);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text,
              QStringLiteral("Удалить участки (2) вместе с их угодьями, документом D_00001 и владельцем «Іванов»?"));

    prompts.answer(Prompts::Answer::Yes);
    // The Root toolbar's delete acts on the same group.
    navigator->buttonClick("ToolbarEmpt", "pol_del");
    EXPECT_EQ(parcelKeys(), QStringList({"P_00002"}));
    EXPECT_EQ(landUseKeys(), QStringList({"U_00003"}));
    EXPECT_EQ(documentKeys(), QStringList({"D_00002"}));
    EXPECT_EQ(ownerKeys(), QStringList({"O_00002", "O_00003", "O_00004"}));
    EXPECT_EQ(navigator->groupNodes(), QStringList());
    EXPECT_EQ(childTexts("Root"), QStringList({"2"}));
    // The remaining parcel's land use keeps its node.
    EXPECT_TRUE(navigator->node("U_00003"));
    EXPECT_CONSISTENT(*project);
}

TEST_F(ParcelNavigatorTest, AParcelWithoutLandUsesGoesWithoutAQuestion)
{
    navigator->NodeClick("P_00003");
    // P_00003 has no land uses, so it is removed without a question, yet the project is still
    // marked modified.
    navigator->DelPol();
    EXPECT_EQ(parcelKeys(), QStringList({"P_00001", "P_00002"}));
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(project->iPrModify());

    navigator->NodeClick("P_00002");
    prompts.answer(Prompts::Answer::Yes);
    navigator->DelPol();
    // P_00002 is D_00002's only parcel, so the question names that document and both of its
    // owners.
    EXPECT_EQ(prompts.texts(),
              QStringList({"Удалить участок 2 вместе с его угодьями, документом D_00002 и владельцами «Петров», «Петрова»?"}));
    EXPECT_EQ(landUseKeys(), QStringList({"U_00001", "U_00002"}));
    EXPECT_FALSE(treeDump().contains(QStringLiteral("U_00003")));
    EXPECT_CONSISTENT(*project);
}

TEST_F(ParcelNavigatorTest, AddedParcelsAndLandUses)
{
    navigator->AddPol();
    navigator->AddPol();
    // New parcels show "Уч.№ " and their key until the next refresh. The refresh then shows the
    // key alone, as for any parcel with no number or file name.
    EXPECT_EQ(childTexts("Root").mid(3), QStringList({"Уч.№ P_00004", "Уч.№ P_00005"}));
    navigator->treRefresh();
    EXPECT_TRUE(childTexts("Root").contains(QStringLiteral("P_00005")));

    navigator->NodeClick("U_00002");  // a land use: its parcel gets the new one
    navigator->AddUg();
    const mUgodie& made = landUse("U_00004");
    // The new land use is numbered 3, after P_00001's two others. It copies the parcel's contour,
    // and its area matches the square's, 1.0.
    EXPECT_EQ(made.CI_IdUg, 3);
    EXPECT_EQ(made.ColMetric, parcel("P_00001").ColMetric);
    EXPECT_DOUBLE_EQ(made.AL_PlosadUg, 1.0);
    EXPECT_EQ(childTexts("P_00001").last(), QStringLiteral("Угодье  ()"));
    EXPECT_CONSISTENT(*project);
}

TEST_F(ParcelNavigatorTest, DeletedLandUseRenumbersTheRest)
{
    const auto third = addLandUse(project->colPolygons.Item("P_00001"), QStringLiteral("3"));
    // With a third, leased land use, deleting the second one shows the renumbering.
    third->StrOpis = mUgodie::kLease;
    navigator->treRefresh();
    navigator->NodeClick("U_00002");
    navigator->DelUg();
    EXPECT_EQ(keys(parcel("P_00001").ColUgodie), QStringList({"U_00001", third->Ug_ID}));
    // The id moves from 3 to 2 to close the gap, while LC_NomBudKv "3" stays and still shows in
    // the text.
    EXPECT_EQ(third->CI_IdUg, 2);
    EXPECT_EQ(childTexts("P_00001"), QStringList({"Угодье 1 (16.00)", "Оренда 3 (16.00)"}));
    EXPECT_CONSISTENT(*project);
}

TEST_F(ParcelNavigatorTest, KindCyclesBackToLandUse)
{
    navigator->NodeClick("U_00003");
    QStringList texts;
    // Four clicks step through three other kinds and back to a land use, whose text shows its
    // number and code again.
    for (int i = 0; i < 4; ++i) {
        navigator->buttonClick("ToolbarUg", "cha_tip");
        texts << navigator->node("U_00003")->text(0);
    }
    EXPECT_EQ(texts, QStringList({"Оренда", "Суборенда", "Ограничение", "Угодье 1 (16.00)"}));
}

TEST_F(ParcelNavigatorTest, RenameByLabelEdit)
{
    // Builds the object tree, so the rename can reach its node and selection.
    treeDump();
    navigator->node("P_00002")->setText(0, QStringLiteral("15"));
    EXPECT_EQ(parcel("P_00002").SC_NomUch, QStringLiteral("15"));
    EXPECT_EQ(treMan().SelectedItem(), QStringLiteral("P_00002"));
    EXPECT_EQ(treMan().nodes().find("P_00002")->text, QStringLiteral("15"));

    // Unlike "15", the text "A1" is not written into the parcel's number.
    navigator->AfterLabelEdit("P_00002", QStringLiteral("A1"));
    EXPECT_EQ(parcel("P_00002").SC_NomUch, QStringLiteral("15"));
    // Only parcel nodes allow label editing.
    EXPECT_FALSE(navigator->node("U_00001")->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(navigator->node("P_00001")->flags() & Qt::ItemIsEditable);
}

TEST_F(ParcelNavigatorTest, DragDataAndMoveToDoc)
{
    navigator->NodeClick("U_00001");
    std::unique_ptr<QMimeData> landUseDrag(navigator->dragData());
    EXPECT_EQ(Linking::draggedKey(landUseDrag.get()), QStringLiteral("U_00001"));
    navigator->KeyDown(frmPolygons::kCtrl);
    // While Ctrl is held, there is no drag data.
    EXPECT_EQ(navigator->dragData(), nullptr);
    navigator->KeyUp(0);

    treeDump();
    treMan().setSelectedItem("O_00002");  // an owner under D_00002
    navigator->NodeClick("P_00003");
    // O_00002's parent is D_00002, so the parcel is linked there.
    navigator->buttonClick("ToolbarPoly", "move_to_doc");
    EXPECT_EQ(keys(document("D_00002").LinkPolygon), QStringList({"P_00002", "P_00003"}));
    EXPECT_EQ(parcel("P_00003").LinkDoc, QStringLiteral("D_00002"));

    treMan().setSelectedItem("D_00002");
    navigator->MoveToDoc();
    // D_00002 already lists P_00003, so linking again only shows the duplicate message.
    EXPECT_EQ(prompts.texts(), QStringList({"Участок уже существует в наборе"}));
    EXPECT_CONSISTENT(*project);
}

// --- Coordinate catalogues -------------------------------------------------------------

class ParcelCatalogueTest : public ParcelNavigatorTest {
protected:
    void SetUp() override
    {
        ParcelNavigatorTest::SetUp();
        // The catalogue commands read and write through this file reader.
        app().ioFiles = std::make_unique<mIOfile>();
    }
    // Paths point into the zvk folder of the test data directory.
    static QString fixture(const QString& name) { return QStringLiteral(SARTOL_TEST_DATA "/zvk/") + name; }
};

TEST_F(ParcelCatalogueTest, OpenUchAddsTheParcelToTheNavigatorAndTheObjectTree)
{
    app().treeMode = 3;  // by parcels, where a parcel without a document shows
    click("Root");
    prompts.answerFile(fixture("m12d5.zvk"));
    // The prompts fake answers the open dialog with the fixture file.
    navigator->buttonClick("ToolbarEmpt", "openUch");

    ASSERT_EQ(project->colPolygons.Count(), 4);
    const mPolygon& loaded = parcel("P_00004");
    EXPECT_EQ(loaded.FileName, QStringLiteral("m12d5"));
    // The new parcel takes the file's base name and the file's point names, in order.
    EXPECT_EQ(loaded.ColMetric, QStringList({"_5", "_6", "т3", "_7"}));
    ASSERT_TRUE(navigator->node("P_00004"));
    EXPECT_EQ(navigator->node("P_00004")->text(0), QStringLiteral("1205"));
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Участки (4)"));
    EXPECT_TRUE(treMan().nodes().dump().contains(QStringLiteral("P_00004|1205|Polygon|Root\n")))
        << treMan().nodes().dump().toStdString();
    EXPECT_TRUE(project->iPrModify());
    // The folder of the opened file is remembered for the next dialog.
    EXPECT_EQ(app().settings.pathFolder, QStringLiteral(SARTOL_TEST_DATA "/zvk/"));
}

TEST_F(ParcelCatalogueTest, OpenUgLoadsALandUseAndNumbersTheParcelsLandUses)
{
    // The catalogue is copied into a temporary folder, so the load reads a file outside the data
    // folder.
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(fixture("m12d5.zvk"), folder.filePath("use.zvk")));
    landUse("U_00001").LC_NomBudKv.clear();
    // Both land uses are changed first, so the load must fill in a missing number and keep a
    // number already set.
    landUse("U_00002").CI_IdUg = 7;
    click("U_00002");
    prompts.answerFile(folder.filePath("use.zvk"));
    navigator->buttonClick("ToolbarUg", "open_ug");

    EXPECT_EQ(keys(parcel("P_00001").ColUgodie), QStringList({"U_00001", "U_00002", "U_00004"}));
    EXPECT_EQ(landUse("U_00001").LC_NomBudKv, QStringLiteral("1"));
    EXPECT_EQ(landUse("U_00002").CI_IdUg, 7);  // a number of its own stays
    // The land use read from the file is added as P_00001's third, numbered 3 and linked to the
    // parcel, with the file's area.
    EXPECT_EQ(landUse("U_00004").CI_IdUg, 3);
    EXPECT_EQ(landUse("U_00004").LinkPol, QStringLiteral("P_00001"));
    EXPECT_DOUBLE_EQ(landUse("U_00004").AL_PlosadUg, 0.1018);
    EXPECT_EQ(childTexts("P_00001"), QStringList({"Угодье 1 (16.00)", "Угодье 2 (16.00)", "Угодье 3 ()"}));
    EXPECT_EQ(prompts.shown().front().title, QStringLiteral("Загрузить Угодье"));
    EXPECT_CONSISTENT(*project);
}

TEST_F(ParcelCatalogueTest, NewMetrReplacesOnlyTheContourOfTheSelectedKind)
{
    const QStringList before = parcel("P_00001").ColMetric;
    click("U_00001");
    prompts.answerFile(fixture("m12d5.zvk"));
    // On a land-use node, the dialog still opens, but the contour stays the same and the project
    // is not modified.
    navigator->ReloadMetrPol();  // a land-use node: the dialog, and no contour changes
    EXPECT_EQ(parcel("P_00001").ColMetric, before);
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_FALSE(project->iPrModify());

    click("P_00001");
    prompts.answerFile(fixture("m12d5.zvk"));
    navigator->buttonClick("ToolbarPoly", "new_metr");
    // On a parcel node, the contour is replaced by the file's points, and the parcel's area is set
    // from the file.
    EXPECT_EQ(parcel("P_00001").ColMetric, QStringList({"_5", "_6", "_7", "_8"}));
    EXPECT_DOUBLE_EQ(parcel("P_00001").AS_PlosadUch, 0.1018);
    EXPECT_TRUE(project->iPrModify());
}

TEST_F(ParcelCatalogueTest, WithoutAProjectOnlyTheImportAsks)
{
    click("P_00001");
    app().curProj.reset();
    // With no project, these commands return without showing any dialog or message.
    for (const char* key : {"save_metr", "new_metr", "open_ug"}) navigator->buttonClick("ToolbarPoly", key);
    navigator->buttonClick("ToolbarEmpt", "saveColl");
    EXPECT_TRUE(prompts.shown().empty());

    prompts.answerCancel();
    // Only the import still opens its dialog; the cancel answer closes it.
    navigator->buttonClick("ToolbarEmpt", "openUch");
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(ParcelCatalogueTest, SaveMetrWritesTheSelectedObjectAndSaveCollTheWholeSet)
{
    QTemporaryDir folder;
    // The land use is given the parcel's points, so there is a contour to save.
    landUse("U_00001").ColMetric = parcel("P_00001").ColMetric;
    click("U_00001");
    prompts.answerFile(folder.filePath("use.zvk"));
    navigator->buttonClick("ToolbarUg", "save_metr");
    clsZvkFile file;
    // The file is read back to check that it holds the land use's point names.
    ASSERT_TRUE(file.OpenFile(folder.filePath("use.zvk")).ok());
    EXPECT_EQ(file.PointNames(), parcel("P_00001").ColMetric);

    click("Root");
    QDir(folder.path()).mkdir("set");
    // The folder for the whole set is answered as text.
    prompts.answerText(folder.filePath("set"));
    navigator->buttonClick("ToolbarEmpt", "saveColl");
    // Only objects with points are written: parcel P_00001 and its land use U_00001.
    EXPECT_EQ(QDir(folder.filePath("set")).entryList(QDir::Files), QStringList({"d1.zvk", "d1u0 (16.00).zvk"}));
    // The parcels and land use without points are named in the closing message.
    EXPECT_EQ(prompts.shown().back().title, QStringLiteral("Сохранить набор участков"));
    // Saving catalogues does not mark the project modified.
    EXPECT_FALSE(project->iPrModify());
}

}  // namespace
