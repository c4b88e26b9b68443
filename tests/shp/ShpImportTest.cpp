/*
 * Tests the table-driven shapefile imports (the DBF command and its owner-column twin) and the
 * coordinates-only import, running ShpCommands against scripted dialogs answered with files
 * written to the fixture's folder. Each test writes a table and usually a shapefile with the
 * shared helpers, runs one command, then checks the current project's documents, parcels, owners
 * and points, the views refreshed and the message texts. Records meet shapes by position. parcel,
 * owner and document index the current project's lists by position, and the tests count from 1.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ShpAppFixture.h"
#include "ShpTestFiles.h"
#include "app/cProjs.h"
#include "formats/in4/SavingIn4.h"
#include "formats/mIOfile.h"
#include "shell/ShpCommands.h"
#include "support/ModelFixture.h"

using namespace ShpTestFiles;

namespace {

// The dialogs' folder holds the files the test makes; the executor comes from the settings.
class ShpImportTest : public ShpAppFixture {
protected:
    void SetUp() override
    {
        ShpAppFixture::SetUp();
        app().settings.Ispoln = QStringLiteral("Виконавець з налаштувань");
    }
    // "Импортировать SHP" (or its GIS twin) with the table at name chosen.
    std::shared_ptr<mProj> importTable(const QString& name, bool ownerColumns = false)
    {
        // The answer must be queued before the command, which reads it from its file dialog.
        prompts.answerFile(path(name));
        ownerColumns ? commands.ImportSHPprojNew() : commands.ImportSHPproj();
        // Both table commands leave a new project as current, so later calls to parcel(n) refer to
        // the latest import.
        return app().curProj;
    }
    mPolygon& parcel(int position) const { return *app().curProj->colPolygons.Item(position); }
    mOwner& owner(int position) const { return *app().curProj->colOwners.Item(position); }
    mDocument& document(int position) const { return *app().curProj->colDocuments.Item(position); }
    // Copies the keys into a QStringList so EXPECT_EQ can compare and print them.
    static QStringList keys(const KeyedList<QString>& list) { return {list.keys().begin(), list.keys().end()}; }
    // The title and filter of the first file dialog shown.
    QString firstDialog() const
    {
        // Prompts of any other kind are skipped, and an empty string means no file dialog was
        // shown.
        for (const auto& shown : prompts.shown())
            if (shown.kind == ScriptedPrompts::Kind::File) return shown.file.title + " / " + shown.file.filter;
        return QString();
    }

    ShpCommands commands;
};

TEST_F(ShpImportTest, RecordsBecomeLinkedDocumentsParcelsAndOwnersWithTheirContours)
{
    // The second record gives four values for six columns; the lower-case "sc" column does not
    // stand in for "SC".
    writeTable(path("parcels.dbf"), {{"SC"}, {"NM"}, {"AD"}, {"AS"}, {"PZ"}, {"sc"}},
               {{"0001", "Іваненко Петро, Київ  ", "Київ,Хрещатик,1,-", "0,1234", "1,12.01.2010,55,-", "x"},
                {"0002", "Петренко", "", "2.5"}});
    writeShapes(path("parcels.shp"), {polygon({square(0, 0, 10)}), polygon({square(10, 0, 10)})});

    const auto project = importTable("parcels.dbf");
    EXPECT_EQ(firstDialog(), "Загрузить DBF файл / Файлы DBF (*.dbf)|*.dbf");
    // The fixture starts with no open project, so a count of 1 shows the import added exactly one.
    ASSERT_EQ(app().colProjs->Count(), 1);
    // The project's file is the table path less four characters plus ".in4": "parcels.dbf" gives
    // "parcels.in4".
    EXPECT_EQ(project->iFullFileName(), path("parcels.in4"));
    EXPECT_EQ(keysOf(project->colDocuments, &mDocument::Doc_ID), QStringList({"D_00001", "D_00002"}));
    EXPECT_EQ(keysOf(project->colPolygons, &mPolygon::Pol_ID), QStringList({"P_00001", "P_00002"}));
    EXPECT_EQ(keysOf(project->colOwners, &mOwner::Vl_ID), QStringList({"O_00001", "O_00002"}));
    // Record i gives document i, which links parcel i and owner i, and both link back to it.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(keys(document(i).LinkPolygon), QStringList({parcel(i).Pol_ID}));
        EXPECT_EQ(keys(document(i).LinkOwner), QStringList({owner(i).Vl_ID}));
        EXPECT_EQ(parcel(i).LinkDoc, document(i).Doc_ID);
        EXPECT_EQ(owner(i).LinkDoc, document(i).Doc_ID);
        EXPECT_TRUE(parcel(i).Linked && parcel(i).mVisible && parcel(i).mFilling && owner(i).Linked);
        // Four corners plus the closing vertex make five entries.
        EXPECT_EQ(parcel(i).ColMetric.size(), 5);
    }
    // The squares share the edge at x = 10, so 4 + 4 − 2 = 6 points: shared corners become one
    // point each.
    EXPECT_EQ(project->colPoints.Count(), 6);

    EXPECT_EQ(parcel(1).SC_NomUch, "0001");
    // The name is cut at the comma and its trailing blanks are dropped.
    EXPECT_EQ(owner(1).NM_PibVlasn, "Іваненко Петро");
    EXPECT_EQ(parcel(1).AD_AdressUch5_NomBud, "1");
    // A "-" in an address part is read as an empty field.
    EXPECT_EQ(parcel(1).AD_AdressUch6_NomKv, "");
    // A decimal comma ("0,1234") and a decimal point ("2.5") both read as numbers.
    EXPECT_DOUBLE_EQ(parcel(1).AS_PlosadUch, 0.1234);
    EXPECT_DOUBLE_EQ(parcel(2).AS_PlosadUch, 2.5);
    EXPECT_EQ(document(1).PZ_PidstNad3_NomRih, "55");
    EXPECT_EQ(parcel(1).CM_Comment, "");  // "sc" is not "SC", and no column is named "CM"

    EXPECT_TRUE(app().flagModify);
    EXPECT_TRUE(project->iPrModify());
    // The chosen table's path is remembered in the settings.
    EXPECT_EQ(app().settings.FullFilename, path("parcels.dbf"));
    // The new project is shown, then what the import made.
    EXPECT_EQ(views, QStringList({"parcels", "owners", "zoom", "parcels", "owners", "zoom"}));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
}

// A record whose shape is no polygon keeps its parcel without a contour, and the import names
// it with its kind; a null shape too.
TEST_F(ShpImportTest, PolygonsMeetRecordsByPositionOnly)
{
    writeTable(path("t.dbf"), {{"SC"}}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 10)}), polyline({{0, 0}, {5, 5}}), polygon({square(50, 0, 10)}),
                                point(7, 7), nullShape(), polyline({{0, 0}, {9, 9}})});
    importTable("t.dbf");
    EXPECT_EQ(parcel(1).ColMetric.size(), 5);
    EXPECT_EQ(parcel(3).ColMetric.size(), 5);
    // Records 2 and 6 are lines, 4 is a point and 5 a null shape; none of them gets a contour.
    for (const int without : {2, 4, 5, 6}) EXPECT_TRUE(parcel(without).ColMetric.isEmpty()) << without;
    // Unlike the coordinates-only import, lines met here are not kept as separate objects.
    EXPECT_EQ(app().curProj->colSmejnik.Count(), 0);
    // Records that share a flaw are listed in one group, joined with ", ".
    EXPECT_EQ(messages(), QStringList({"Записи загружены без контура: 5 — пустая фигура; 4 — точки вместо полигона; "
                                       "2, 6 — линия вместо полигона."}));

    // Clears what was shown, so messages() holds only the second import's text.
    prompts.clear();
    writeTable(path("m.dbf"), {{"SC"}}, {{"1"}});
    // Shape type 31 is a multipatch in the shapefile standard.
    writeShapes(path("m.shp"), {{31, {{{1, 2}, {3, 4}, {5, 2}, {1, 2}}}}});
    importTable("m.dbf");
    EXPECT_TRUE(parcel(1).ColMetric.isEmpty());
    EXPECT_EQ(messages(), QStringList({"Записи загружены без контура: 1 — мультипатч или фигура другого типа."}));
}

// A polygon whose rings make no sound contour is not given to its record's parcel: the parcel
// keeps the table's area and no contour, and the import names the records by their flaw.
TEST_F(ShpImportTest, FlawedPolygonsAreToldByRecordAndLeaveTheirParcelsAsTheTableSays)
{
    const Ring twoPoints = {{0, 0}, {10, 0}, {0, 0}};
    const Ring bowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}};
    writeTable(path("t.dbf"), {{"SC"}, {"AS"}}, {{"1", "0.01"}, {"2", "0.5"}, {"3", "0.6"}, {"4", "0.7"}, {"5", "0.8"}});
    // Record 2 has no ring, record 3 only two distinct points, record 4 a bow tie, and record 5 a
    // sound square plus a bow tie; one flawed ring is enough to refuse the whole polygon.
    writeShapes(path("t.shp"), {polygon({square(0, 0, 10)}), polygon({}), polygon({twoPoints}), polygon({bowTie}),
                                polygon({square(40, 0, 10), bowTie})});
    const auto project = importTable("t.dbf");
    ASSERT_EQ(project->colPolygons.Count(), 5);
    EXPECT_EQ(parcel(1).ColMetric.size(), 5);
    const double tableAreas[] = {0.5, 0.6, 0.7, 0.8};
    for (int record = 2; record <= 5; ++record) {
        EXPECT_TRUE(parcel(record).ColMetric.isEmpty()) << record;
        EXPECT_DOUBLE_EQ(parcel(record).AS_PlosadUch, tableAreas[record - 2]) << record;
    }
    // Only record 1's square adds points: four corners.
    EXPECT_EQ(project->colPoints.Count(), 4);
    EXPECT_EQ(
        messages(),
        QStringList({"Записи загружены без контура: 2 — полигон без точек; 3 — полигон без площади (меньше трёх "
                     "разных точек или все точки на одной прямой с точностью до 0,01, с которой координаты "
                     "хранят файлы обмена): координаты похожи на градусы долготы и широты, а не на плоские "
                     "метры квартала (дайте файл в системе координат квартала); 4, 5 — самопересечение контура."}));
}

// Polygons beyond the last record add nothing, and the import still ends with the views.
TEST_F(ShpImportTest, PolygonsWithoutARecordAreSkippedAndCounted)
{
    writeTable(path("t.dbf"), {{"SC"}}, {{"1"}, {"2"}});
    writeShapes(path("t.shp"),
                {polygon({square(0, 0, 10)}), polygon({square(20, 0, 10)}), polygon({square(40, 0, 10)})});
    // Three polygons meet two records, so the third is left out.
    const auto project = importTable("t.dbf");
    EXPECT_EQ(project->colPolygons.Count(), 2);
    // Two separate squares give 4 + 4 = 8 points; the skipped third adds none.
    EXPECT_EQ(project->colPoints.Count(), 8);
    EXPECT_EQ(messages(), QStringList({"Полигонов без записи в таблице DBF: 1. Они не загружены."}));
    EXPECT_TRUE(views.contains("parcels"));
    EXPECT_TRUE(project->iPrModify());
}

// The parts of a table's addresses lose the blank after the comma that parts them, as the
// fields of an IN4 record do: the saved XML holds the street and the building without it.
TEST_F(ShpImportTest, AddressPartsLoseTheBlankAfterTheirCommaAsIn4FieldsDo)
{
    writeTable(path("t.dbf"), {{"SC"}, {"AD"}, {"AU"}},
               {{"0001", "м. Київ, вул. Січових Стрільців, 1", "804, 01001, м. Київ"}});
    writeShapes(path("t.shp"), {polygon({square(0, 0, 10)})});
    const auto project = importTable("t.dbf");
    // The blank after each comma is gone from the split parts.
    EXPECT_EQ(parcel(1).AD_AdressUch2_NasNaz, "м. Київ");
    EXPECT_EQ(parcel(1).AD_AdressUch4_PrNazva, "вул. Січових Стрільців");
    EXPECT_EQ(parcel(1).AD_AdressUch5_NomBud, "1");
    EXPECT_EQ(owner(1).AU_AdressVlasn1_KodStrani, "804");
    EXPECT_EQ(owner(1).AU_AdressVlasn2_Index, "01001");
    QString target = path("t.xml");
    // The project is written to the ".xml" target so the saved text can be searched for the
    // address parts.
    ASSERT_TRUE(app().ioFiles->SavingIn4().WriteIN4File(project, target).ok());
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(saved.readAll());
    EXPECT_TRUE(xml.contains("<StreetName>вул. Січових Стрільців</StreetName>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<Building>1</Building>")) << xml.toStdString();

    // In the GIS table, NAME carries the parcel address, split the same way.
    writeTable(path("gis.dbf"), {{"NAME"}, {"FAMILY"}}, {{"с. Гатне, вул. Польова, 5", "Коваль"}});
    writeShapes(path("gis.shp"), {polygon({square(0, 0, 10)})});
    importTable("gis.dbf", true);
    EXPECT_EQ(parcel(1).AD_AdressUch4_PrNazva, "вул. Польова");
    EXPECT_EQ(parcel(1).AD_AdressUch5_NomBud, "5");
}

TEST_F(ShpImportTest, OwnerColumnsOfGisTables)
{
    // No shapefile is written here, so only the table fields are checked.
    writeTable(path("gis.dbf"), {{"NAME"}, {"FAMILY"}, {"HOUSE"}, {"NUMBER"}, {"IDCODE"}, {"DECNUM"}, {"EXECUTOR"}},
               {{"Ірпінь", "Коваль, Іван", "UA", "12", "1234567890", "15, 16", "  Мельник О.   "}});
    const auto project = importTable("gis.dbf", true);
    // An address with no comma fills only the settlement part.
    EXPECT_EQ(parcel(1).AD_AdressUch2_NasNaz, "Ірпінь");
    EXPECT_EQ(parcel(1).AD_AdressUch4_PrNazva, "");
    EXPECT_EQ(owner(1).NM_PibVlasn, "Коваль");
    EXPECT_EQ(owner(1).AU_AdressVlasn1_KodStrani, "UA");
    EXPECT_EQ(owner(1).AU_AdressVlasn7_NomBud, "");
    // The GIS column NUMBER lands in the parcel comment.
    EXPECT_EQ(parcel(1).CM_Comment, "12");
    EXPECT_EQ(owner(1).KF_INKfizOsobi, "1234567890");
    // The decision number is kept whole, comma and all, and not split into parts.
    EXPECT_EQ(document(1).PZ_PidstNad3_NomRih, "15, 16");
    EXPECT_EQ(document(1).PZ_PidstNad1_Kod, "");
    // Trailing blanks are dropped but leading ones are kept.
    EXPECT_EQ(document(1).TD_TipTechDok4_PIBVikonav, "  Мельник О.");
    EXPECT_EQ(project->iFullFileName(), path("gis.in4"));
}

TEST_F(ShpImportTest, TableWithoutTheOwnerColumnsStillLinksEmptyObjects)
{
    // None of the owner columns is present, and no shapefile exists.
    writeTable(path("gis.dbf"), {{"OTHER"}}, {{"x"}, {"y"}});
    importTable("gis.dbf", true);
    ASSERT_EQ(app().curProj->colDocuments.Count(), 2);
    EXPECT_EQ(keys(document(2).LinkOwner), QStringList({"O_00002"}));
    EXPECT_EQ(document(2).TD_TipTechDok4_PIBVikonav, "");
    EXPECT_EQ(owner(2).NM_PibVlasn, "");
    EXPECT_TRUE(parcel(2).ColMetric.isEmpty());
    // Both records fall in one "no SHP file" group.
    EXPECT_EQ(messages(), QStringList({"Записи загружены без контура: 1, 2 — нет файла SHP."}));
}

TEST_F(ShpImportTest, ProjectTakesTheTableNameLessFourCharacters)
{
    writeTable(path("t.dbf"), {{"SC"}}, {{"1"}});
    QFile::rename(path("t.dbf"), path("parcels.dbase"));
    const auto project = importTable("parcels.dbase");
    // "parcels.dbase" less four characters is "parcels.d", so the project becomes "parcels.d.in4".
    EXPECT_EQ(project->iFullFileName(), path("parcels.d.in4"));
    EXPECT_EQ(project->colPolygons.Count(), 1);
}

TEST_F(ShpImportTest, NothingIsReadWhenTheFileIsNotThere)
{
    struct Case {
        const char* what;
        bool cancel;
        QStringList messages;
    };
    // The cancelled case shows nothing; the missing-file case shows one message naming the missing
    // file.
    const Case cases[] = {
        {"cancelled", true, {}},
        {"missing", false, {"Этот файл не существует"}},
    };
    for (const Case& c : cases) {
        prompts.clear();
        if (c.cancel)
            prompts.answerCancel();
        else
            prompts.answerFile(path("нет.dbf"));
        // Each run makes a new current project even when nothing is read, as the count of two
        // below shows.
        commands.ImportSHPproj();
        const auto project = app().curProj;
        EXPECT_EQ(project->colPolygons.Count(), 0) << c.what;
        EXPECT_FALSE(project->iPrModify()) << c.what;
        // The project keeps its default name because no table was read.
        EXPECT_EQ(project->iFileName, "новый.in4") << c.what;
        EXPECT_EQ(messages(), c.messages) << c.what;
        // A cancel leaves the remembered path at the project's own file; a missing file still
        // stores the path that was chosen.
        EXPECT_EQ(app().settings.FullFilename, c.cancel ? project->iFullFileName() : path("нет.dbf")) << c.what;
    }
    EXPECT_EQ(app().colProjs->Count(), 2);
}

TEST_F(ShpImportTest, UnreadableTableIsToldByName)
{
    // The table is not valid dBASE, while its shapefile is sound.
    writeFile(path("broken.dbf"), "not a table");
    writeShapes(path("broken.shp"), {polygon({square(0, 0, 10)})});
    const auto project = importTable("broken.dbf");
    EXPECT_EQ(project->colPolygons.Count(), 0);
    EXPECT_EQ(project->colPoints.Count(), 0);
    // Nothing was read, so the project is not marked as changed.
    EXPECT_FALSE(project->iPrModify());
    ASSERT_EQ(messages().size(), 1);
    // Only the file name is checked, not the whole text.
    EXPECT_TRUE(messages().first().contains("broken.dbf"));
}

// The parcels are named by their records, and no shapefile is made.
TEST_F(ShpImportTest, MissingShapefileLeavesParcelsWithoutContours)
{
    writeTable(path("t.dbf"), {{"SC"}}, {{"1"}});
    importTable("t.dbf");
    EXPECT_TRUE(parcel(1).ColMetric.isEmpty());
    EXPECT_EQ(messages(), QStringList({"Записи загружены без контура: 1 — нет файла SHP."}));
    // The import reads shapefiles and never creates one.
    EXPECT_FALSE(QFile::exists(path("t.shp")));
}

TEST_F(ShpImportTest, CoordinatesOnlyImportAddsToTheCurrentProject)
{
    // The polygon becomes a parcel and the polyline a colSmejnik entry, as the counts below show.
    writeShapes(path("s.shp"), {polygon({square(0, 0, 10)}), polyline({{0, 0}, {1, 1}})});
    auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    app().colProjs->Add(project);
    prompts.answerFile(path("s.shp"));
    commands.ImportSHP();
    EXPECT_EQ(firstDialog(), "Загрузить SHP файл / Файлы SHP (*.shp)|*.shp");
    EXPECT_EQ(project->colPolygons.Count(), 1);
    EXPECT_EQ(project->colSmejnik.Count(), 1);
    EXPECT_TRUE(project->iPrModify());
    EXPECT_TRUE(app().flagModify);
    // The remembered folder keeps a trailing '/'.
    EXPECT_EQ(app().settings.pathFolder, folder.path() + QLatin1Char('/'));
    // This import refreshes no owner view.
    EXPECT_EQ(views, QStringList({"parcels", "zoom"}));

    // A cancelled dialog changes nothing, and the project stays as its file holds it.
    project->setIPrModify(false);
    // The flag was cleared just above, so it stays false only if the cancelled run left the
    // project untouched.
    prompts.answerCancel();
    commands.ImportSHP();
    EXPECT_EQ(project->colPolygons.Count(), 1);
    EXPECT_FALSE(project->iPrModify());
}

TEST_F(ShpImportTest, CoordinatesOnlyImportNeedsACurrentProject)
{
    // The fixture has no current project, so the command stops before showing any dialog and marks
    // nothing as changed.
    commands.ImportSHP();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(app().flagModify);
}

}  // namespace
