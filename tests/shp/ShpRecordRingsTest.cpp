#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "GdalRecordReading.h"
#include "OgrFiles.h"
#include "ShpCommandsFixture.h"
#include "ShpTestFiles.h"
#include "model/ContourMeasure.h"
#include "model/mProj.h"

// A shapefile record's rings, sorted into outer rings and holes or refused, as every
// command reads them, against GDAL's reading of the same file.

namespace {

using OgrFiles::Ring;

using OgrPart = GdalRecordReading::Part;
using OgrReading = GdalRecordReading::Reading;

// The south-west corner of the ring's extent.
OgrFiles::Vertex cornerOf(const Ring& ring)
{
    OgrFiles::Vertex corner = ring.at(0);
    for (const auto& [x, y] : ring) corner = {std::min(corner.first, x), std::min(corner.second, y)};
    return corner;
}

// The parcel's area less its inner contours', measured on their points (hectares).
double netHectares(const mProj& project, const mPolygon& parcel)
{
    double hectares = ContourMeasure::measureClosed(project, parcel.ColMetric).area / 10000;
    for (const auto& inner : parcel.ColVn) hectares -= inner->vnSquareFull;
    return hectares;
}

// A record's rings, and what every command makes of them: so many parcels with so many
// holes in all, or nothing, the record refused as one whose rings overlap or, where
// crossingItself, as one with a ring that crosses itself.
struct RingsCase {
    std::string name;
    std::vector<Ring> rings;
    int parts = 0;  // 0: refused
    int holes = 0;
    // GDAL's reading made valid joins rings that share a side, or meet across a vertex
    // rounded over a side, into one ring, and parts a ring that touches itself at a vertex
    // into an outer ring and its hole, or into the lobes that meet there, where each ring
    // stays one contour here.
    bool redrawnByGdal = false;
    QByteArray projection = ShpTestFiles::LocalMetres;
    bool crossingItself = false;
};

Ring rectangle(double west, double south, double east, double north)
{
    return {{west, south}, {west, north}, {east, north}, {east, south}, {west, south}};
}

// One ring that passes a vertex twice: crossing itself there it is refused, as the sum over
// its sides is not the land it covers (a figure eight's lobes of 0.50 and 0.25 ha give
// their difference, a loop of 0.12 ha run clockwise inside a clockwise square of 1 ha is
// counted twice); touching itself there it is one parcel of the land it covers (the loop
// run counterclockwise is a hole opened to the square, 0.88 ha; lobes that meet there).
std::vector<RingsCase> selfCrossingCases()
{
    const auto crossing = [](std::string name, Ring ring) {
        return RingsCase{.name = std::move(name), .rings = {std::move(ring)}, .crossingItself = true};
    };
    const auto touching = [](std::string name, Ring ring) {
        return RingsCase{.name = std::move(name), .rings = {std::move(ring)}, .parts = 1, .redrawnByGdal = true};
    };
    return {
        crossing("a figure eight crossing itself at a vertex, lobes of 0.50 and 0.25 ha",
                 {{0, 0}, {0, 100}, {100, 50}, {150, 0}, {150, 100}, {100, 50}, {0, 0}}),
        crossing("a 1 ha square with a loop inside it through a vertex, run the same way round",
                 ShpTestFiles::squareThroughLoop({{20, 40}, {80, 40}})),
        touching("a 1 ha square with a hole opened to it at a vertex",
                 ShpTestFiles::squareThroughLoop({{80, 40}, {20, 40}})),
        touching("a ring of two lobes meeting at a vertex",
                 {{0, 0}, {0, 100}, {50, 50}, {100, 100}, {100, 0}, {50, 50}, {0, 0}}),
    };
}

// Every case once more in the coordinates of a plane system of this country (SK-63), in
// millions of metres.
std::vector<RingsCase> inSk63(std::vector<RingsCase> cases)
{
    for (RingsCase& c : cases) {
        c.name += ", SK-63";
        for (Ring& ring : c.rings)
            for (auto& [x, y] : ring) x += 4312000, y += 5412000;
    }
    return cases;
}

// Rings a file's rounding leaves a little off their places: a hole whose vertex lies 0.4 mm
// beyond the slanting side of its outer ring (52.667 where the side passes at 52.66664) is
// still that ring's hole, one parcel of 0.5440 ha; a part whose vertex is rounded 0.2 mm
// into its neighbour is a part of its own, never a hole that would leave its neighbour a
// negative area; rings half a millimetre apart lie as they lie. A vertex 3 mm off is no
// rounding: such a hole overlaps its ring.
std::vector<RingsCase> roundedCases()
{
    using ShpTestFiles::hole;
    using ShpTestFiles::square;
    const Ring slanting = {{0, 0}, {0, 50}, {100, 63.333}, {100, 0}, {0, 0}};
    const Ring slantingAbove = {{0, 50}, {0, 120}, {100, 120}, {100, 63.333}, {0, 50}};
    return {
        {"a hole's vertex 0.4 mm beyond its outer ring's side",
         {slanting, {{20, 52.667}, {10, 30}, {30, 30}, {20, 52.667}}},
         1,
         1,
         true},
        {"a part's vertex 0.2 mm inside its neighbour",
         {slanting, {{30, 53.9997}, {0, 50}, {0, 120}, {100, 120}, {100, 63.333}, {30, 53.9997}}},
         2,
         0},
        {"two parts sharing a side", {slanting, slantingAbove}, 2, 0, true},
        {"a hole half a millimetre inside its outer ring's side", {square(0, 0, 100), hole(0.0005, 20, 30)}, 1, 1},
        {"parts half a millimetre apart", {square(0, 0, 100), square(100.0005, 0, 100)}, 2, 0},
        {"a hole's vertex 3 mm beyond its outer ring's side",
         {square(0, 0, 100), {{40, 50}, {60, 50}, {50, 100.003}, {40, 50}}}},
    };
}

// A projected system's ".prj" says the file is in metres, whatever its coordinates: a survey
// of eight metres with its origin at its corner, which without it would be taken for one in
// degrees and refused.
std::vector<RingsCase> projectedCases()
{
    const QByteArray utm =
        R"(PROJCS["WGS_1984_UTM_Zone_36N",GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,)"
        R"(298.257223563]],PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],)"
        R"(PARAMETER["False_Easting",500000.0],PARAMETER["False_Northing",0.0],PARAMETER["Central_Meridian",33.0],)"
        R"(PARAMETER["Scale_Factor",0.9996],PARAMETER["Latitude_Of_Origin",0.0],UNIT["Meter",1.0]])";
    const std::vector<Ring> rings = {rectangle(0, 0, 8, 8), {{3, 4}, {5, 4}, {4, 8.0004}, {3, 4}}};
    return {{"in metres by its .prj, a hole's vertex 0.4 mm beyond its outer ring's side", rings, 1, 1, true, utm}};
}

std::vector<RingsCase> ringsCases()
{
    using ShpTestFiles::hole;
    using ShpTestFiles::reversed;
    using ShpTestFiles::square;
    const Ring triangle = {{0, 0}, {0, 12}, {9, 0}, {0, 0}};
    const Ring rectangles[] = {rectangle(0, 0, 120, 80), rectangle(200, 0, 250, 50), rectangle(300, 0, 330, 30)};
    std::vector<RingsCase> cases = {
        // Parts and holes, wound as the format has them and the other way round.
        {"a hole in the first part", {square(0, 0, 100), hole(20, 20, 30), square(200, 0, 50)}, 2, 1},
        {"a hole in a later part", {triangle, square(200, 0, 100), hole(220, 20, 30)}, 2, 1},
        {"holes in every part, after the outer rings",
         {square(0, 0, 100), square(200, 0, 100), hole(210, 10, 20), hole(10, 10, 20)},
         2,
         2},
        {"a small part first", {square(0, 0, 10), square(100, 0, 100), hole(120, 20, 40)}, 2, 1},
        {"hole1_rev: 1 ha, its 0.04 ha hole clockwise", {hole(0, 0, 100), square(40, 40, 20)}, 1, 1},
        {"hole2_rev: two clockwise holes", {hole(0, 0, 100), square(10, 10, 20), square(60, 60, 20)}, 1, 2},
        {"multi3_rev: three counterclockwise parts",
         {reversed(rectangles[0]), reversed(rectangles[1]), reversed(rectangles[2])},
         3,
         0},
        {"each part counterclockwise with its hole clockwise",
         {hole(0, 0, 100), square(20, 20, 30), hole(200, 0, 100), square(210, 10, 20), square(250, 50, 30)},
         2,
         3},
        {"a clockwise part inside a clockwise part, an island in it",
         {square(0, 0, 100), square(10, 10, 50), hole(20, 20, 10)},
         2,
         1},
        {"a counterclockwise part in no other", {square(0, 0, 100), hole(200, 0, 50)}, 2, 0},
        {"a hole touching its outer ring's side at a vertex",
         {square(0, 0, 100), {{40, 80}, {60, 80}, {50, 100}, {40, 80}}},
         1,
         1},
        {"outer rings touching at a corner", {square(0, 0, 100), square(100, 100, 50)}, 2, 0},
        {"two holes sharing a side", {square(0, 0, 100), hole(20, 20, 30), hole(50, 20, 30)}, 1, 2, true},
        // Nested rings however close.
        {"an island 0.1 mm inside its hole",
         {square(0, 0, 100), hole(20, 20, 60), square(20.0001, 20.0001, 59.9998)},
         2,
         1},
        {"an island 3 mm inside its hole", {square(0, 0, 100), hole(20, 20, 60), square(20.003, 20.003, 59.994)}, 2, 1},
        {"a ring in a hole in a ring, 3 mm apart",
         {square(0, 0, 100), hole(0.003, 0.003, 99.994), square(0.006, 0.006, 99.988)},
         2,
         1},
        // Rings that overlap, however their sides meet.
        {"two overlapping squares", {square(0, 0, 100), square(50, 50, 100)}},
        {"two outer rings overlapping by half, corners on each other's sides", {square(0, 0, 100), square(50, 0, 100)}},
        {"two squares one over the other", {square(0, 0, 100), square(0, 0, 100)}},
        {"a triangle over the square's diagonal", {square(0, 0, 100), {{0, 0}, {100, 100}, {200, 0}, {0, 0}}}},
        {"a hole reaching out across its outer ring's side", {square(0, 0, 100), hole(80, 40, 40)}},
        {"a hole reaching out through two vertices on the side",
         {square(0, 0, 100), {{40, 90}, {60, 90}, {60, 100}, {50, 110}, {40, 100}, {40, 90}}}},
        {"a hole reaching out of its outer ring, its corners on the ring's side",
         {square(0, 0, 100), {{100, 20}, {130, 50}, {100, 80}, {70, 50}, {100, 20}}}},
        {"two overlapping holes", {square(0, 0, 100), hole(10, 10, 40), hole(30, 30, 40)}},
        {"a hole running along its outer ring's side", {square(0, 0, 100), reversed(rectangle(0, 20, 30, 50))}},
        {"two holes 60 m high overlapping by 20 m, spanning the square",
         {square(0, 0, 100), reversed(rectangle(0, 0, 100, 60)), reversed(rectangle(0, 40, 100, 100))}},
        {"a triangle hole and a rectangle hole sharing a vertex on the diagonal",
         {square(0, 0, 100), {{0, 0}, {100, 0}, {100, 100}, {0, 0}}, reversed(rectangle(0, 40, 100, 100))}},
    };
    for (auto more : {selfCrossingCases(), roundedCases(), inSk63(roundedCases()), projectedCases()})
        cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

// The checks of what a command made of a record of the cases below.
class ShpRecordRingsTest : public ShpCommandsFixture {
protected:
    // Refused: named with its reason in the command's one message, nothing made of its rings.
    void expectRefused(const mProj& project, const std::string& command, const QString& shp, const QString& reason)
    {
        EXPECT_EQ(project.colPoints.Count(), 0) << "nothing of its rings";
        if (command == "coordinates") {
            EXPECT_EQ(project.colPolygons.Count(), 0);
            EXPECT_EQ(messages(), QStringList({"Записи не загружены: 1 — " + reason + "."}));
            return;
        }
        ASSERT_EQ(project.colPolygons.Count(), 1);
        const mPolygon& parcel = *project.colPolygons.Item(1);
        EXPECT_TRUE(parcel.ColMetric.isEmpty());
        EXPECT_EQ(parcel.ColVn.Count(), 0);
        if (command == "converter") {
            EXPECT_TRUE(project.ColMetric.isEmpty());
            EXPECT_EQ(messages(), QStringList({"Записи записаны без контура: 1 — " + reason + "."}));
            return;
        }
        EXPECT_DOUBLE_EQ(parcel.AS_PlosadUch, command == "owner" ? 0 : 0.5) << "the table's stays";
        const QString where = command == "folder" ? QStringLiteral(" (%1)").arg(shp) : QString();
        EXPECT_EQ(messages(),
                  QStringList({QStringLiteral("Записи загружены без контура%1: 1 — %2.").arg(where, reason)}));
    }

    // Read: so many parcels and holes, of GDAL's area in all, each the part of GDAL's reading
    // at its south-west corner unless GDAL joins the rings.
    void expectAsGdal(const mProj& project, const std::string& command, const RingsCase& c, const OgrReading& theirs)
    {
        ASSERT_EQ(project.colPolygons.Count(), c.parts);
        double hectares = 0, slack = 0;
        int holes = 0;
        for (const auto& parcel : project.colPolygons) {
            SCOPED_TRACE(parcel->FileName.toStdString());
            hectares += hectaresOf(project, *parcel, command);
            slack += slackOf(project, *parcel, command);
            holes += parcel->ColVn.Count();
            if (!c.redrawnByGdal) expectPartOf(project, *parcel, command, theirs);
        }
        EXPECT_NEAR(hectares, theirs.area() / 10000, slack);
        // IN4 holds no holes.
        if (command != "converter") {
            EXPECT_EQ(holes, c.holes);
        }
        EXPECT_FALSE(messages().join(u'\n').contains(QStringLiteral("без контура")))
            << messages().join(u'\n').toStdString();
    }

    // The parcel's area less its holes, as the command gave it; the owner fields give none,
    // so there it is measured on the parcel's points.
    static double hectaresOf(const mProj& project, const mPolygon& parcel, const std::string& command)
    {
        return command == "owner" ? netHectares(project, parcel) : parcel.AS_PlosadUch;
    }

    // How near GDAL's the parcel's area must be: the last decimal areas are rounded to, and,
    // measured on points the project keeps to the centimetre, half a centimetre along every
    // ring.
    static double slackOf(const mProj& project, const mPolygon& parcel, const std::string& command)
    {
        if (command != "owner") return 0.0001;
        double metres = ContourMeasure::measureClosed(project, parcel.ColMetric).perimeter;
        for (const auto& inner : parcel.ColVn) metres += inner->vnPerimetr;
        return 0.0001 + metres * 0.005 / 10000;
    }

    // Of the part's area and holes; of its perimeter where the table's is shared out, of its
    // outer ring's length where there is no table (the owner fields give no perimeter). The
    // part is the one whose corner is nearest, within a centimetre: the point pool takes a
    // vertex within a millimetre of another as that one, and the IN4 file keeps centimetres.
    void expectPartOf(const mProj& project, const mPolygon& parcel, const std::string& command,
                      const OgrReading& theirs)
    {
        ASSERT_FALSE(parcel.ColMetric.isEmpty());
        const OgrFiles::Vertex corner = cornerOf(vertices(project, parcel.ColMetric));
        const auto away = [&](const OgrPart& their) {
            return std::hypot(their.corner.first - corner.first, their.corner.second - corner.second);
        };
        const auto part =
            std::min_element(theirs.parts.begin(), theirs.parts.end(),
                             [&](const OgrPart& one, const OgrPart& other) { return away(one) < away(other); });
        ASSERT_TRUE(part != theirs.parts.end() && away(*part) <= 0.01);
        EXPECT_NEAR(hectaresOf(project, parcel, command), part->area / 10000, slackOf(project, parcel, command));
        if (command != "converter") {
            EXPECT_EQ(parcel.ColVn.Count(), part->holes);
        }
        if (command == "coordinates") {
            EXPECT_NEAR(parcel.PS_PerimetrUch, part->outerLength, 0.01);
        } else if (command != "owner") {
            EXPECT_NEAR(parcel.PS_PerimetrUch, part->perimeter, 0.01);
        }
    }
};

// Every kind of record's rings, read by every command (the table, owner-fields, folder and
// coordinates imports and the converter, whose IN4 file holds no holes) and held against
// GDAL's reading of the same file made valid. Rings that lie apart, or one in another,
// however close they come, give the parts and holes GDAL's reading gives, each part of its
// area (less its holes) and, where the table's perimeter is shared out, of its perimeter;
// the coordinates import, which has no table, measures every part by its outer ring alone.
// Rings that overlap in any way, and a ring that crosses itself, a vertex it passes twice
// included, where GDAL calls its reading invalid, are refused in every command and named
// with the reason in its one message: the parcel keeps no contour but what the table gave
// it, the coordinates import makes nothing of it, and the converter's file has no contour.
// A ring that only touches itself is one parcel of GDAL's area, its reading made valid.
TEST_F(ShpRecordRingsTest, RecordsRingsAreReadAsGdalReadsThemOrRefusedWhereTheyOverlapOrCrossThemselves)
{
    const QString overlapping = QStringLiteral("контуры записи пересекают друг друга");
    const QString crossingItself = QStringLiteral("самопересечение контура");
    const std::vector<RingsCase> cases = ringsCases();
    std::vector<std::vector<Ring>> records;
    for (const RingsCase& c : cases) records.push_back(c.rings);
    const std::vector<OgrReading> readings = GdalRecordReading::of(path("gdal"), records);
    int folderNumber = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RingsCase& c = cases[i];
        const OgrReading& theirs = readings[i];
        const bool refused = c.parts == 0;
        if (refused) {
            EXPECT_FALSE(theirs.valid) << c.name;
        } else if (!c.redrawnByGdal) {
            EXPECT_EQ(int(theirs.parts.size()), c.parts) << c.name;
            EXPECT_EQ(theirs.holes(), c.holes) << c.name;
        }
        const QString ha = refused ? QStringLiteral("0.5") : QString::number(theirs.area() / 10000, 'f', 6);
        const QString m = refused ? QStringLiteral("300") : QString::number(theirs.perimeter(), 'f', 4);
        for (const std::string command : {"table", "owner", "folder", "converter", "coordinates"}) {
            SCOPED_TRACE(c.name + ", " + command);
            const QString here = QString::number(++folderNumber);
            ShpTestFiles::writeZemdil(path(here), {c.rings, ha, m, c.projection});
            prompts.clear();
            const std::shared_ptr<mProj> project = importBy(command, here + QStringLiteral("/zemdil.shp"));
            ASSERT_TRUE(project);
            if (refused)
                expectRefused(*project, command, native(path(here + "/zemdil.shp")),
                              c.crossingItself ? crossingItself : overlapping);
            else
                expectAsGdal(*project, command, c, theirs);
        }
    }
}

}  // namespace
