#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ShpAppFixture.h"
#include "ShpTestFiles.h"
#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "shell/ShpCommands.h"
#include "tree/mTreManipulate.h"
#include "support/ModelFixture.h"

using namespace ShpTestFiles;

namespace {

// The folder holds the tables and shapefiles the test makes; a project is current.
class ShpFolderImportTest : public ShpAppFixture {
protected:
    void SetUp() override
    {
        ShpAppFixture::SetUp();
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
    }
    void importFolder(const QString& chosen)
    {
        prompts.answerText(chosen);
        ShpCommands().ImportSHPprojFolder();
    }
    LoadingShp& reader() const { return app().ioFiles->LoadingShp(); }
    mPolygon& parcel(const QString& key) const { return *project->colPolygons.Item(key); }
    mUgodie& landUse(const QString& key) const { return *project->colUgodies.Item(key); }
    mOwner& owner(const QString& key) const { return *project->colOwners.Item(key); }
    // The X of the first vertex of the contour, or -1 without one.
    double firstX(const ContourObject& object) const
    {
        return object.ColMetric.isEmpty() ? -1 : project->colPoints.Item_ID(object.ColMetric.first())->X_Full();
    }
    // zemdil: two parcels (polygons at x 0 and 100); ugod: four land uses (polygon at
    // x 200, polyline, polygon at x 300, nothing).
    void writeProjectFolder()
    {
        writeTable(path("zemdil.dbf"), {{"DIL"}, {"I"}, {"AREA", 'N', 12, 4}, {"PERIMETER"}, {"FIO"}},
                   {{"15, 3", "Іваненко Іван", "0.25", "200,5", "x"}, {"16", "Петренко"}});
        writeShapes(path("zemdil.shp"), {polygon({square(0, 0, 10)}), polygon({square(100, 0, 10)})});
        writeTable(path("ugod.dbf"), {{"DIL"}, {"AREA"}, {"PERIMETER"}},
                   {{"15, 3", "12,5", "150"}, {"16", "12.5"}, {"99"}, {""}});
        writeShapes(path("ugod.shp"),
                    {polygon({square(200, 0, 5)}), polyline({{0, 0}, {5, 5}}), polygon({square(300, 0, 5)})});
    }

    std::shared_ptr<mProj> project;
};

// Objects that were there before keep their contours: the shapes go to what this import made.
TEST_F(ShpFolderImportTest, ParcelTableAndLandUseTableFillTheProjectAndLandUsesLieInTheirParcels)
{
    project->colPolygons.Add()->FileName = QStringLiteral("16");
    project->colUgodies.Add()->Linked = true;
    writeProjectFolder();
    importFolder(folder.path());

    ASSERT_EQ(prompts.shown().front().kind, ScriptedPrompts::Kind::Folder);
    EXPECT_EQ(prompts.shown().front().title, "Укажите папку проекта ArcView...");
    EXPECT_EQ(keysOf(project->colPolygons, &mPolygon::Pol_ID), QStringList({"P_00001", "P_00002", "P_00003"}));
    EXPECT_EQ(keysOf(project->colOwners, &mOwner::Vl_ID), QStringList({"O_00001", "O_00002"}));
    EXPECT_EQ(keysOf(project->colDocuments, &mDocument::Doc_ID), QStringList({"D_00001", "D_00002"}));
    EXPECT_EQ(firstX(parcel("P_00001")), -1);
    EXPECT_EQ(firstX(parcel("P_00002")), 0);
    EXPECT_EQ(firstX(parcel("P_00003")), 100);

    const mPolygon& fifteen = parcel("P_00002");
    EXPECT_EQ(fifteen.SC_NomUch, "15");
    EXPECT_EQ(fifteen.FileName, "15");
    EXPECT_EQ(owner("O_00001").LinkedFileName, "15");
    EXPECT_EQ(owner("O_00001").NM_PibVlasn, "Іваненко Іван");
    EXPECT_EQ(owner("O_00001").LinkDoc, "D_00001");
    EXPECT_EQ(fifteen.LinkDoc, "D_00001");
    EXPECT_TRUE(fifteen.Linked && fifteen.mVisible && fifteen.mFilling);
    EXPECT_DOUBLE_EQ(fifteen.AS_PlosadUch, 0.25);
    EXPECT_DOUBLE_EQ(fifteen.PS_PerimetrUch, 200.5);
    EXPECT_EQ(owner("O_00002").NM_PibVlasn, "Петренко");
    EXPECT_DOUBLE_EQ(parcel("P_00003").PS_PerimetrUch, 0);

    EXPECT_EQ(keysOf(project->colUgodies, &mUgodie::Ug_ID),
              QStringList({"U_00001", "U_00002", "U_00003", "U_00004", "U_00005"}));
    EXPECT_EQ(firstX(landUse("U_00001")), -1);
    EXPECT_EQ(firstX(landUse("U_00002")), 200);
    EXPECT_EQ(firstX(landUse("U_00003")), -1);
    EXPECT_EQ(firstX(landUse("U_00004")), 300);
    EXPECT_EQ(landUse("U_00002").StrOpis, "Угодье");
    EXPECT_TRUE(landUse("U_00002").mVisible && landUse("U_00002").mFilling);
    EXPECT_EQ(landUse("U_00002").LinkedFileName, "15");
    EXPECT_DOUBLE_EQ(landUse("U_00002").AL_PlosadUg, 12.5);
    EXPECT_DOUBLE_EQ(landUse("U_00003").AL_PlosadUg, 12.5);
    EXPECT_DOUBLE_EQ(landUse("U_00002").PL_PerimetrUg, 150);
    // "15, 3" lies under parcel 15; "16" under the first parcel named 16, the older one.
    EXPECT_EQ(fifteen.ColUgodie.keys(), std::vector<QString>({"U_00002"}));
    EXPECT_EQ(parcel("P_00001").ColUgodie.keys(), std::vector<QString>({"U_00003"}));
    EXPECT_FALSE(landUse("U_00004").Linked);

    EXPECT_EQ(reader().ParcelLayerName, "zemdil");
    EXPECT_EQ(reader().LandUseLayerName, "ugod");
    EXPECT_TRUE(project->iPrModify());
    EXPECT_TRUE(views.contains("parcels") && views.contains("zoom"));
    EXPECT_EQ(messages(), QStringList({QStringLiteral("Записи загружены без контура (%1): 2 — линия вместо полигона; "
                                                      "4 — нет фигуры в файле SHP.")
                                           .arg(QDir::toNativeSeparators(path("ugod.shp")))}));
}

// The kind of a table is told by "dil" in its name, letter case counting; a parcel table
// is read only with a marker field, named exactly, and once however many it has; the tree
// shows the parcels read.
TEST_F(ShpFolderImportTest, TableKindsAndMarkerFields)
{
    struct Case {
        const char* table;
        std::vector<Column> columns;
        int parcels;
        int landUses;
        const char* parcelLayer;
    };
    const Case cases[] = {
        {"ZEMDIL", {{"DIL"}, {"FIO"}}, 0, 2, ""},
        {"zemdil", {{"DIL"}, {"fio"}}, 0, 0, "zemdil"},
        {"zemdil", {{"PRINT"}, {"DIL"}, {"K"}, {"FIO"}}, 2, 0, "zemdil"},
        {"dilyanky", {{"DIL"}, {"K"}}, 2, 0, "dilyanky"},
    };
    for (const Case& c : cases) {
        QTemporaryDir here;
        writeTable(here.filePath(QString::fromLatin1(c.table) + ".dbf"), c.columns, {{"1"}, {"2"}});
        project = std::make_shared<mProj>(&app());
        app().curProj = project;
        importFolder(here.path());
        EXPECT_EQ(project->colPolygons.Count(), c.parcels) << c.table;
        EXPECT_EQ(project->colOwners.Count(), c.parcels) << c.table;
        EXPECT_EQ(project->colUgodies.Count(), c.landUses) << c.table;
        EXPECT_EQ(reader().ParcelLayerName, c.parcelLayer) << c.table;
        // Nothing here links to anything: the tree shows the parcels read all the same.
        EXPECT_EQ(treMan().nodes().Exists("P_00002"), c.parcels > 0) << c.table;
    }
}

// Each table's shapes go to the objects made from that table; a shape without an object
// is skipped and told; a later folder without a parcel table reads no parcel shapes.
TEST_F(ShpFolderImportTest, EachTableGivesItsShapesToItsOwnObjects)
{
    writeTable(path("a.dbf"), {{"DIL"}}, {{"1"}, {"2"}});
    writeShapes(path("a.shp"), {polygon({square(10, 0, 5)}), polygon({square(20, 0, 5)})});
    writeTable(path("b.dbf"), {{"DIL"}}, {{"3"}});
    writeShapes(path("b.shp"), {polygon({square(30, 0, 5)}), polygon({square(40, 0, 5)})});
    writeTable(path("zemdil.dbf"), {{"DIL"}, {"fio"}}, {{"1"}});
    writeShapes(path("zemdil.shp"), {polygon({square(50, 0, 5)})});
    importFolder(folder.path());

    EXPECT_EQ(firstX(landUse("U_00001")), 10);
    EXPECT_EQ(firstX(landUse("U_00002")), 20);
    EXPECT_EQ(firstX(landUse("U_00003")), 30);
    EXPECT_EQ(reader().LandUseLayerName, "b");
    EXPECT_EQ(project->colPoints.Count(), 12);
    const auto unpaired = [&](const char* shapefile) {
        return QStringLiteral("Полигонов без записи в таблице DBF (%1): 1. Они не загружены.")
            .arg(QDir::toNativeSeparators(path(shapefile)));
    };
    EXPECT_EQ(messages(), QStringList({unpaired("zemdil.shp") + '\n' + unpaired("b.shp")}));

    QTemporaryDir second;
    writeTable(second.filePath("c.dbf"), {{"DIL"}}, {{"4"}});
    prompts.clear();
    importFolder(second.path());
    EXPECT_EQ(reader().ParcelLayerName, "");
    EXPECT_EQ(reader().LandUseLayerName, "c");
    EXPECT_EQ(project->colPolygons.Count(), 0);
    EXPECT_TRUE(landUse("U_00004").ColMetric.isEmpty());
}

// The land use lies in no parcel, so the linking links nothing: the navigators and the plan
// show what was read all the same.
TEST_F(ShpFolderImportTest, UnreadableTableIsToldAndTheOthersAreRead)
{
    writeFile(path("broken.dbf"), "not a table");
    writeTable(path("ugod.dbf"), {{"DIL"}}, {{"1"}});
    importFolder(folder.path());
    EXPECT_EQ(project->colUgodies.Count(), 1);
    EXPECT_FALSE(landUse("U_00001").Linked);
    EXPECT_EQ(views, QStringList({"parcels", "owners", "zoom"}));
    EXPECT_TRUE(project->iPrModify());
    EXPECT_EQ(messages(), QStringList({LoadingShp::unreadableFile(path("broken.dbf")) + '\n' +
                                       QStringLiteral("Записи загружены без контура (%1): 1 — нет файла SHP.")
                                           .arg(QDir::toNativeSeparators(path("ugod.shp")))}));
}

TEST_F(ShpFolderImportTest, CancelledDialogChangesNothingAndLeavesTheProjectUnmarked)
{
    writeProjectFolder();
    prompts.answerCancel();
    ShpCommands().ImportSHPprojFolder();
    EXPECT_EQ(project->colPolygons.Count() + project->colUgodies.Count(), 0);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(ShpFolderImportTest, WithoutAProjectNoDialogIsShown)
{
    app().curProj.reset();
    ShpCommands().ImportSHPprojFolder();
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
