/*
 * Writes shapefiles with GDAL's ogr2ogr from GeoJSON through OgrFiles, patching some of them byte
 * by byte afterwards. It then runs the program's import commands on them through
 * ShpCommandsFixture and compares the loaded project with what ogrinfo reports for the same files:
 * parcels, owners, documents, inner contours and points. Cases that reuse a base name get their
 * own subfolder of the fixture's temporary folder. prompts.clear() is called before each command
 * whose messages() are then held to an exact list. The cases are lying dBASE headers, holes and
 * multipart records, code pages from .cpg files, Z, M and multipoint geometry, a missing index,
 * blank text fields, and records left without a contour.
 */
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>

#include "OgrFiles.h"
#include "ShpCommandsFixture.h"
#include "ShpTestFiles.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"
#include "support/ExternalReader.h"

// Shapefiles as GDAL writes them (ogr2ogr), some of them altered byte by byte afterwards,
// imported by the commands and held against what GDAL's ogrinfo reads from the same files.

namespace {

using OgrFiles::Ring;

using ShpOgrImportTest = ShpCommandsFixture;

// Six records; the header's record count and the file's length altered afterwards.
QString sixParcels()
{
    QStringList features;
    // Six 10 m squares at x = 100, 200, ... 600, so no two touch. SC runs "0001" to "0006", and NM
    // carries a Cyrillic owner name per record.
    for (int n = 1; n <= 6; ++n)
        features << OgrFiles::feature({{"SC", QStringLiteral("000%1").arg(n)}, {"NM", QStringLiteral("Власник %1").arg(n)}},
                                      OgrFiles::polygon({OgrFiles::square(100.0 * n, 0, 10)}));
    return OgrFiles::featureCollection(features);
}

// Describes one altered copy of the six-record table: the count written into its header, how much
// of the file to keep, and how many records GDAL and the import are both expected to read.
struct LyingTable {
    const char* folder;
    qint32 statedCount;  // written into the header
    // A fraction cuts the file inside a record. With 3.5, the fourth record is left half written.
    double recordsKept;  // of the file's six, the rest cut off
    int realRecords;
};

void makeLyingTable(const QString& shp, const LyingTable& lie)
{
    // chopped(4) removes ".shp", so the table beside the given shapefile is opened.
    QFile table(shp.chopped(4) + QStringLiteral(".dbf"));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    QByteArray bytes = table.readAll();
    // In the dBASE header, bytes 4–7 are the record count and bytes 8–9 and 10–11 are the header
    // and record lengths, all little-endian.
    const qint16 headerLength = qFromLittleEndian<qint16>(bytes.constData() + 8);
    const qint16 recordLength = qFromLittleEndian<qint16>(bytes.constData() + 10);
    qToLittleEndian<qint32>(lie.statedCount, bytes.data() + 4);
    // Keeps the header plus recordsKept records. For 3.5 that is headerLength + 3.5 ×
    // recordLength. std::min keeps the truncation from asking for more than the file holds.
    bytes.truncate(std::min<qsizetype>(bytes.size(), headerLength + qsizetype(lie.recordsKept * recordLength)));
    // readAll left the position at the end. The file is emptied and rewound before the patched
    // bytes are written back in place.
    table.resize(0);
    table.seek(0);
    table.write(bytes);
}

// The header says more, -1 (read as two thousand million), fewer, or the file was cut in
// the middle of a record: the import and the converter take the records that are there,
// as GDAL does, and say so once.
TEST_F(ShpOgrImportTest, TableHeadersThatLieGiveTheRealRecordsAndOneMessage)
{
    // "more" and "negative" claim more than the six present, and six are read. "fewer" claims 3,
    // and GDAL reads only 3 although six are there. "cut" keeps three whole records of a stated
    // six.
    const LyingTable cases[] = {
        {"more", 65535, 6, 6},
        {"negative", -1, 6, 6},
        {"fewer", 3, 6, 3},
        {"cut", 6, 3.5, 3},
    };
    // CP1251 so that the Cyrillic owner names are stored in the table's default code page.
    OgrFiles::fromGeoJson(sixParcels(), path("t.shp"), {"-lco", "ENCODING=CP1251"});
    for (const LyingTable& lie : cases) {
        SCOPED_TRACE(lie.folder);
        QDir(folder.path()).mkdir(lie.folder);
        const QString shp = QStringLiteral("%1/t.shp").arg(lie.folder);
        // Every sidecar file is copied, so each case folder holds a complete shapefile that only
        // its table differs in.
        for (const char* extension : {".shp", ".shx", ".dbf", ".cpg", ".prj"})
            ASSERT_TRUE(QFile::copy(path(QStringLiteral("t") + extension), path(shp).chopped(4) + extension));
        makeLyingTable(path(shp), lie);
        const std::vector<OgrFiles::Feature> theirs = OgrFiles::read(path(shp)).features;
        ASSERT_EQ(int(theirs.size()), lie.realRecords);

        // The third number uses int(recordsKept): for "cut" the file is said to hold 3 records,
        // and for "fewer" it holds 6 while 3 are read.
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
            // Each loaded parcel and owner is matched field by field, and by vertices, to GDAL's
            // feature of the same position.
            EXPECT_EQ(project->colPolygons.Item(n)->SC_NomUch, fields["SC"].value);
            EXPECT_EQ(project->colOwners.Item(n)->NM_PibVlasn, fields["NM"].value);
            EXPECT_EQ(vertices(*project, project->colPolygons.Item(n)->ColMetric),
                      theirs[std::size_t(n - 1)].vertices());
        }
        // One message only, though the import may add more lines after it; hence startsWith.
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages().front().startsWith(told)) << messages().front().toStdString();

        prompts.clear();
        // The converter yields one entry per record it read, and its message is exactly the
        // import's.
        EXPECT_EQ(convert(shp).size(), lie.realRecords);
        EXPECT_EQ(messages(), QStringList({told}));
    }
}

// A 200 m square with a 50 m hole (1,000 m of boundary in all), and a multipolygon of two
// squares: ogrinfo's rings are the contours and inner contours made, its area theirs.
TEST_F(ShpOgrImportTest, HolesAndFurtherPartsAreTheRingsGdalReads)
{
    // A 50 m hole inside a 200 m square: 4 × 200 + 4 × 50 = 1,000 m of boundary, and 40,000 −
    // 2,500 = 37,500 m² of area.
    const Ring hole = {{60, 60}, {110, 60}, {110, 110}, {60, 110}, {60, 60}};
    const QString multipolygon = QStringLiteral(R"({"type":"MultiPolygon","coordinates":[[%1],[%2]]})")
                                     .arg(QStringLiteral("[[300,0],[300,10],[310,10],[310,0],[300,0]]"),
                                          QStringLiteral("[[400,0],[400,20],[420,20],[420,0],[400,0]]"));
    // Record 1 is the holed square. Record 2 is a multipolygon of a 10 m and a 20 m square.
    OgrFiles::fromGeoJson(OgrFiles::featureCollection({OgrFiles::feature({{"SC", "0001"}},
                                                                         OgrFiles::polygon({OgrFiles::square(0, 0, 200), hole})),
                                                       OgrFiles::feature({{"SC", "0002"}}, multipolygon)}),
                          path("t.shp"));
    const std::vector<OgrFiles::Feature> theirs = OgrFiles::read(path("t.shp")).features;
    ASSERT_EQ(theirs.size(), 2u);
    ASSERT_EQ(theirs[0].polygons.size(), 1u);
    ASSERT_EQ(theirs[0].polygons[0].size(), 2u);
    ASSERT_EQ(theirs[1].polygons.size(), 2u);
    // OGR_GEOM_AREA gives each record's area with holes taken out, in square metres.
    const auto areas = OgrFiles::read(path("t.shp"), {"-sql", "SELECT OGR_GEOM_AREA AS AREA FROM t"}).features;
    ASSERT_EQ(areas.size(), 2u);

    const auto project = importTable("t.shp");
    // Three parcels: the holed one, plus record 2 split into its two parts.
    ASSERT_EQ(project->colPolygons.Count(), 3);
    const mPolygon& holed = *project->colPolygons.Item(1);
    EXPECT_EQ(vertices(*project, holed.ColMetric), theirs[0].polygons[0][0]);
    ASSERT_EQ(holed.ColVn.Count(), 1);
    const mVnutrKontur& inner = *holed.ColVn.Item(1);
    EXPECT_EQ(vertices(*project, inner.ColMetric), theirs[0].polygons[0][1]);
    const auto outer = ContourMeasure::measureClosed(*project, holed.ColMetric);
    // vnSquareFull is in hectares, so × 10,000 turns it into m². Outer 40,000 less the hole's
    // 2,500 must equal GDAL's 37,500.
    EXPECT_DOUBLE_EQ(outer.area - inner.vnSquareFull * 10000, areas[0].fields["AREA"].value.toDouble());
    EXPECT_DOUBLE_EQ(outer.perimeter + inner.vnPerimetr, 1000.0);

    const mPolygon& second = *project->colPolygons.Item(2);
    const mPolygon& further = *project->colPolygons.Item(3);
    EXPECT_EQ(vertices(*project, second.ColMetric), theirs[1].polygons[0][0]);
    EXPECT_EQ(vertices(*project, further.ColMetric), theirs[1].polygons[1][0]);
    // The further part is named by record and part, "2-2". It shares its record's document, which
    // links both polygons.
    EXPECT_EQ(further.FileName, "2-2");
    EXPECT_EQ(further.LinkDoc, second.LinkDoc) << "the record's document lists both parts";
    EXPECT_TRUE(project->colDocuments.Item(2)->LinkPolygon.Exists(further.Pol_ID));
    // 100 m² for the first part plus 400 m² for the second equals GDAL's 500 m² for the record.
    EXPECT_DOUBLE_EQ(ContourMeasure::measureClosed(*project, second.ColMetric).area + further.AS_PlosadUch * 10000,
                     areas[1].fields["AREA"].value.toDouble());
    EXPECT_EQ(messages(), QStringList({"Дыры полигонов загружены как внутренние контуры: 1.\n"
                                       "Вторые и следующие части многоконтурных фигур загружены отдельными "
                                       "объектами: 1."}));

    prompts.clear();
    // The coordinate import splits the record the same way, and its first parcel's area, 37,500
    // m², already has the hole subtracted.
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
    // 120 × 80 = 9,600, 50 × 50 = 2,500 and 30 × 30 = 900 m² make 13,000 m², or 1.3 ha. Perimeters
    // 400 + 200 + 120 make 720 m.
    const QString rectangles = QStringLiteral(R"({"type":"MultiPolygon","coordinates":[[%1],[%2],[%3]]})")
                                   .arg(QStringLiteral("[[0,0],[0,80],[120,80],[120,0],[0,0]]"),
                                        QStringLiteral("[[200,0],[200,50],[250,50],[250,0],[200,0]]"),
                                        QStringLiteral("[[300,0],[300,30],[330,30],[330,0],[300,0]]"));
    // The attributes state the same 1.3 ha and 720 m, as AS, DAS, PS, AREA and PERIMETER, so the
    // table and the geometry agree.
    const QString features = OgrFiles::featureCollection({OgrFiles::feature(
        {{"SC", "0001"}, {"AS", "1.3"}, {"DAS", "1,3"}, {"PS", "720"}, {"DIL", "0001"}, {"I", "Коваль"},
         {"FIO", "x"}, {"AREA", "1.3"}, {"PERIMETER", "720"}},
        rectangles)});
    // Each command reads its own copy in its own folder, so no command sees another's output.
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
        // Only the converter makes the record a quarter, whose area is the whole record's.
        if (command == std::string("converter")) {
            EXPECT_DOUBLE_EQ(project->AB_SQkv, recordArea) << "the quarter is the record";
        }
        ASSERT_EQ(project->colPolygons.Count(), 3);
        const auto parcel = [&](int n) { return project->colPolygons.Item(n); };
        // The further parts are measured, 0.25 and 0.09 ha. The first gets the rest, 1.3 − 0.25 −
        // 0.09 = 0.96 ha, which is also its own measured area.
        EXPECT_NEAR(parcel(1)->AS_PlosadUch, 0.96, 1e-12);
        EXPECT_NEAR(parcel(2)->AS_PlosadUch, 0.25, 1e-12);
        EXPECT_NEAR(parcel(3)->AS_PlosadUch, 0.09, 1e-12);
        EXPECT_NEAR(parcel(1)->AS_PlosadUch + parcel(2)->AS_PlosadUch + parcel(3)->AS_PlosadUch, recordArea, 1e-12);
        EXPECT_NEAR(parcel(1)->PS_PerimetrUch + parcel(2)->PS_PerimetrUch + parcel(3)->PS_PerimetrUch, 720, 1e-9);
        // Likewise the first part's perimeter is 720 − 200 − 120 = 400 m, equal to 2 × (120 + 80).
        EXPECT_NEAR(parcel(1)->PS_PerimetrUch, 400, 1e-9);
    }
}

// A table whose ".cpg" says UTF-8 reads as UTF-8; the default stays Windows-1251.
TEST_F(ShpOgrImportTest, TableReadsInTheCodePageItsCpgNames)
{
    const QString features = OgrFiles::featureCollection(
        {OgrFiles::feature({{"SC", "0001"}, {"NM", "Ґудзь Їжак Євгенович"}}, OgrFiles::polygon({OgrFiles::square(0, 0, 10)}))});
    // GDAL writes a .cpg naming each encoding. The import has to honour it and say nothing.
    for (const char* encoding : {"UTF-8", "CP1251"}) {
        SCOPED_TRACE(encoding);
        QDir(folder.path()).mkdir(encoding);
        const QString shp = QStringLiteral("%1/t.shp").arg(encoding);
        OgrFiles::fromGeoJson(features, path(shp), {"-lco", QStringLiteral("ENCODING=%1").arg(encoding)});
        const std::vector<OgrFiles::Feature> theirs = OgrFiles::read(path(shp)).features;
        ASSERT_EQ(theirs.size(), 1u);
        // GDAL's own reading of the owner is checked first, so a mismatch below lies with the
        // import.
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
    // The expected code page label is given per case. The ASCII owner "Petrenko" reads the same in
    // either encoding, so nothing is expected to be said about it.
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
        // The .cpg GDAL wrote is truncated to zero bytes, leaving the code page to be judged from
        // the texts.
        QFile cpg(path(name + QStringLiteral("/t.cpg")));
        ASSERT_TRUE(cpg.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cpg.close();
        prompts.clear();
        const auto project = importTable(shp);
        EXPECT_EQ(project->colOwners.Item(1)->NM_PibVlasn, QString::fromUtf8(c.owner));
        // A null told means messages() must be empty.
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
    // The Z values 150.5 to 153 are dropped, leaving a 10 m square.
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
        // Confirms GDAL wrote the intended geometry type before the import is judged on it.
        ASSERT_EQ(view.layer["Geometry"], c.ogrGeometry);
        const std::vector<OgrFiles::Feature>& theirs = view.features;
        ASSERT_EQ(theirs.size(), 1u);
        prompts.clear();
        const auto project = importCoordinates(shp);
        if (c.name == std::string("multipoint")) {
            Ring pool;
            // The pool is compared in order, so the three points must arrive in the multipoint's
            // order.
            for (const auto& point : project->colPoints) pool.emplace_back(point->X_Full(), point->Y_Full());
            EXPECT_EQ(pool, theirs[0].vertices());
            EXPECT_EQ(messages(), QStringList({"Точки загружены в список точек проекта: 3."}));
        } else {
            ASSERT_EQ(project->colPolygons.Count(), 1);
            EXPECT_EQ(vertices(*project, project->colPolygons.Item(1)->ColMetric), theirs[0].vertices());
            // 10 × 10 = 100 m², or 0.01 ha, for both the Z and the M polygon.
            EXPECT_DOUBLE_EQ(project->colPolygons.Item(1)->AS_PlosadUch, 0.01);
            EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        }
    }
}

// GDAL refuses such a file too, naming the index it looked for.
TEST_F(ShpOgrImportTest, MainFileWithoutItsIndexNamesTheIndex)
{
    OgrFiles::fromGeoJson(sixParcels(), path("t.shp"));
    // Only the index is removed; the .shp and .dbf stay.
    ASSERT_TRUE(QFile::remove(path("t.shx")));
    const ExternalReader::Run ogrinfo = ExternalReader::ogrinfo({"-al", "-so", path("t.shp")});
    EXPECT_FALSE(ogrinfo.ok());
    EXPECT_TRUE(ogrinfo.errors.contains("t.shx")) << ogrinfo.errors.toStdString();

    const QString told = QStringLiteral("Не найден индексный файл %1: без него фигуры файла %2 не прочитать.")
                             .arg(native(path("t.shx")), native(path("t.shp")));
    // The coordinate import has nothing to load without the index, and says so once.
    const auto coordinates = importCoordinates("t.shp");
    EXPECT_EQ(coordinates->colPolygons.Count(), 0);
    EXPECT_EQ(messages(), QStringList({told}));

    prompts.clear();
    // The table import still loads all six records from the .dbf. The missing contours are
    // reported as the range 1–6 on a second line.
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
    // GDAL's layer summary shows the text fields widened to 80 characters, so the blank fields are
    // stored as runs of blanks.
    ASSERT_EQ(view.layer["NAME"], "String (80.0)");
    const std::vector<OgrFiles::Feature>& theirs = view.features;
    ASSERT_EQ(theirs.size(), 1u);
    // A non-empty executor in the settings shows that a blank EXECUTOR field stays empty rather
    // than taking this value.
    app().settings.Ispoln = QStringLiteral("Виконавець з налаштувань");
    prompts.answerFile(path("gis.dbf"));
    // The hidden command is called directly, with its file answered in advance.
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
        // ogrinfo prints "(null)" for a field of blanks.
        EXPECT_EQ(theirs[0].fields[name].value, "(null)") << name.toStdString();
    }
    // The one non-blank field still arrives, as GDAL reads it.
    EXPECT_EQ(project->colOwners.Item(1)->NM_PibVlasn, theirs[0].fields["FAMILY"].value);
}

// A table of five records beside three shapes, the second of them null, and a table without
// a shapefile: every record that gets no contour is named with why, in one message of each
// command. GDAL reads the null shape as a feature without geometry and leaves the records
// beyond the shapes out altogether.
TEST_F(ShpOgrImportTest, EveryRecordWithoutAContourIsNamedWithWhy)
{
    using ShpTestFiles::square;
    // Five records against three shapes, so records 4 and 5 have no shape at all.
    const std::vector<QStringList> records = {{"0001"}, {"0002"}, {"0003"}, {"0004"}, {"0005"}};
    QDir(folder.path()).mkpath("long");
    QDir(folder.path()).mkpath("lone");
    // The second shape is a null shape, which GDAL reads as a feature without geometry.
    ShpTestFiles::writeShapes(path("long/ugod.shp"), {ShpTestFiles::polygon({square(0, 0, 10)}),
                                                      ShpTestFiles::nullShape(),
                                                      ShpTestFiles::polygon({square(20, 0, 10)})});
    ShpTestFiles::writeTable(path("long/ugod.dbf"), {{"SC"}, {"DIL"}}, records);
    // The "lone" folder holds the table alone, with no .shp beside it.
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
        // Output written by an earlier command into "long" is removed, so that each run starts
        // from the same files.
        for (const QString& in4 : QDir(path("long")).entryList({"*.in4", "*.bak"})) QFile::remove(path("long/" + in4));
        prompts.clear();
        importBy(c.command, c.file);
        EXPECT_EQ(messages(), QStringList({c.told}));
    }
}

}  // namespace
