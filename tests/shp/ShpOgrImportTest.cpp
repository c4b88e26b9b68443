#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>

#include "OgrFiles.h"
#include "ShpAppFixture.h"
#include "ShpTestFiles.h"
#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"
#include "support/ExternalReader.h"

// Shapefiles as GDAL writes them (ogr2ogr), some of them altered byte by byte afterwards,
// imported by the commands and held against what GDAL's ogrinfo reads from the same files.

namespace {

using OgrFiles::Ring;
using ShpTestFiles::hole;
using ShpTestFiles::reversed;

class ShpOgrImportTest : public ShpAppFixture {
protected:
    // "Импортировать SHP" with the table beside the ".shp" at name.
    std::shared_ptr<mProj> importTable(const QString& name)
    {
        prompts.answerFile(path(name).chopped(4) + QStringLiteral(".dbf"));
        ShpCommands().ImportSHPproj();
        return app().curProj;
    }
    // "Импортировать SHP (только координаты)" into a new current project.
    std::shared_ptr<mProj> importCoordinates(const QString& name)
    {
        const auto project = std::make_shared<mProj>(&app());
        app().curProj = project;
        app().colProjs->Add(project);
        prompts.answerFile(path(name));
        ShpCommands().ImportSHP();
        return project;
    }
    // "SHP в IN4": the IN4 files it wrote beside the ".shp" at name.
    QStringList convert(const QString& name)
    {
        prompts.answerFile(path(name));
        ShpCommands().ReadSHPfExpToin4();
        return QDir(QFileInfo(path(name)).path()).entryList({"*.in4"}, QDir::Files);
    }
    // "Импортировать SHP" ("table"), "Импортировать SHP (поля GIS)" ("owner"), the project
    // folder import into a new current project ("folder"), "SHP в IN4" with its one file
    // read back ("converter"), or the coordinates import ("coordinates") of the shapefile at
    // name; the project it made.
    std::shared_ptr<mProj> importBy(const std::string& command, const QString& name)
    {
        if (command == "table") return importTable(name);
        if (command == "owner") {
            prompts.answerFile(path(name).chopped(4) + QStringLiteral(".dbf"));
            ShpCommands().ImportSHPprojNew();
            return app().curProj;
        }
        if (command == "coordinates") return importCoordinates(name);
        if (command == "converter") {
            const QStringList files = convert(name);
            if (files.size() != 1) return nullptr;
            return app().ioFiles->LoadingIn4().OpenIn4(QFileInfo(path(name)).dir().filePath(files.front()),
                                                       ReaderOptions::in4()).project;
        }
        const auto project = std::make_shared<mProj>(&app());
        app().curProj = project;
        app().colProjs->Add(project);
        prompts.answerText(QFileInfo(path(name)).path());
        ShpCommands().ImportSHPprojFolder();
        return project;
    }
    // The vertices of the points named by keys, as the project holds them.
    static Ring vertices(const mProj& project, const QStringList& keys)
    {
        Ring ring;
        for (const QString& key : keys)
            if (const auto point = project.colPoints.Item_ID(key)) ring.emplace_back(point->X_Full(), point->Y_Full());
        return ring;
    }
    static QString native(const QString& file) { return QDir::toNativeSeparators(file); }
};

// Six records; the header's record count and the file's length altered afterwards.
QString sixParcels()
{
    QStringList features;
    for (int n = 1; n <= 6; ++n)
        features << OgrFiles::feature({{"SC", QStringLiteral("000%1").arg(n)}, {"NM", QStringLiteral("Власник %1").arg(n)}},
                                      OgrFiles::polygon({OgrFiles::square(100.0 * n, 0, 10)}));
    return OgrFiles::featureCollection(features);
}

struct LyingTable {
    const char* folder;
    qint32 statedCount;  // written into the header
    double recordsKept;  // of the file's six, the rest cut off
    int realRecords;
};

void makeLyingTable(const QString& shp, const LyingTable& lie)
{
    QFile table(shp.chopped(4) + QStringLiteral(".dbf"));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    QByteArray bytes = table.readAll();
    const qint16 headerLength = qFromLittleEndian<qint16>(bytes.constData() + 8);
    const qint16 recordLength = qFromLittleEndian<qint16>(bytes.constData() + 10);
    qToLittleEndian<qint32>(lie.statedCount, bytes.data() + 4);
    bytes.truncate(std::min<qsizetype>(bytes.size(), headerLength + qsizetype(lie.recordsKept * recordLength)));
    table.resize(0);
    table.seek(0);
    table.write(bytes);
}

// The header says more, -1 (read as two thousand million), fewer, or the file was cut in
// the middle of a record: the import and the converter take the records that are there,
// as GDAL does, and say so once.
TEST_F(ShpOgrImportTest, TableHeadersThatLieGiveTheRealRecordsAndOneMessage)
{
    const LyingTable cases[] = {
        {"more", 65535, 6, 6},
        {"negative", -1, 6, 6},
        {"fewer", 3, 6, 3},
        {"cut", 6, 3.5, 3},
    };
    OgrFiles::fromGeoJson(sixParcels(), path("t.shp"), {"-lco", "ENCODING=CP1251"});
    for (const LyingTable& lie : cases) {
        SCOPED_TRACE(lie.folder);
        QDir(folder.path()).mkdir(lie.folder);
        const QString shp = QStringLiteral("%1/t.shp").arg(lie.folder);
        for (const char* extension : {".shp", ".shx", ".dbf", ".cpg"})
            ASSERT_TRUE(QFile::copy(path(QStringLiteral("t") + extension), path(shp).chopped(4) + extension));
        makeLyingTable(path(shp), lie);
        const std::vector<OgrFiles::Feature> theirs = OgrFiles::read(path(shp)).features;
        ASSERT_EQ(int(theirs.size()), lie.realRecords);

        const QString told = QStringLiteral("В заголовке таблицы %1 указано записей: %2, а в файле их %3. "
                                            "Прочитано записей: %4.")
                                 .arg(native(path(shp).chopped(4) + ".dbf"))
                                 .arg(lie.statedCount)
                                 .arg(int(lie.recordsKept))
                                 .arg(lie.realRecords);
        prompts.clear();
        const auto project = importTable(shp);
        ASSERT_EQ(project->colPolygons.Count(), lie.realRecords);
        EXPECT_EQ(project->colOwners.Count(), lie.realRecords);
        for (int n = 1; n <= lie.realRecords; ++n) {
            const auto& fields = theirs[std::size_t(n - 1)].fields;
            EXPECT_EQ(project->colPolygons.Item(n)->SC_NomUch, fields["SC"].value);
            EXPECT_EQ(project->colOwners.Item(n)->NM_PibVlasn, fields["NM"].value);
            EXPECT_EQ(vertices(*project, project->colPolygons.Item(n)->ColMetric),
                      theirs[std::size_t(n - 1)].vertices());
        }
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().front().startsWith(told)) << messages().front().toStdString();

        prompts.clear();
        EXPECT_EQ(convert(shp).size(), lie.realRecords);
        EXPECT_EQ(messages(), QStringList({told}));
    }
}

// A 200 m square with a 50 m hole (1,000 m of boundary in all), and a multipolygon of two
// squares: ogrinfo's rings are the contours and inner contours made, its area theirs.
TEST_F(ShpOgrImportTest, HolesAndFurtherPartsAreTheRingsGdalReads)
{
    const Ring hole = {{60, 60}, {110, 60}, {110, 110}, {60, 110}, {60, 60}};
    const QString multipolygon = QStringLiteral(R"({"type":"MultiPolygon","coordinates":[[%1],[%2]]})")
                                     .arg(QStringLiteral("[[300,0],[300,10],[310,10],[310,0],[300,0]]"),
                                          QStringLiteral("[[400,0],[400,20],[420,20],[420,0],[400,0]]"));
    OgrFiles::fromGeoJson(OgrFiles::featureCollection({OgrFiles::feature({{"SC", "0001"}},
                                                                         OgrFiles::polygon({OgrFiles::square(0, 0, 200), hole})),
                                                       OgrFiles::feature({{"SC", "0002"}}, multipolygon)}),
                          path("t.shp"));
    const std::vector<OgrFiles::Feature> theirs = OgrFiles::read(path("t.shp")).features;
    ASSERT_EQ(theirs.size(), 2u);
    ASSERT_EQ(theirs[0].polygons.size(), 1u);
    ASSERT_EQ(theirs[0].polygons[0].size(), 2u);
    ASSERT_EQ(theirs[1].polygons.size(), 2u);
    const auto areas = OgrFiles::read(path("t.shp"), {"-sql", "SELECT OGR_GEOM_AREA AS AREA FROM t"}).features;
    ASSERT_EQ(areas.size(), 2u);

    const auto project = importTable("t.shp");
    ASSERT_EQ(project->colPolygons.Count(), 3);
    const mPolygon& holed = *project->colPolygons.Item(1);
    EXPECT_EQ(vertices(*project, holed.ColMetric), theirs[0].polygons[0][0]);
    ASSERT_EQ(holed.ColVn.Count(), 1);
    const mVnutrKontur& inner = *holed.ColVn.Item(1);
    EXPECT_EQ(vertices(*project, inner.ColMetric), theirs[0].polygons[0][1]);
    const auto outer = ContourMeasure::measureClosed(*project, holed.ColMetric);
    EXPECT_DOUBLE_EQ(outer.area - inner.vnSquareFull * 10000, areas[0].fields["AREA"].value.toDouble());
    EXPECT_DOUBLE_EQ(outer.perimeter + inner.vnPerimetr, 1000.0);

    const mPolygon& second = *project->colPolygons.Item(2);
    const mPolygon& further = *project->colPolygons.Item(3);
    EXPECT_EQ(vertices(*project, second.ColMetric), theirs[1].polygons[0][0]);
    EXPECT_EQ(vertices(*project, further.ColMetric), theirs[1].polygons[1][0]);
    EXPECT_EQ(further.FileName, "2-2");
    EXPECT_EQ(further.LinkDoc, second.LinkDoc) << "the record's document lists both parts";
    EXPECT_TRUE(project->colDocuments.Item(2)->LinkPolygon.Exists(further.Pol_ID));
    EXPECT_DOUBLE_EQ(ContourMeasure::measureClosed(*project, second.ColMetric).area + further.AS_PlosadUch * 10000,
                     areas[1].fields["AREA"].value.toDouble());
    EXPECT_EQ(messages(), QStringList({"Дыры полигонов загружены как внутренние контуры: 1.\n"
                                       "Вторые и следующие части многоконтурных фигур загружены отдельными "
                                       "объектами: 1."}));

    prompts.clear();
    const auto coordinates = importCoordinates("t.shp");
    ASSERT_EQ(coordinates->colPolygons.Count(), 3);
    EXPECT_DOUBLE_EQ(coordinates->colPolygons.Item(1)->AS_PlosadUch * 10000, areas[0].fields["AREA"].value.toDouble());
    EXPECT_EQ(coordinates->colPolygons.Item(3)->FileName, "2-2");
    EXPECT_EQ(messages().size(), 1);
}

// A record of three rectangles, 1.3 ha as the table and ogrinfo give it (120 × 80, 50 × 50
// and 30 × 30 m, 720 m around): whichever command reads it, its parts add up to the
// record's area and perimeter, the further parts measured, the first the rest.
TEST_F(ShpOgrImportTest, TheMultipartRecordsPartsAddUpToItsArea)
{
    const QString rectangles = QStringLiteral(R"({"type":"MultiPolygon","coordinates":[[%1],[%2],[%3]]})")
                                   .arg(QStringLiteral("[[0,0],[0,80],[120,80],[120,0],[0,0]]"),
                                        QStringLiteral("[[200,0],[200,50],[250,50],[250,0],[200,0]]"),
                                        QStringLiteral("[[300,0],[300,30],[330,30],[330,0],[300,0]]"));
    const QString features = OgrFiles::featureCollection({OgrFiles::feature(
        {{"SC", "0001"}, {"AS", "1.3"}, {"DAS", "1,3"}, {"PS", "720"}, {"DIL", "0001"}, {"I", "Коваль"},
         {"FIO", "x"}, {"AREA", "1.3"}, {"PERIMETER", "720"}},
        rectangles)});
    for (const char* command : {"table", "folder", "converter"}) {
        SCOPED_TRACE(command);
        QDir(folder.path()).mkdir(command);
        const QString shp = QStringLiteral("%1/zemdil.shp").arg(command);
        OgrFiles::fromGeoJson(features, path(shp), {"-lco", "ENCODING=CP1251"});
        const auto area = OgrFiles::read(path(shp), {"-sql", "SELECT OGR_GEOM_AREA AS AREA FROM zemdil"}).features;
        ASSERT_EQ(area.size(), 1u);
        const double recordArea = area[0].fields["AREA"].value.toDouble() / 10000;
        ASSERT_DOUBLE_EQ(recordArea, 1.3) << "the table's area is the record's";

        prompts.clear();
        const std::shared_ptr<mProj> project = importBy(command, shp);
        ASSERT_TRUE(project);
        if (command == std::string("converter")) {
            EXPECT_DOUBLE_EQ(project->AB_SQkv, recordArea) << "the quarter is the record";
        }
        ASSERT_EQ(project->colPolygons.Count(), 3);
        const auto parcel = [&](int n) { return project->colPolygons.Item(n); };
        EXPECT_NEAR(parcel(1)->AS_PlosadUch, 0.96, 1e-12);
        EXPECT_NEAR(parcel(2)->AS_PlosadUch, 0.25, 1e-12);
        EXPECT_NEAR(parcel(3)->AS_PlosadUch, 0.09, 1e-12);
        EXPECT_NEAR(parcel(1)->AS_PlosadUch + parcel(2)->AS_PlosadUch + parcel(3)->AS_PlosadUch, recordArea, 1e-12);
        EXPECT_NEAR(parcel(1)->PS_PerimetrUch + parcel(2)->PS_PerimetrUch + parcel(3)->PS_PerimetrUch, 720, 1e-9);
        EXPECT_NEAR(parcel(1)->PS_PerimetrUch, 400, 1e-9);
    }
}

// A table whose ".cpg" says UTF-8 reads as UTF-8; the default stays Windows-1251.
TEST_F(ShpOgrImportTest, TableReadsInTheCodePageItsCpgNames)
{
    const QString features = OgrFiles::featureCollection(
        {OgrFiles::feature({{"SC", "0001"}, {"NM", "Ґудзь Їжак Євгенович"}}, OgrFiles::polygon({OgrFiles::square(0, 0, 10)}))});
    for (const char* encoding : {"UTF-8", "CP1251"}) {
        SCOPED_TRACE(encoding);
        QDir(folder.path()).mkdir(encoding);
        const QString shp = QStringLiteral("%1/t.shp").arg(encoding);
        OgrFiles::fromGeoJson(features, path(shp), {"-lco", QStringLiteral("ENCODING=%1").arg(encoding)});
        const std::vector<OgrFiles::Feature> theirs = OgrFiles::read(path(shp)).features;
        ASSERT_EQ(theirs.size(), 1u);
        ASSERT_EQ(theirs[0].fields["NM"].value, "Ґудзь Їжак Євгенович");
        prompts.clear();
        const auto project = importTable(shp);
        EXPECT_EQ(project->colOwners.Item(1)->NM_PibVlasn, theirs[0].fields["NM"].value);
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    }
}

// A ".cpg" left empty names no code page: the texts tell it, and the import says which it
// took; a table of ASCII texts alone has nothing to tell.
TEST_F(ShpOgrImportTest, TableWithAnEmptyCpgReadsInTheCodePageItsTextsShow)
{
    const struct {
        const char* encoding;
        const char* owner;
        const char* told;  // the code page named, or none
    } cases[] = {
        {"UTF-8", "Ґудзь Їжак Євгенович", "UTF-8"},
        {"CP1251", "Ґудзь Їжак Євгенович", "Windows-1251"},
        {"CP1251", "Petrenko", nullptr},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1 %2").arg(c.encoding, c.owner);
        SCOPED_TRACE(name.toStdString());
        QDir(folder.path()).mkdir(name);
        const QString shp = name + QStringLiteral("/t.shp");
        OgrFiles::fromGeoJson(OgrFiles::featureCollection({OgrFiles::feature(
                                  {{"SC", "0001"}, {"NM", c.owner}}, OgrFiles::polygon({OgrFiles::square(0, 0, 10)}))}),
                              path(shp), {"-lco", QStringLiteral("ENCODING=%1").arg(c.encoding)});
        QFile cpg(path(name + QStringLiteral("/t.cpg")));
        ASSERT_TRUE(cpg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cpg.close();
        prompts.clear();
        const auto project = importTable(shp);
        EXPECT_EQ(project->colOwners.Item(1)->NM_PibVlasn, QString::fromUtf8(c.owner));
        const QStringList expected =
            c.told ? QStringList{QStringLiteral("Файл %1 пуст: тексты таблицы %2 прочитаны в кодировке %3, как показывают "
                                                "сами тексты.")
                                     .arg(native(cpg.fileName()), native(path(name + QStringLiteral("/t.dbf"))),
                                          QString::fromUtf8(c.told))}
                   : QStringList{};
        EXPECT_EQ(messages(), expected);
    }
}

// Heights and measures are left out; the points of a multipoint join the point pool.
TEST_F(ShpOgrImportTest, ZAndMPolygonsAndMultipointsImportTheirPlaneGeometry)
{
    const QString polygonZ = QStringLiteral(
        R"({"type":"Polygon","coordinates":[[[0,0,150.5],[0,10,151],[10,10,152],[10,0,153],[0,0,150.5]]]})");
    const QString points = QStringLiteral(R"({"type":"MultiPoint","coordinates":[[5,5],[6,7],[8,9.5]]})");
    const struct {
        const char* name;
        QString geometry;
        QStringList options;
        const char* ogrGeometry;
    } cases[] = {
        {"z", polygonZ, {}, "3D Polygon"},
        {"m", OgrFiles::polygon({OgrFiles::square(0, 0, 10)}), {"-dim", "XYM"}, "Measured Polygon"},
        {"multipoint", points, {}, "Multi Point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shp = QStringLiteral("%1.shp").arg(c.name);
        OgrFiles::fromGeoJson(OgrFiles::featureCollection({OgrFiles::feature({{"SC", "1"}}, c.geometry)}), path(shp),
                              c.options);
        const OgrFiles::View view = OgrFiles::read(path(shp));
        ASSERT_EQ(view.layer["Geometry"], c.ogrGeometry);
        const std::vector<OgrFiles::Feature>& theirs = view.features;
        ASSERT_EQ(theirs.size(), 1u);
        prompts.clear();
        const auto project = importCoordinates(shp);
        if (c.name == std::string("multipoint")) {
            Ring pool;
            for (const auto& point : project->colPoints) pool.emplace_back(point->X_Full(), point->Y_Full());
            EXPECT_EQ(pool, theirs[0].vertices());
            EXPECT_EQ(messages(), QStringList({"Точки загружены в список точек проекта: 3."}));
        } else {
            ASSERT_EQ(project->colPolygons.Count(), 1);
            EXPECT_EQ(vertices(*project, project->colPolygons.Item(1)->ColMetric), theirs[0].vertices());
            EXPECT_DOUBLE_EQ(project->colPolygons.Item(1)->AS_PlosadUch, 0.01);
            EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        }
    }
}

// GDAL refuses such a file too, naming the index it looked for.
TEST_F(ShpOgrImportTest, MainFileWithoutItsIndexNamesTheIndex)
{
    OgrFiles::fromGeoJson(sixParcels(), path("t.shp"));
    ASSERT_TRUE(QFile::remove(path("t.shx")));
    const ExternalReader::Run ogrinfo = ExternalReader::ogrinfo({"-al", "-so", path("t.shp")});
    EXPECT_FALSE(ogrinfo.ok());
    EXPECT_TRUE(ogrinfo.errors.contains("t.shx")) << ogrinfo.errors.toStdString();

    const QString told = QStringLiteral("Не найден индексный файл %1: без него фигуры файла %2 не прочитать.")
                             .arg(native(path("t.shx")), native(path("t.shp")));
    const auto coordinates = importCoordinates("t.shp");
    EXPECT_EQ(coordinates->colPolygons.Count(), 0);
    EXPECT_EQ(messages(), QStringList({told}));

    prompts.clear();
    const auto project = importTable("t.shp");
    EXPECT_EQ(project->colPolygons.Count(), 6);
    EXPECT_EQ(messages(), QStringList({told + "\nЗаписи загружены без контура: 1–6 — файл SHP не прочитан."}));
}

// GDAL pads the text fields to 80 characters, and reads a field of blanks only as null; so
// do we.
TEST_F(ShpOgrImportTest, BlankTextFieldsArriveEmpty)
{
    OgrFiles::fromGeoJson(
        OgrFiles::featureCollection({OgrFiles::feature(
            {{"NAME", ""}, {"FAMILY", "Коваль"}, {"HOUSE", ""}, {"NUMBER", ""}, {"DECNUM", ""}, {"EXECUTOR", ""}},
            OgrFiles::polygon({OgrFiles::square(0, 0, 10)}))}),
        path("gis.shp"), {"-lco", "ENCODING=CP1251"});
    const OgrFiles::View view = OgrFiles::read(path("gis.shp"));
    ASSERT_EQ(view.layer["NAME"], "String (80.0)");
    const std::vector<OgrFiles::Feature>& theirs = view.features;
    ASSERT_EQ(theirs.size(), 1u);
    app().settings.Ispoln = QStringLiteral("Виконавець з налаштувань");
    prompts.answerFile(path("gis.dbf"));
    ShpCommands().ImportSHPprojNew();
    const auto project = app().curProj;
    const mPolygon& parcel = *project->colPolygons.Item(1);
    const mDocument& document = *project->colDocuments.Item(1);
    const std::pair<QString, QString> fields[] = {
        {"NAME", parcel.AD_AdressUch2_NasNaz},
        {"HOUSE", project->colOwners.Item(1)->AU_AdressVlasn1_KodStrani},
        {"NUMBER", parcel.CM_Comment},
        {"DECNUM", document.PZ_PidstNad3_NomRih},
        {"EXECUTOR", document.TD_TipTechDok4_PIBVikonav},
    };
    for (const auto& [name, ours] : fields) {
        EXPECT_EQ(ours, "") << name.toStdString();
        EXPECT_EQ(theirs[0].fields[name].value, "(null)") << name.toStdString();
    }
    EXPECT_EQ(project->colOwners.Item(1)->NM_PibVlasn, theirs[0].fields["FAMILY"].value);
}

// The polygons GDAL makes of the record of a shapefile with one record, made valid by
// ogr2ogr and measured by SpatiaLite through ogrinfo: each with the south-west corner of
// its outer ring's extent, its area, its perimeter (every ring's length) and its outer
// ring's length. A sliver of less than a hundredth of a square metre, which making valid
// cuts off where a vertex lies a millimetre beyond a side, is no polygon. GDAL 3.6 sorts a record's rings by their direction alone, so rings wound
// the other way round come as a polygon inside its own hole or as polygons inside one
// another, which no measure takes as parcels; made valid, they are the record's nesting.
struct OgrPart {
    OgrFiles::Vertex corner;
    double area = 0;
    double perimeter = 0;
    double outerLength = 0;
};

std::vector<OgrPart> ogrParts(const QString& shp, std::size_t mostParts)
{
    const QString layer = QFileInfo(shp).completeBaseName();
    const QString valid = QFileInfo(shp).dir().filePath(QStringLiteral("valid/") + layer + QStringLiteral(".shp"));
    QDir().mkpath(QFileInfo(valid).path());
    const ExternalReader::Run made = ExternalReader::ogr2ogr({"-makevalid", valid, shp});
    EXPECT_TRUE(made.ok()) << made.errors.toStdString();
    QStringList selects;
    for (std::size_t n = 1; n <= mostParts; ++n)
        selects << QStringLiteral(
                       "SELECT ST_MinX(ST_ExteriorRing(P)) AS X, ST_MinY(ST_ExteriorRing(P)) AS Y, "
                       "ST_Area(P) AS AREA, ST_Perimeter(P) AS PERIMETER, "
                       "ST_Length(ST_ExteriorRing(P)) AS OUTER "
                       "FROM (SELECT ST_GeometryN(geometry, %1) AS P FROM %2) WHERE ST_Area(P) >= 0.01")
                       .arg(n)
                       .arg(layer);
    std::vector<OgrPart> parts;
    for (auto& part : OgrFiles::read(valid, {"-dialect", "SQLite", "-sql", selects.join(" UNION ALL ")}).features)
        parts.push_back({{part.fields["X"].value.toDouble(), part.fields["Y"].value.toDouble()},
                         part.fields["AREA"].value.toDouble(),
                         part.fields["PERIMETER"].value.toDouble(),
                         part.fields["OUTER"].value.toDouble()});
    return parts;
}

// The south-west corner of the ring's extent.
OgrFiles::Vertex cornerOf(const Ring& ring)
{
    OgrFiles::Vertex corner = ring.at(0);
    for (const auto& [x, y] : ring) corner = {std::min(corner.first, x), std::min(corner.second, y)};
    return corner;
}

// The rings of each record as the polygons of zemdil.shp in folder, with a table that every
// command reads: the parcel number (and the folder's DIL and its marker field FIO), and the
// record's area (hectares) and perimeter (metres) as every command's columns give them.
struct ZemdilRecord {
    std::vector<Ring> rings;
    QString hectares;
    QString metres;
};

void writeZemdil(const QString& folder, const std::vector<ZemdilRecord>& records)
{
    QDir().mkpath(folder);
    std::vector<ShpTestFiles::Shape> shapes;
    std::vector<QStringList> rows;
    for (const ZemdilRecord& record : records) {
        const QString number = QStringLiteral("%1").arg(shapes.size() + 1, 4, 10, QLatin1Char('0'));
        shapes.push_back(ShpTestFiles::polygon(record.rings));
        rows.push_back({number, record.hectares, record.hectares, record.metres, number, "x", record.hectares,
                        record.metres});
    }
    ShpTestFiles::writeShapes(folder + QStringLiteral("/zemdil.shp"), shapes);
    ShpTestFiles::writeTable(folder + QStringLiteral("/zemdil.dbf"),
                             {{"SC"}, {"AS"}, {"DAS"}, {"PS"}, {"DIL"}, {"FIO"}, {"AREA"}, {"PERIMETER"}}, rows);
}

// Multipart records written by shapelib, first as the format has them (clockwise outer
// rings, counterclockwise holes), then wound the other way round as some programs write
// them, their table giving the record's area and perimeter as ogrinfo measures them: in
// every command each part has the area of GDAL's part, and its perimeter where the table's
// perimeter is shared out; the coordinates import, which has no table, measures every part
// by its outer ring alone. The hole of a record wound the other way round stays a hole: no
// command makes it a parcel.
TEST_F(ShpOgrImportTest, EachPartOfAMultipartRecordIsMeasuredOnItsOwnRings)
{
    using ShpTestFiles::square;
    const Ring triangle = {{0, 0}, {0, 12}, {9, 0}, {0, 0}};
    const Ring rectangles[] = {{{0, 0}, {0, 80}, {120, 80}, {120, 0}, {0, 0}},
                               {{200, 0}, {200, 50}, {250, 50}, {250, 0}, {200, 0}},
                               {{300, 0}, {300, 30}, {330, 30}, {330, 0}, {300, 0}}};
    const struct {
        const char* name;
        std::vector<Ring> rings;
    } cases[] = {
        {"a hole in the first part", {square(0, 0, 100), hole(20, 20, 30), square(200, 0, 50)}},
        {"a hole in a later part", {triangle, square(200, 0, 100), hole(220, 20, 30)}},
        {"holes in every part, after the outer rings",
         {square(0, 0, 100), square(200, 0, 100), hole(210, 10, 20), hole(10, 10, 20)}},
        {"a small part first", {square(0, 0, 10), square(100, 0, 100), hole(120, 20, 40)}},
        {"hole1_rev: 1 ha, its 0.04 ha hole clockwise", {hole(0, 0, 100), square(40, 40, 20)}},
        {"hole2_rev: two clockwise holes", {hole(0, 0, 100), square(10, 10, 20), square(60, 60, 20)}},
        {"multi3_rev: three counterclockwise parts",
         {reversed(rectangles[0]), reversed(rectangles[1]), reversed(rectangles[2])}},
        {"each part counterclockwise with its hole clockwise",
         {hole(0, 0, 100), square(20, 20, 30), hole(200, 0, 100), square(210, 10, 20), square(250, 50, 30)}},
        {"a clockwise part inside a clockwise part, an island in it",
         {square(0, 0, 100), square(10, 10, 50), hole(20, 20, 10)}},
        {"a counterclockwise part in no other", {square(0, 0, 100), hole(200, 0, 50)}},
        {"a hole touching its outer ring at a vertex", {square(0, 0, 100), {{40, 80}, {60, 80}, {50, 100}, {40, 80}}}},
        {"outer rings touching at a corner", {square(0, 0, 100), square(100, 100, 50)}},
    };
    int folderNumber = 0;
    for (const auto& c : cases) {
        const QString measured = QString::number(++folderNumber);
        writeZemdil(path(measured), {{c.rings, {}, {}}});
        const std::vector<OgrPart> theirs = ogrParts(path(measured + "/zemdil.shp"), c.rings.size());
        double area = 0, perimeter = 0;
        for (const OgrPart& part : theirs) {
            area += part.area / 10000;
            perimeter += part.perimeter;
        }
        const QString ha = QString::number(area, 'f', 6), m = QString::number(perimeter, 'f', 4);
        for (const char* command : {"table", "folder", "converter", "coordinates"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + command);
            const QString here = QString::number(++folderNumber);
            writeZemdil(path(here), {{c.rings, ha, m}});
            const QString shp = here + QStringLiteral("/zemdil.shp");

            prompts.clear();
            const std::shared_ptr<mProj> project = importBy(command, shp);
            ASSERT_TRUE(project);
            ASSERT_EQ(std::size_t(project->colPolygons.Count()), theirs.size());
            const bool tableShares = command != std::string("coordinates");
            for (const auto& parcel : project->colPolygons) {
                SCOPED_TRACE(parcel->FileName.toStdString());
                const OgrFiles::Vertex corner = cornerOf(vertices(*project, parcel->ColMetric));
                const auto part = std::find_if(theirs.begin(), theirs.end(),
                                               [&](const OgrPart& their) { return their.corner == corner; });
                ASSERT_NE(part, theirs.end());
                EXPECT_NEAR(parcel->AS_PlosadUch, part->area / 10000, 0.0001);
                EXPECT_NEAR(parcel->PS_PerimetrUch, tableShares ? part->perimeter : part->outerLength, 0.01);
            }
        }
    }
}

// The parcel's area less its inner contours', measured on their points (hectares).
double netHectares(const mProj& project, const mPolygon& parcel)
{
    double hectares = ContourMeasure::measureClosed(project, parcel.ColMetric).area / 10000;
    for (const auto& inner : parcel.ColVn) hectares -= inner->vnSquareFull;
    return hectares;
}

// Coordinates stored to the millimetre leave a vertex meant to lie on another ring's side a
// little off it. A counterclockwise hole whose first vertex lies 0.4 mm beyond the slanting
// side of its outer ring (52.667 where the side passes at 52.66664) is still that ring's
// hole: one parcel of 0.5440 ha. A clockwise part on that side whose first vertex is rounded
// 0.2 mm into its neighbour is a part of its own, never a hole that would leave its
// neighbour a negative area: two parcels of 1.2000 ha; so are two parts sharing the side
// exactly. GDAL's reading made valid has the same area, and the same parts but for the
// last, which it joins into one polygon. So in every command, and as much in coordinates of
// millions of metres.
TEST_F(ShpOgrImportTest, ARingAMillimetreOffItsNeighboursSideKeepsItsPlace)
{
    const Ring slanting = {{0, 0}, {0, 50}, {100, 63.333}, {100, 0}, {0, 0}};
    const Ring holeOnTheSide = {{20, 52.667}, {10, 30}, {30, 30}, {20, 52.667}};
    const Ring partRoundedIn = {{30, 53.9997}, {0, 50}, {0, 120}, {100, 120}, {100, 63.333}, {30, 53.9997}};
    const Ring partOnTheSide = {{0, 50}, {0, 120}, {100, 120}, {100, 63.333}, {0, 50}};
    const struct {
        const char* name;
        std::vector<Ring> rings;
        std::vector<double> partHectares;  // the parcels made, in the record's order
        int holes;
        std::size_t gdalParts;
    } cases[] = {
        {"a hole's first vertex 0.4 mm beyond its outer ring's side", {slanting, holeOnTheSide}, {0.5440}, 1, 1},
        {"a part's first vertex 0.2 mm inside its neighbour", {slanting, partRoundedIn}, {0.5667, 0.6333}, 0, 2},
        {"two parts sharing a side", {slanting, partOnTheSide}, {0.5667, 0.6333}, 0, 1},
    };
    const OgrFiles::Vertex offsets[] = {{0, 0}, {4312000, 5412000}};
    int folderNumber = 0;
    for (const auto& c : cases) {
        for (const auto& [east, north] : offsets) {
            std::vector<Ring> rings = c.rings;
            for (Ring& ring : rings)
                for (auto& [x, y] : ring) x += east, y += north;
            const QString measured = QString::number(++folderNumber);
            writeZemdil(path(measured), {{rings, {}, {}}});
            const std::vector<OgrPart> theirs = ogrParts(path(measured + "/zemdil.shp"), rings.size());
            ASSERT_EQ(theirs.size(), c.gdalParts) << c.name;
            double area = 0;
            for (const OgrPart& part : theirs) area += part.area / 10000;
            const double hectares = std::accumulate(c.partHectares.begin(), c.partHectares.end(), 0.0);
            ASSERT_NEAR(area, hectares, 0.00005) << c.name;
            const QString ha = QString::number(area, 'f', 6);
            for (const char* command : {"table", "owner", "folder", "converter", "coordinates"}) {
                SCOPED_TRACE(std::string(c.name) + ", " + command + (east > 0 ? ", SK-63" : ""));
                const QString here = QString::number(++folderNumber);
                writeZemdil(path(here), {{rings, ha, {}}});
                prompts.clear();
                const std::shared_ptr<mProj> project = importBy(command, here + QStringLiteral("/zemdil.shp"));
                ASSERT_TRUE(project);
                ASSERT_EQ(std::size_t(project->colPolygons.Count()), c.partHectares.size());
                // IN4 holds no holes: the converter's parcel record gives the area less them.
                const bool inFile = command == std::string("converter");
                for (std::size_t n = 0; n < c.partHectares.size(); ++n) {
                    const mPolygon& parcel = *project->colPolygons.Item(int(n) + 1);
                    EXPECT_NEAR(inFile ? parcel.AS_PlosadUch : netHectares(*project, parcel), c.partHectares[n], 0.00005)
                        << n;
                }
                if (command != std::string("converter")) {
                    EXPECT_EQ(project->colPolygons.Item(1)->ColVn.Count(), c.holes);
                }
                EXPECT_FALSE(messages().join(u'\n').contains(QStringLiteral("без контура")))
                    << messages().join(u'\n').toStdString();
            }
        }
    }
}

// Rings that cross one another, GDAL's reading of them not valid: two overlapping squares,
// a hole reaching out of its outer ring across its side or through two vertices on it, two
// overlapping holes, and two squares that cover each other. Beside a sound record with a hole, such a record is refused in
// every command, named with its reason in the one message, and nothing is made of it: its
// parcel keeps no contour but what the table gave it, the coordinates import makes nothing
// of it and the converter's file has no contour.
TEST_F(ShpOgrImportTest, RecordsWhoseRingsCrossAreRefusedAndTold)
{
    using ShpTestFiles::square;
    const Ring throughTwoVertices = {{40, 90}, {60, 90}, {60, 100}, {50, 110}, {40, 100}, {40, 90}};
    const struct {
        const char* name;
        std::vector<Ring> rings;
    } cases[] = {
        {"two overlapping squares", {square(0, 0, 100), square(50, 50, 100)}},
        {"a hole reaching out across its outer ring's side", {square(0, 0, 100), hole(80, 40, 40)}},
        {"a hole reaching out through two vertices on the side", {square(0, 0, 100), throughTwoVertices}},
        {"two overlapping holes", {square(0, 0, 100), hole(10, 10, 40), hole(30, 30, 40)}},
        {"two squares one over the other", {square(0, 0, 100), square(0, 0, 100)}},
    };
    const std::vector<Ring> sound = {square(200, 0, 100), hole(240, 40, 20)};
    const QString reason = QStringLiteral("контуры записи пересекают друг друга");
    int folderNumber = 0;
    for (const auto& c : cases) {
        const QString measured = QString::number(++folderNumber);
        writeZemdil(path(measured), {{sound, {}, {}}, {c.rings, {}, {}}});
        const auto validity = OgrFiles::read(path(measured + "/zemdil.shp"),
                                             {"-dialect", "SQLite", "-sql", "SELECT ST_IsValid(geometry) AS V FROM zemdil"});
        ASSERT_EQ(validity.features.size(), 2u);
        EXPECT_EQ(validity.features[0].fields["V"].value, "1") << c.name;
        EXPECT_EQ(validity.features[1].fields["V"].value, "0") << c.name;
        for (const char* command : {"table", "owner", "folder", "converter", "coordinates"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + command);
            const QString here = QString::number(++folderNumber);
            writeZemdil(path(here), {{sound, "0.96", "480"}, {c.rings, "0.5", "300"}});
            const QString shp = native(path(here + "/zemdil.shp"));
            prompts.clear();
            if (command == std::string("converter")) {
                ASSERT_EQ(convert(here + "/zemdil.shp"), QStringList({"0000001.in4", "0000002.in4"}));
                const auto refused = app().ioFiles->LoadingIn4().OpenIn4(path(here + "/0000002.in4"),
                                                                         ReaderOptions::in4()).project;
                ASSERT_TRUE(refused);
                EXPECT_TRUE(refused->colPolygons.Item(1)->ColMetric.isEmpty());
                EXPECT_TRUE(refused->ColMetric.isEmpty());
                EXPECT_EQ(messages(), QStringList({"Дыры полигонов (1) не записаны: формат IN4 не содержит внутренних "
                                                   "контуров.\nЗаписи записаны без контура: 2 — " + reason + "."}));
                continue;
            }
            const std::shared_ptr<mProj> project = importBy(command, here + "/zemdil.shp");
            ASSERT_TRUE(project);
            EXPECT_EQ(project->colPoints.Count(), 8) << "only the sound record's vertices";
            EXPECT_EQ(project->colPolygons.Item(1)->ColVn.Count(), 1);
            if (command == std::string("coordinates")) {
                EXPECT_EQ(project->colPolygons.Count(), 1);
                EXPECT_EQ(messages(), QStringList({"Дыры полигонов загружены как внутренние контуры: 1.\n"
                                                   "Записи не загружены: 2 — " + reason + "."}));
                continue;
            }
            ASSERT_EQ(project->colPolygons.Count(), 2);
            EXPECT_TRUE(project->colPolygons.Item(2)->ColMetric.isEmpty());
            EXPECT_EQ(project->colPolygons.Item(2)->ColVn.Count(), 0);
            const bool tableArea = command != std::string("owner");  // the owner columns give none
            EXPECT_DOUBLE_EQ(project->colPolygons.Item(2)->AS_PlosadUch, tableArea ? 0.5 : 0) << "the table's stays";
            const QString where = command == std::string("folder") ? QStringLiteral(" (%1)").arg(shp) : QString();
            EXPECT_EQ(messages(), QStringList({QStringLiteral("Дыры полигонов загружены как внутренние контуры%1: 1.\n"
                                                              "Записи загружены без контура%1: 2 — %2.")
                                                   .arg(where, reason)}));
        }
    }
}

// A table of five records beside three shapes, the second of them null, and a table without
// a shapefile: every record that gets no contour is named with why, in one message of each
// command. GDAL reads the null shape as a feature without geometry and leaves the records
// beyond the shapes out altogether.
TEST_F(ShpOgrImportTest, EveryRecordWithoutAContourIsNamedWithWhy)
{
    using ShpTestFiles::square;
    const std::vector<QStringList> records = {{"0001"}, {"0002"}, {"0003"}, {"0004"}, {"0005"}};
    QDir(folder.path()).mkpath("long");
    QDir(folder.path()).mkpath("lone");
    ShpTestFiles::writeShapes(path("long/ugod.shp"), {ShpTestFiles::polygon({square(0, 0, 10)}),
                                                      ShpTestFiles::nullShape(),
                                                      ShpTestFiles::polygon({square(20, 0, 10)})});
    ShpTestFiles::writeTable(path("long/ugod.dbf"), {{"SC"}, {"DIL"}}, records);
    ShpTestFiles::writeTable(path("lone/ugod.dbf"), {{"SC"}, {"DIL"}}, records);
    const std::vector<OgrFiles::Feature> theirs = OgrFiles::read(path("long/ugod.shp")).features;
    ASSERT_EQ(theirs.size(), 3u);
    EXPECT_TRUE(theirs[1].polygons.empty());

    const QString longShp = native(path("long/ugod.shp"));
    const QString loneShp = native(path("lone/ugod.shp"));
    const struct {
        const char* command;
        const char* file;
        QString told;
    } cases[] = {
        {"table", "long/ugod.shp", "Записи загружены без контура: 2 — пустая фигура; 4, 5 — нет фигуры в файле SHP."},
        {"folder", "long/ugod.shp",
         QStringLiteral("Записи загружены без контура (%1): 2 — пустая фигура; 4, 5 — нет фигуры в файле SHP.").arg(longShp)},
        {"converter", "long/ugod.shp",
         "Записи записаны без контура: 2 — пустая фигура; 4, 5 — нет фигуры в файле SHP."},
        {"coordinates", "long/ugod.shp", "Записи не загружены: 2 — пустая фигура."},
        {"table", "lone/ugod.shp", "Записи загружены без контура: 1–5 — нет файла SHP."},
        {"folder", "lone/ugod.shp",
         QStringLiteral("Записи загружены без контура (%1): 1–5 — нет файла SHP.").arg(loneShp)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.file);
        for (const QString& in4 : QDir(path("long")).entryList({"*.in4", "*.bak"})) QFile::remove(path("long/" + in4));
        prompts.clear();
        importBy(c.command, c.file);
        EXPECT_EQ(messages(), QStringList({c.told}));
    }
}

}  // namespace
