/*
 * Tests of the shapefile loader LoadingShp: each test writes shape records into a temporary folder
 * with the ShpTestFiles helpers, reads them with ReadShpGeometry into the reader's shape table,
 * and then usually calls ShapesToProj to turn that table into the fixture's project. Reading
 * always comes before converting, and the checks look at the parcels (colPolygons), adjacent
 * parcels (colSmejnik) and point pool (colPoints) made, at the counts and notices of the returned
 * ShapesMade, and at the failure text a refused or unreadable file leaves. Type codes are the
 * shapefile format's: 0 null, 1 point, 3 polyline, 5 polygon, 31 multipatch.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "ShpTestFiles.h"
#include "formats/other/LoadingShp.h"
#include "support/ModelFixture.h"

using namespace ShpTestFiles;

namespace {

// One temporary folder, reader and failure text serve a whole test, so a test may read several
// times and every read writes to the same path, shapes.shp.
class ShapeTableTest : public ModelFixture {
protected:
    // Writes the shapes, with the projection as their ".prj" unless it is empty, and reads
    // them into the shape table.
    void read(const std::vector<Shape>& shapes, const QByteArray& projection = LocalMetres)
    {
        const QString path = folder.filePath(QStringLiteral("shapes.shp"));
        writeShapes(path, shapes, projection);
        // ASSERT_TRUE in a void helper ends only this helper on failure, not the calling test;
        // true means the call ran, not that shapes were read, as the missing-file and
        // missing-index tests show.
        ASSERT_TRUE(reader.ReadShpGeometry(path, &failure));
    }
    std::vector<int> types() const
    {
        std::vector<int> result;
        // The type of every record in file order, null records included, so positions match record
        // numbers.
        for (const auto& shape : reader.shapes()) result.push_back(shape.type);
        return result;
    }
    QStringList parcelNames() const
    {
        QStringList names;
        // Names in collection order; the tests below show each is the record's 1-based number,
        // with -2, -3 appended for further outer rings.
        for (const auto& parcel : project->colPolygons) names << parcel->FileName;
        return names;
    }
    // The coordinates of a contour's points, "x y" each.
    QStringList coordinates(const QStringList& keys) const
    {
        QStringList result;
        for (const QString& key : keys) {
            const auto point = project->colPoints.Item_ID(key);
            // A key with no pool point shows as "?", so a dangling key fails the comparison
            // instead of dereferencing null.
            result << (point ? QStringLiteral("%1 %2").arg(point->X_Full()).arg(point->Y_Full()) : QStringLiteral("?"));
        }
        return result;
    }

    QTemporaryDir folder;
    LoadingShp reader;
    // Set by ReadShpGeometry when it refuses or cannot read a file; tests clear it or check it is
    // empty.
    QString failure;
};

TEST_F(ShapeTableTest, ClosedSquareBecomesParcelWithFiveKeysAndFourPoints)
{
    // square(0, 0, 100) comes back as (0,0), (0,100), (100,100), (100,0), closed by repeating
    // (0,0), as the X and Y checks spell out.
    read({polygon({square(0, 0, 100)})});
    ASSERT_EQ(reader.shapes().size(), 1u);
    EXPECT_EQ(reader.shapes()[0].X, std::vector<double>({0, 0, 100, 100, 0}));
    EXPECT_EQ(reader.shapes()[0].Y, std::vector<double>({0, 100, 100, 0, 0}));

    reader.ShapesToProj(*project, true);
    ASSERT_EQ(project->colPolygons.Count(), 1);
    const mPolygon& parcel = *project->colPolygons.Item(1);
    // Five keys for four points: the contour repeats its first key at the end, and that repeat
    // adds no point to the pool.
    ASSERT_EQ(parcel.ColMetric.size(), 5);
    EXPECT_EQ(parcel.ColMetric.first(), parcel.ColMetric.last());
    EXPECT_EQ(project->colPoints.Count(), 4);
    // The name is the record's number, 1 for the first record.
    EXPECT_EQ(parcel.FileName, "1");
    EXPECT_TRUE(parcel.mVisible);
    EXPECT_TRUE(parcel.mFilling);
    // 10,000 m² comes out as 1.0, and four 100 m sides give 400 m of perimeter.
    EXPECT_DOUBLE_EQ(parcel.AS_PlosadUch, 1.0);
    EXPECT_DOUBLE_EQ(parcel.PS_PerimetrUch, 400.0);
    EXPECT_TRUE(failure.isEmpty());
}

// A 200 m square with a 50 m hole: 800 m of outer boundary and 200 m of hole, 1,000 m in
// all, 3.75 ha; the hole's direction does not matter.
TEST_F(ShapeTableTest, HoleBecomesAnInnerContourOfItsParcel)
{
    // The same 50 m hole written in both directions; the loop expects the same parcel from each.
    const Ring counterClockwise = {{60, 60}, {110, 60}, {110, 110}, {60, 110}, {60, 60}};
    const Ring clockwise(counterClockwise.rbegin(), counterClockwise.rend());
    for (const Ring& hole : {counterClockwise, clockwise}) {
        // Clears the parcel of the previous pass so Item(1) is this pass's; the point pool is
        // kept.
        project->colPolygons.Clear();
        read({polygon({square(0, 0, 200), hole})});
        const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
        ASSERT_EQ(project->colPolygons.Count(), 1);
        const mPolygon& parcel = *project->colPolygons.Item(1);
        EXPECT_EQ(coordinates(parcel.ColMetric), QStringList({"0 0", "0 200", "200 200", "200 0", "0 0"}));
        ASSERT_EQ(parcel.ColVn.Count(), 1);
        const mVnutrKontur& inner = *parcel.ColVn.Item(1);
        EXPECT_EQ(coordinates(inner.ColMetric).size(), 5);
        // The inner contour's ID is "c" followed by its UNIDPol.
        EXPECT_EQ(inner.Vn_ID, QStringLiteral("c%1").arg(inner.UNIDPol));
        EXPECT_DOUBLE_EQ(parcel.PS_PerimetrUch, 800.0);
        EXPECT_DOUBLE_EQ(inner.vnPerimetr, 200.0);
        EXPECT_DOUBLE_EQ(parcel.PS_PerimetrUch + inner.vnPerimetr, 1000.0);
        // 2,500 m² of hole gives 0.25, and 4.0 for the 200 m square less 0.25 gives the 3.75
        // checked next.
        EXPECT_DOUBLE_EQ(inner.vnSquareFull, 0.25);
        EXPECT_DOUBLE_EQ(parcel.AS_PlosadUch, 3.75) << "the parcel's area is less its hole";
        EXPECT_EQ(made.innerContours, 1);
        EXPECT_EQ(made.notices(), QStringList({"Дыры полигонов загружены как внутренние контуры: 1."}));
    }
}

// Two outer rings, the second with a hole, and an island inside that hole.
TEST_F(ShapeTableTest, FurtherOuterRingsBecomeParcelsOfTheirOwn)
{
    // An 80 m hole inside the second 100 m square; the last 20 m square lies inside that hole and
    // is an island.
    const Ring hole = {{210, 10}, {290, 10}, {290, 90}, {210, 90}, {210, 10}};
    read({polygon({square(0, 0, 100), square(200, 0, 100), hole, square(240, 40, 20)})});
    const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
    // Further outer rings take the record's name with -2, -3 in ring order.
    EXPECT_EQ(parcelNames(), QStringList({"1", "1-2", "1-3"}));
    const auto parcel = [&](int n) { return project->colPolygons.Item(n); };
    EXPECT_EQ(coordinates(parcel(1)->ColMetric).first(), "0 0");
    EXPECT_EQ(coordinates(parcel(2)->ColMetric).first(), "200 0");
    EXPECT_EQ(coordinates(parcel(3)->ColMetric).first(), "240 40");
    EXPECT_EQ(parcel(1)->ColVn.Count(), 0);
    ASSERT_EQ(parcel(2)->ColVn.Count(), 1);
    EXPECT_EQ(coordinates(parcel(2)->ColVn.Item(1)->ColMetric).first(), "210 10");
    // 1.0 for the second square less 0.64 for its 80 m hole gives 0.36; the 20 m island gives
    // 0.04.
    EXPECT_DOUBLE_EQ(parcel(2)->AS_PlosadUch, 0.36);
    EXPECT_DOUBLE_EQ(parcel(3)->AS_PlosadUch, 0.04);
    // Counts the rings made into parcels beyond the first, here 1-2 and 1-3.
    EXPECT_EQ(made.furtherParts, 2);
    EXPECT_EQ(made.innerContours, 1);
}

// Where a record's rings run both ways, their nesting tells them apart, not their direction:
// a clockwise ring inside another is its hole, the counterclockwise ring inside that an
// island, and a counterclockwise ring that lies in no other ring a part of its own.
TEST_F(ShapeTableTest, RingsAreOuterRingsAndHolesByTheirNestingWhicheverWayTheyRun)
{
    const Ring outside = square(300, 0, 10);
    const Ring island = square(20, 20, 10);
    // Rings in order: the outer square, a 50 m square inside it that becomes its hole, the
    // reversed 10 m island inside that hole, and the reversed 10 m square at x = 300 inside no
    // other ring.
    read({polygon({square(0, 0, 100),
                   square(10, 10, 50),
                   {island.rbegin(), island.rend()},
                   {outside.rbegin(), outside.rend()}})});
    reader.ShapesToProj(*project, false);
    EXPECT_EQ(parcelNames(), QStringList({"1", "1-2", "1-3"}));
    const auto parcel = [&](int n) { return project->colPolygons.Item(n); };
    ASSERT_EQ(parcel(1)->ColVn.Count(), 1);
    EXPECT_EQ(coordinates(parcel(1)->ColVn.Item(1)->ColMetric).first(), "10 10");
    EXPECT_EQ(coordinates(parcel(2)->ColMetric).first(), "20 20");
    EXPECT_EQ(parcel(2)->ColVn.Count(), 0);
    EXPECT_EQ(coordinates(parcel(3)->ColMetric).first(), "300 0");
    // 1.0 less 0.25 for the hole gives 0.75; each 10 m square gives 0.01.
    EXPECT_DOUBLE_EQ(parcel(1)->AS_PlosadUch, 0.75);
    EXPECT_DOUBLE_EQ(parcel(2)->AS_PlosadUch, 0.01);
    EXPECT_DOUBLE_EQ(parcel(3)->AS_PlosadUch, 0.01);
}

TEST_F(ShapeTableTest, PolygonsBecomeParcelsFirstThenPolylinesAdjacentParcels)
{
    const Ring line1 = {{0, 0}, {5, 5}};
    const Ring line3 = {{200, 0}, {205, 5}};
    const Ring line5 = {{400, 0}, {405, 5}, {410, 0}};
    read({polyline(line1), polygon({square(100, 0, 10)}), polyline(line3), polygon({square(300, 0, 10)}),
          polyline(line5)});
    // Polylines (3) and polygons (5) alternate in record order.
    EXPECT_EQ(types(), std::vector<int>({3, 5, 3, 5, 3}));

    reader.ShapesToProj(*project, false);
    // Only records 2 and 4 are polygons, so the parcels keep those numbers; the three polylines
    // become the three adjacent parcels.
    EXPECT_EQ(parcelNames(), QStringList({"2", "4"}));
    ASSERT_EQ(project->colSmejnik.Count(), 3);
    EXPECT_EQ(coordinates(project->colSmejnik.Item(1)->ColMetric), QStringList({"0 0", "5 5"}));
    // A three-vertex line keeps all its vertices, and an open line gets no closing repeat of its
    // first key.
    EXPECT_EQ(coordinates(project->colSmejnik.Item(3)->ColMetric), QStringList({"400 0", "405 5", "410 0"}));
}

TEST_F(ShapeTableTest, PointsJoinThePointPool)
{
    // Three point records, the third repeating the first.
    read({point(1, 2), point(3, 4), point(1, 2)});
    EXPECT_EQ(types(), std::vector<int>({1, 1, 1}));
    EXPECT_EQ(reader.shapes()[1].X, std::vector<double>({3}));
    EXPECT_EQ(reader.shapes()[1].Y, std::vector<double>({4}));
    const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
    EXPECT_EQ(project->colPolygons.Count(), 0);
    EXPECT_EQ(project->colSmejnik.Count(), 0);
    // Two pool points for three records: the repeated (1, 2) reuses its key, while the notice
    // counts all three records.
    EXPECT_EQ(project->colPoints.Count(), 2);
    EXPECT_EQ(made.notices(), QStringList({"Точки загружены в список точек проекта: 3."}));
}

TEST_F(ShapeTableTest, EachLineOfAPolylineIsAnAdjacentParcel)
{
    // One polyline record (type 3) of two parts, written directly as a Shape rather than through
    // polyline().
    read({{3, {{{0, 0}, {5, 5}}, {{10, 0}, {15, 5}, {20, 0}}}}});
    const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
    ASSERT_EQ(project->colSmejnik.Count(), 2);
    EXPECT_EQ(coordinates(project->colSmejnik.Item(1)->ColMetric), QStringList({"0 0", "5 5"}));
    EXPECT_EQ(coordinates(project->colSmejnik.Item(2)->ColMetric), QStringList({"10 0", "15 5", "20 0"}));
    // The second line is the one part beyond the first.
    EXPECT_EQ(made.furtherParts, 1);
}

TEST_F(ShapeTableTest, MultipatchKeepsOnlyItsTypeAndIsTold)
{
    // A type 31 record: the reader keeps its type but no coordinates, and ShapesToProj only names
    // it in a notice.
    read({{31, {{{1, 2}, {3, 4}, {5, 2}, {1, 2}}}}});
    EXPECT_EQ(types(), std::vector<int>({31}));
    EXPECT_TRUE(reader.shapes()[0].X.empty());
    const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
    EXPECT_EQ(project->colPoints.Count(), 0);
    EXPECT_EQ(made.notices(), QStringList({"Записи не загружены: 1 — мультипатч или фигура другого типа."}));
}

// The null record is named: it made nothing.
TEST_F(ShapeTableTest, NullRecordKeepsItsRowSoLaterRowsKeepTheirNumbers)
{
    read({polygon({square(0, 0, 10)}), nullShape(), polygon({square(20, 0, 10)})});
    EXPECT_EQ(types(), std::vector<int>({5, 0, 5}));
    EXPECT_TRUE(reader.shapes()[1].X.empty());
    const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
    // The null record 2 makes nothing, yet the third record's parcel is still named 3.
    EXPECT_EQ(parcelNames(), QStringList({"1", "3"}));
    EXPECT_EQ(made.notices(), QStringList({"Записи не загружены: 2 — пустая фигура."}));
}

TEST_F(ShapeTableTest, VerticesOnPoolPointsReuseTheirKeys)
{
    // A pool point keyed A1 at (100, 100), the square's third vertex.
    const auto existing = project->colPoints.Add(100, 100, 0, 0, 0, 0, QStringLiteral("A1"));
    read({polygon({square(0, 0, 100)})});
    reader.ShapesToProj(*project, false);
    const QStringList keys = project->colPolygons.Item(1)->ColMetric;
    // keys[2] is the vertex (100, 100), which lands on A1 and takes its key.
    EXPECT_EQ(keys[2], "A1");
    // A1 plus three new corners; the closing key repeats the first and adds nothing.
    EXPECT_EQ(project->colPoints.Count(), 4);
}

TEST_F(ShapeTableTest, OnlyANameEndingInLowerCaseShpIsRead)
{
    read({polygon({square(0, 0, 10)})});
    const QString upper = folder.filePath(QStringLiteral("UPPER.SHP"));
    QFile::copy(folder.filePath("shapes.shp"), upper);
    // The same bytes under UPPER.SHP are not read: the call returns false and the table left by
    // the earlier read is emptied.
    EXPECT_FALSE(reader.ReadShpGeometry(upper));
    EXPECT_TRUE(reader.shapes().empty());
}

TEST_F(ShapeTableTest, MissingFileReadsNothingAndCreatesNothing)
{
    read({polygon({square(0, 0, 10)})});
    const QString path = folder.filePath(QStringLiteral("нет.shp"));
    // A missing file still returns true with no failure text, empties the table from the earlier
    // read, and leaves no file behind at the path.
    EXPECT_TRUE(reader.ReadShpGeometry(path, &failure));
    EXPECT_TRUE(reader.shapes().empty());
    EXPECT_TRUE(failure.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ShapeTableTest, MainFileWithoutItsIndexNamesTheMissingIndex)
{
    read({polygon({square(0, 0, 10)})});
    QFile::remove(folder.filePath("shapes.shx"));
    // Without shapes.shx the call returns true, empties the table and names the missing index by
    // its native path in the failure.
    EXPECT_TRUE(reader.ReadShpGeometry(folder.filePath("shapes.shp"), &failure));
    EXPECT_TRUE(reader.shapes().empty());
    EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(folder.filePath("shapes.shx")))) << failure.toStdString();
}

// Polygons whose rings make no sound contour come in as nothing, and the import says which
// records they were; a ring that only touches itself at a vertex is sound.
TEST_F(ShapeTableTest, PolygonsWithoutPointsAreaOrWithCrossingSidesAreRefusedByRecord)
{
    // Each ring tests one reason: twoPoints and onOneLine have no area, bowTie crosses itself,
    // touching meets itself only at (5, 5), and spike runs out to (-5, 0) and back along one line.
    const Ring twoPoints = {{0, 0}, {10, 0}, {0, 0}};
    const Ring onOneLine = {{0, 0}, {5, 0}, {10, 0}, {0, 0}};
    const Ring bowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}};
    const Ring touching = {{0, 0}, {0, 10}, {5, 5}, {10, 10}, {10, 0}, {5, 5}, {0, 0}};
    const Ring spike = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {-5, 0}, {0, 0}};
    // Records 1 to 9; record 6 pairs a sound square with a ring of no area and record 9 a sound
    // square with a bow tie, so one bad ring refuses its whole record.
    read({polygon({}), polygon({square(0, 0, 10)}), polygon({twoPoints}), polygon({onOneLine}), polygon({bowTie}),
          polygon({square(20, 0, 10), {{22, 2}, {24, 2}, {22, 2}}}), polygon({touching}), polygon({spike}),
          polygon({square(40, 0, 10), bowTie})});
    const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
    // Only records 2 and 7 are sound.
    EXPECT_EQ(parcelNames(), QStringList({"2", "7"}));
    // Parcel 7, the touching ring: 100 m² less two 25 m² triangles meeting at (5, 5) leaves 50 m²,
    // which is 0.005.
    EXPECT_DOUBLE_EQ(project->colPolygons.Item(2)->AS_PlosadUch, 0.005);
    // All reasons share one notice, each reason after the record numbers it covers.
    EXPECT_EQ(
        made.notices(),
        QStringList({"Записи не загружены: 1 — полигон без точек; 3, 4, 6 — полигон без площади (меньше трёх "
                     "разных точек или все точки на одной прямой с точностью до 0,01, с которой координаты "
                     "хранят файлы обмена): координаты похожи на градусы долготы и широты, а не на плоские "
                     "метры квартала (дайте файл в системе координат квартала); 5, 8, 9 — самопересечение контура."}));
}

// A long ring is checked whole: a ring of thousands of vertices is sound, and two of them
// swapped make it cross itself.
TEST_F(ShapeTableTest, LongRingsAreCheckedWhole)
{
    // 5,000 vertices on a 1,000 m circle, closed by repeating the first.
    Ring circle;
    for (int k = 0; k < 5000; ++k)
        circle.emplace_back(1000 * std::cos(2 * M_PI * k / 5000), 1000 * std::sin(2 * M_PI * k / 5000));
    circle.push_back(circle.front());
    Ring crossed = circle;
    // Swapping two neighbouring vertices makes the sides around them cross.
    std::swap(crossed[1200], crossed[1201]);
    read({polygon({circle}), polygon({crossed})});
    const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
    EXPECT_EQ(parcelNames(), QStringList({"1"}));
    // Only record 2 is listed as self-intersecting; record 1 became parcel 1.
    EXPECT_EQ(made.withoutContour.records(ShpRecordsWithoutContour::Reason::SelfIntersecting), std::vector<int>({2}));
}

// A record of a long ring and hundreds of holes: each hole is found in it, and one hole
// moved to straddle the ring's side, or two holes moved over each other, is found too.
TEST_F(ShapeTableTest, LongRecordsAreSortedAndTheirCrossingRingsFound)
{
    // 20,000 vertices, run with a negative angle, the other way round from the previous test's
    // circle.
    Ring circle;
    for (int k = 0; k < 20000; ++k)
        circle.emplace_back(1000 * std::cos(-2 * M_PI * k / 20000), 1000 * std::sin(-2 * M_PI * k / 20000));
    circle.push_back(circle.front());
    std::vector<Ring> holes;
    // A 20 by 20 grid of holes 60 m apart, from -600 to 540 on each axis, all within the circle.
    for (int i = -10; i < 10; ++i)
        for (int j = -10; j < 10; ++j) holes.push_back(hole(i * 60.0, j * 60.0, 20));
    std::vector<Ring> sound = {circle};
    sound.insert(sound.end(), holes.begin(), holes.end());
    std::vector<Ring> straddling = sound;
    // The last hole moved to x = 990, across the circle's side near x = 1000.
    straddling.back() = hole(990, -10, 20);
    std::vector<Ring> overlapping = sound;
    // The last hole moved to (10, 10), onto the hole placed at (0, 0).
    overlapping.back() = hole(10, 10, 20);
    read({polygon(sound), polygon(straddling), polygon(overlapping)});
    const LoadingShp::ShapesMade made = reader.ShapesToProj(*project, false);
    ASSERT_EQ(parcelNames(), QStringList({"1"}));
    // All 400 holes of the sound record become inner contours of parcel 1.
    EXPECT_EQ(project->colPolygons.Item(1)->ColVn.Count(), 400);
    // Records 2 and 3 are both listed under RingsCross.
    EXPECT_EQ(made.withoutContour.records(ShpRecordsWithoutContour::Reason::RingsCross), std::vector<int>({2, 3}));
}

// Whether the file's coordinates are the quarter's plane metres: what the ".prj" beside the
// file names, as PROJ reads it (ESRI's dialect or OGC's, either letter case of the
// extension, 64 KB at most: a longer one is none), whatever the coordinates; without a ".prj"
// PROJ reads as a coordinate system, degrees where every coordinate lies within the ranges of
// longitude and latitude and they spread over no more than a country does. A file in anything
// but plane metres is refused: the shape table stays empty and the failure names the file and
// why.
TEST_F(ShapeTableTest, AFileNotInPlaneMetresIsRefusedWithItsReason)
{
    // A geographic .prj in ESRI's dialect; wgs84Ogc below is the same system in OGC's.
    const QByteArray wgs84 =
        R"(GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,298.257223563]],)"
        R"(PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]])";
    const QByteArray wgs84Ogc =
        R"(GEOGCRS["WGS 84",DATUM["World Geodetic System 1984",ELLIPSOID["WGS 84",6378137,298.257223563]],)"
        R"(CS[ellipsoidal,2],AXIS["latitude",north,ANGLEUNIT["degree",0.0174532925199433]],)"
        R"(AXIS["longitude",east,ANGLEUNIT["degree",0.0174532925199433]]])";
    // A projected system built around wgs84, left open so each case appends its own UNIT and the
    // closing bracket.
    const QByteArray utm = "PROJCS[\"WGS_1984_UTM_Zone_36N\"," + wgs84 +
                           R"(,PROJECTION["Transverse_Mercator"],PARAMETER["False_Easting",500000.0],)"
                           R"(PARAMETER["False_Northing",0.0],PARAMETER["Central_Meridian",33.0],)"
                           R"(PARAMETER["Scale_Factor",0.9996],PARAMETER["Latitude_Of_Origin",0.0],)";
    const QByteArray usFeet = R"(UNIT["Foot_US",0.3048006096012192]])";
    // A 0.001-unit square at 30.5, 50.4, within longitude and latitude ranges; sk63 lies far
    // outside them.
    const Shape lonLat = polygon({square(30.5, 50.4, 0.001)});
    const Shape sk63 = polygon({square(4312000, 5412000, 100)});
    const QString geographic = QStringLiteral("задан в географических координатах");
    const QString inDegrees = QStringLiteral("без описания системы координат (.prj)");
    // Each case writes at most one .prj; the 64 KB cases pad the metre system with spaces to
    // 65,536 bytes, which is read, and to 65,537, which counts as no .prj, so the degree-like
    // coordinates are refused.
    const struct {
        const char* name;
        const char* prj;  // the name of the ".prj" written, none when null
        QByteArray text;
        Shape shape;
        QString refusal;  // a part of the failure told; none when the file is read
    } cases[] = {
        {"a geographic .prj", "shapes.prj", wgs84, lonLat, geographic + " (WGS 84, Degree)"},
        {"a geographic .prj in OGC's dialect", "shapes.prj", wgs84Ogc, lonLat, geographic + " (WGS 84, degree)"},
        {"a geographic .prj over coordinates that are no degrees", "shapes.prj", wgs84, sk63,
         QStringLiteral("называет географические координаты (WGS 84, Degree), а координаты файла лежат вне пределов "
                        "долготы и широты: файл .prj не подходит к файлу")},
        {"a projected .prj", "shapes.prj", utm + R"(UNIT["Meter",1.0]])", lonLat, {}},
        {"a projected .prj in US feet", "shapes.prj", utm + usFeet, sk63,
         QStringLiteral("задан в системе координат WGS 84 / UTM zone 36N в единицах «US survey foot», а не в метрах")},
        {"a .PRJ", "shapes.PRJ", utm + R"(UNIT["Meter",1.0]])", lonLat, {}},
        {"a projected .prj filled up to 64 KB",
         "shapes.prj",
         (utm + R"(UNIT["Meter",1.0]])").leftJustified(65536),
         lonLat,
         {}},
        {"a projected .prj a byte longer than 64 KB, none", "shapes.prj",
         (utm + R"(UNIT["Meter",1.0]])").leftJustified(65537), lonLat, inDegrees},
        {"a .prj of no coordinate system, longitudes and latitudes", "shapes.prj", "LOCAL", lonLat, inDegrees},
        {"no .prj, longitudes and latitudes", nullptr, {}, lonLat, inDegrees},
        {"no .prj, longitudes and latitudes across Ukraine",
         nullptr,
         {},
         polygon({square(22.2, 44.4, 0.001), square(40.1, 52.3, 0.001)}),
         inDegrees},
        {"no .prj, SK-63", nullptr, {}, sk63, {}},
        {"no .prj, a local survey of sixty metres from its corner", nullptr, {}, polygon({square(0, 0, 60)}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a .prj of either letter case left by the previous case, so each case sees only
        // its own.
        for (const QString& prj : QDir(folder.path()).entryList({"shapes.prj", "shapes.PRJ"}))
            QFile::remove(folder.filePath(prj));
        if (c.prj) writeFile(folder.filePath(QString::fromLatin1(c.prj)), c.text);
        failure.clear();
        // An empty projection makes read write no .prj of its own.
        read({c.shape}, {});
        // Both refused() and an empty table follow whether the case expects a refusal.
        EXPECT_EQ(reader.refused(), !c.refusal.isEmpty());
        EXPECT_EQ(reader.shapes().empty(), !c.refusal.isEmpty());
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
            continue;
        }
        // The failure must begin with the word for file and the .shp's native path, hold the
        // case's reason, and hold the sentence that coordinates are not recomputed so the file was
        // not loaded.
        EXPECT_TRUE(
            failure.startsWith(QStringLiteral("Файл ") + QDir::toNativeSeparators(folder.filePath("shapes.shp"))))
            << failure.toStdString();
        EXPECT_TRUE(failure.contains(c.refusal)) << failure.toStdString();
        EXPECT_TRUE(
            failure.contains(QStringLiteral("Файлы обмена хранят плоские координаты квартала в метрах, а "
                                            "программа координаты не пересчитывает, поэтому файл не загружен.")))
            << failure.toStdString();
    }
}

TEST_F(ShapeTableTest, NoPointsAreAddedWithoutAProject)
{
    // Without a project nothing is added and no value returns; two vertices at the same place get
    // the same key, _1.
    EXPECT_FALSE(LoadingShp::AddShpPoints(nullptr, {1, 2}, {3, 4}).has_value());
    EXPECT_EQ(LoadingShp::AddShpPoints(project.get(), {1, 1}, {2, 2}), QStringList({"_1", "_1"}));
}

}  // namespace
