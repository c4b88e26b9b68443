#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "QuarterFixture.h"
#include "ShpTestFiles.h"
#include "app/ReaderOptions.h"
#include "app/cProjs.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "formats/other/LoadingShp.h"
#include "model/ContourMeasure.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/mVnutrKontur.h"

// A contour read from a file is judged as the quarter will hold it: each vertex the point of
// the pool it becomes (within a millimetre of a point the project holds, or of an earlier
// vertex, it is that point), kept to the exchange files' hundredth. Where that leaves no
// ring with an area, or one that runs back over its own sides, where its coordinates are no
// finite numbers, or where a file that names no coordinate system gives coordinates that can
// only be degrees, the contour is refused with its reason by every caller that makes a
// contour or adds points from a file, whatever the rest of the file holds, and nothing of it
// is made; the file's other records come in as before, and so do thin parcels of real land.

// The test's own names, apart from those of the folder's other tests in one unit.
namespace quarter_holds {
namespace {

using OgrFiles::Ring;
using ShpTestFiles::ZemdilRow;
using Way = QuarterFixture::Way;

// Pulkovo 1942 / Gauss-Krüger zone 6 as an ESRI ".prj" names it: plane metres.
const QByteArray GaussKruger6 =
    R"(PROJCS["Pulkovo_1942_GK_Zone_6",GEOGCS["GCS_Pulkovo_1942",DATUM["D_Pulkovo_1942",)"
    R"(SPHEROID["Krasovsky_1940",6378245.0,298.3]],PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]],)"
    R"(PROJECTION["Gauss_Kruger"],PARAMETER["False_Easting",6500000.0],PARAMETER["False_Northing",0.0],)"
    R"(PARAMETER["Central_Meridian",33.0],PARAMETER["Scale_Factor",1.0],PARAMETER["Latitude_Of_Origin",0.0],)"
    R"(UNIT["Meter",1.0]])";

const QString Pagemap = QStringLiteral("/proc/self/pagemap");

// The ring moved by (east, north).
Ring moved(Ring ring, double east, double north)
{
    for (auto& [x, y] : ring) x += east, y += north;
    return ring;
}

Ring field()
{
    return QuarterFixture::inDegrees({{0, 0}, {0, 200}, {250, 200}, {250, 0}, {0, 0}});
}

Ring strip()
{
    return QuarterFixture::inDegrees({{0, 0}, {0, 40}, {300, 40}, {300, 0}, {0, 0}});
}

// A triangle of the field with one vertex where no quarter lies.
Ring triangleWithAVertexAt(double east)
{
    const Ring degrees = field();
    return {degrees[0], {east, degrees[1].second}, degrees[2], degrees[0]};
}

ZemdilRow record(const Ring& ring, const char* hectares = "0.5", const char* metres = "300")
{
    return {ShpTestFiles::polygon({ring}), QString::fromLatin1(hectares), QString::fromLatin1(metres)};
}

// The parcels of a metre file round (east, north): an L of 0.3 ha whose vertices lie at the
// millimetre; a square of 40 m with a hole of 10 m; and the L's neighbour, whose corner on
// the L's lies 0.5 mm off it, as a file's rounding leaves it: one point of the pool.
std::vector<ZemdilRow> metreParcels(double east, double north)
{
    const Ring l = moved({{0.347, 0.118},
                          {0.347, 60.118},
                          {30.347, 60.118},
                          {30.347, 30.118},
                          {70.347, 30.118},
                          {70.347, 0.118},
                          {0.347, 0.118}},
                         east, north);
    const Ring square = moved(ShpTestFiles::square(100, 0, 40), east, north);
    const Ring hole = moved(ShpTestFiles::hole(115, 15, 10), east, north);
    const Ring neighbour =
        moved({{70.347, 0.118}, {70.3473, 30.1184}, {90.5, 30.118}, {90.5, 0.118}, {70.347, 0.118}}, east, north);
    return {record(l, "0.3", "260"),
            {ShpTestFiles::polygon({square, hole}), "0.15", "200"},
            record(neighbour, "0.0605", "100.3")};
}

// A file given to every caller, and what each must make of it.
struct Given {
    std::string name = {};
    std::vector<ZemdilRow> records = {};  // a shapefile's records; none for a catalogue
    QByteArray projection = {};  // the shapefile's ".prj"; none when empty
    bool projectionToPagemap = false;
    Ring catalogue = {};  // a catalogue's ring
    // What every caller's message holds, %1 the file's path; whether it speaks of degrees.
    QStringList told = {};
    bool degrees = false;
    // The vertices of the contours refused, of which no project and no IN4 file may hold a
    // point (within the hundredth a file keeps).
    Ring refused = {};
    // Nothing is taken: every open project and every file stay as they were.
    bool nothingTaken = false;
    // The contours made (ContoursAsTheQuarterHoldsThemTest::made) by a shapefile command, by
    // its name, those of "" by any command not named; and by a catalogue load that makes an
    // object of its own, "opened" (a catalogue or a folder) or "land use".
    std::map<std::string, QStringList> made = {};
    // Points the quarter's pool holds before a catalogue is loaded.
    Ring poolPoints = {};
    // The shapefile command that takes the contour refused by the others: the converter, which
    // writes each record into a file of its own, away from the earlier records' points.
    std::string takenBy = {};
};

struct Row {
    std::shared_ptr<const Given> given;
    std::string command;  // a shapefile command, or none for a catalogue load
    Way way = Way::Add;
    std::string name;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

const QString Degrees = QStringLiteral("координаты похожи на градусы долготы и широты");
const QString NoArea = QStringLiteral("полигон без площади");
const QString NotFinite = QStringLiteral("координата не число, бесконечна или слишком велика");
const QString Crossing = QStringLiteral("самопересечение контура");
const QString WithoutSystem = QStringLiteral("Файл %1 без описания системы координат (.prj)");

// Every vertex of the rings, one after another.
Ring verticesOf(std::initializer_list<Ring> rings)
{
    Ring vertices;
    for (const Ring& ring : rings) vertices.insert(vertices.end(), ring.begin(), ring.end());
    return vertices;
}

// What the commands made of the metre parcel before the rule, and make of it still: the
// owner layout gives no area, and the others the table's.
std::map<std::string, QStringList> metreParcelMade()
{
    return {{"", {QStringLiteral("parcel 4 points 0.0900 ha (AS 0.09)")}},
            {"owner", {QStringLiteral("parcel 4 points 0.0900 ha (AS 0)")}}};
}

// The same of metreParcels: the L, the square with its hole as an inner contour (the IN4
// file holds none) and its area less the hole's as the table gives it, and the neighbour.
std::map<std::string, QStringList> metreParcelsMade()
{
    return {
        {"",
         {QStringLiteral("parcel 6 points 0.3000 ha (AS 0.3)"), QStringLiteral("parcel 4 points 0.1600 ha (AS 0.15)"),
          QStringLiteral("  inner 4 points 0.0100 ha"), QStringLiteral("parcel 4 points 0.0605 ha (AS 0.0605)")}},
        {"owner",
         {QStringLiteral("parcel 6 points 0.3000 ha (AS 0)"), QStringLiteral("parcel 4 points 0.1600 ha (AS 0)"),
          QStringLiteral("  inner 4 points 0.0100 ha"), QStringLiteral("parcel 4 points 0.0605 ha (AS 0)")}},
        {"converter",
         {QStringLiteral("parcel 6 points 0.3000 ha (AS 0.3)"), QStringLiteral("parcel 4 points 0.1600 ha (AS 0.15)"),
          QStringLiteral("parcel 4 points 0.0605 ha (AS 0.0605)")}}};
}

// The ring as the second record of a shapefile beside the metre parcel, refused alone for
// reason; and the same ring as a catalogue, refused by every load.
std::vector<Given> refusedByEveryCaller(const std::string& name, const Ring& ring, const QString& reason)
{
    const Ring parcel = QuarterFixture::rectangle(1000, 0, 1030, 30);
    return {{.name = name + " beside a parcel of 30 by 30 m",
             .records = {record(parcel, "0.09", "120"), record(ring, "0.0001", "20")},
             .told = {QStringLiteral("2 — ") + reason},
             .refused = ring,
             .made = metreParcelMade()},
            {.name = "a catalogue of " + name,
             .catalogue = ring,
             .told = {QStringLiteral("Файл %1: ") + reason},
             .refused = ring,
             .nothingTaken = true}};
}

// A triangle of 10 m whose far side of 1.4 mm has both its ends within a millimetre of one
// point the project holds, a corner at a half hundredth: the pool makes both ends that
// point, where the hundredth alone would part them. The point is a corner of the record
// before, for the shapefile commands that read both into one project (the converter writes
// each into a file of its own, where the triangle is judged alone and taken), and a point of
// the quarter's pool for the catalogue loads. The triangle's far corner is the one vertex
// that no project may hold: its other two lie at the corner.
std::vector<Given> joiningAHeldPoint()
{
    const double e = QuarterFixture::East, n = QuarterFixture::North;
    const OgrFiles::Vertex corner = {e + 1050.0051, n + 10.0051};
    const Ring cornered = QuarterFixture::rectangle(1040.0051, 0.0051, 1050.0051, 10.0051);
    const Ring triangle = {
        {e + 1060, n}, {corner.first, corner.second + 0.0007}, {corner.first, corner.second - 0.0007}, {e + 1060, n}};
    const QString cornerParcel = QStringLiteral("parcel 4 points 0.0100 ha (AS 0.01)");
    return {{.name = "a triangle whose far side has both ends within a millimetre of the corner of the record before",
             .records = {record(cornered, "0.01", "40"), record(triangle, "0.0001", "20")},
             .told = {QStringLiteral("2 — ") + NoArea},
             .refused = {triangle.front()},
             .made = {{"", {cornerParcel}},
                      {"owner", {QStringLiteral("parcel 4 points 0.0100 ha (AS 0)")}},
                      {"converter", {cornerParcel, QStringLiteral("parcel 3 points 0.0000 ha (AS 0.0001)")}}},
             .takenBy = "converter"},
            {.name = "a catalogue of a triangle whose far side has both ends within a millimetre of a point the "
                     "project holds",
             .catalogue = triangle,
             .told = {QStringLiteral("Файл %1: ") + NoArea},
             .refused = {triangle.front()},
             .nothingTaken = true,
             .poolPoints = {corner}}};
}

// Contours whose vertices lie within a millimetre of one another, where the hundredth alone
// would part them: those on the two sides of a hundredth are one point of the pool, and the
// contour runs through that point alone.
std::vector<Given> pooledContours()
{
    const auto rectangle = QuarterFixture::rectangle;
    const double e = QuarterFixture::East, n = QuarterFixture::North;
    const Ring slot = {{e + 1040, n},          {e + 1040, n + 6},          {e + 1043.0046, n + 6},
                       {e + 1043.0046, n + 3}, {e + 1043.0054, n + 3},     {e + 1043.0054, n + 6},
                       {e + 1046, n + 6},      {e + 1046, n},              {e + 1040, n}};
    std::vector<Given> all;
    for (auto& [name, ring, reason] : std::vector<std::tuple<std::string, Ring, QString>>{
             {"a sliver of 10 m by 0.5 mm, its sides at 10.0048 and 10.0053",
              rectangle(1030, 10.0048, 1040, 10.0053), NoArea},
             {"a sliver of 10 m by 0.8 mm across a hundredth", rectangle(1030, 10.0046, 1040, 10.0054), NoArea},
             {"a triangle of 10 m whose far side is 0.8 mm across a hundredth",
              {{e + 1030, n + 10}, {e + 1040, n + 10.0054}, {e + 1040, n + 10.0046}, {e + 1030, n + 10}},
              NoArea},
             {"a square of 6 m with a slot of 0.8 mm cut into it across a hundredth", slot, Crossing},
         })
        for (Given& given : refusedByEveryCaller(name, ring, reason)) all.push_back(std::move(given));
    for (Given& given : joiningAHeldPoint()) all.push_back(std::move(given));
    return all;
}

// Thin parcels of real land, their vertices at the millimetre as a survey leaves them, beside
// the metre parcel: a road strip of 1 m by 500 m, a strip of 0.3 m, one of 5 cm by 200 m, a
// square of 20 m with a spike of 2 cm at its base, and a square with a jog of 6 mm, whose two
// vertices the hundredth puts on one place. Each comes in with the points and area it had
// before contours were judged as held, from a shapefile by every command and as a catalogue
// by every load (those that replace the quarter's contours refuse them, for they do not fit
// its parcel).
std::vector<Given> thinParcels()
{
    const double e = QuarterFixture::East + 0.347, n = QuarterFixture::North + 0.118;
    const auto at = [&](std::initializer_list<OgrFiles::Vertex> vertices) {
        Ring ring;
        for (const auto& [x, y] : vertices) ring.push_back({e + x, n + y});
        ring.push_back(ring.front());
        return ring;
    };
    const auto strip = [&](double south, double length, double width) {
        return at({{1000, south}, {1000, south + width}, {1000 + length, south + width}, {1000 + length, south}});
    };
    struct Thin {
        std::string name;
        Ring ring;
        const char* hectares;  // the table's area, and the area measured to four places
    };
    const std::vector<Thin> thin = {
        {"a road strip of 1 m by 500 m", strip(40, 500, 1), "0.05"},
        {"a strip of 0.3 m by 100 m", strip(50, 100, 0.3), "0.003"},
        {"a strip of 5 cm by 200 m", strip(60, 200, 0.05), "0.001"},
        {"a square of 20 m with a spike of 2 cm at its base",
         at({{1000, 70}, {1000, 90}, {1010, 90}, {1010.01, 100}, {1010.02, 90}, {1020, 90}, {1020, 70}}), "0.04"},
        {"a square of 20 m with a jog of 6 mm",
         at({{1000, 100}, {1000, 120}, {1020, 120}, {1020, 110}, {1020.006, 110}, {1020.006, 100}}), "0.04"},
    };
    const std::vector<QString> asParcels = {
        QStringLiteral("parcel 4 points 0.0500 ha (AS %1)"), QStringLiteral("parcel 4 points 0.0030 ha (AS %1)"),
        QStringLiteral("parcel 4 points 0.0010 ha (AS %1)"), QStringLiteral("parcel 7 points 0.0400 ha (AS %1)"),
        QStringLiteral("parcel 6 points 0.0400 ha (AS %1)")};
    const auto lines = [&](const QString& area, std::size_t from, std::size_t to) {
        QStringList made;
        for (std::size_t i = from; i < to; ++i)
            made << asParcels[i].arg(area.isEmpty() ? QString::fromLatin1(thin[i].hectares) : area);
        return made;
    };
    // The converter's IN4 file holds the jog's two vertices at one place, and reads them as one
    // point.
    QStringList converted = metreParcelMade().at("") + lines({}, 0, thin.size());
    converted.last().replace(QStringLiteral("6 points"), QStringLiteral("5 points"));
    Given shapefile{.name = "thin parcels of real land beside a parcel of 30 by 30 m",
                    .records = {record(QuarterFixture::rectangle(1000, 0, 1030, 30), "0.09", "120")},
                    .made = {{"", metreParcelMade().at("") + lines({}, 0, thin.size())},
                             {"owner", metreParcelMade().at("owner") + lines(QStringLiteral("0"), 0, thin.size())},
                             {"converter", converted}}};
    std::vector<Given> all;
    for (std::size_t i = 0; i < thin.size(); ++i) {
        shapefile.records.push_back(record(thin[i].ring, thin[i].hectares, "100"));
        QString landUse = asParcels[i].section(u'(', 0, 0).trimmed();
        landUse.replace(QStringLiteral("parcel"), QStringLiteral("land use"));
        all.push_back({.name = "a catalogue of " + thin[i].name,
                       .catalogue = thin[i].ring,
                       .made = {{"opened", lines(thin[i].hectares, i, i + 1)}, {"land use", {landUse}}}});
    }
    all.insert(all.begin(), std::move(shapefile));
    return all;
}

std::vector<std::shared_ptr<const Given>> givenFiles()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Ring parcel = QuarterFixture::rectangle(1000, 0, 1030, 30);
    const Ring sliver = QuarterFixture::rectangle(1030, 10, 1040, 10.0005);
    std::vector<Given> files = {
        {.name = "the 5 ha field in degrees with a stray polygon of one point at (200, 95)",
         .records = {record(field()), record(strip()), record({{200, 95}})},
         .told = {QStringLiteral("1, 2 — ") + Degrees, QStringLiteral("3 — ") + NoArea},
         .degrees = true,
         .refused = verticesOf({field(), strip(), {{200, 95}}})},
        {.name = "the 5 ha field in degrees with a stray vertex at Inf",
         .records = {record(field()), record(strip()), record(triangleWithAVertexAt(inf))},
         .told = {WithoutSystem},
         .degrees = true,
         .refused = verticesOf({field(), strip()}),
         .nothingTaken = true},
        {.name = "the 5 ha field in degrees with a stray vertex at 1e308",
         .records = {record(field()), record(strip()), record(triangleWithAVertexAt(1e308))},
         .told = {WithoutSystem},
         .degrees = true,
         .refused = verticesOf({field(), strip()}),
         .nothingTaken = true},
        {.name = "a metre parcel beside the field in degrees",
         .records = {record(parcel, "0.09", "120"), record(field())},
         .told = {QStringLiteral("2 — ") + Degrees},
         .degrees = true,
         .refused = field(),
         .made = metreParcelMade()},
        {.name = "a metre parcel beside a triangle with a vertex at 1e308",
         .records = {record(parcel, "0.09", "120"), record(triangleWithAVertexAt(1e308))},
         .told = {QStringLiteral("2 — ") + NotFinite},
         .refused = triangleWithAVertexAt(1e308),
         .made = metreParcelMade()},
        {.name = "the field and the strip in degrees under a Gauss-Kruger prj",
         .records = {record(field()), record(strip())},
         .projection = GaussKruger6,
         .told = {QStringLiteral("1, 2 — ") + NoArea, Degrees},
         .degrees = true,
         .refused = verticesOf({field(), strip()})},
        {.name = "a sliver of 10 m by 0.5 mm beside a parcel of 30 by 30 m",
         .records = {record(parcel, "0.09", "120"), record(sliver, "0.000001", "20")},
         .told = {QStringLiteral("2 — ") + NoArea},
         .refused = sliver,
         .made = metreParcelMade()},
        {.name = "the field in degrees whose prj is a link to the pagemap",
         .records = {record(field())},
         .projectionToPagemap = true,
         .told = {WithoutSystem},
         .degrees = true,
         .refused = field(),
         .nothingTaken = true},
        {.name = "a catalogue of the field in degrees",
         .catalogue = field(),
         .told = {QStringLiteral("Файл %1: ") + Degrees},
         .degrees = true,
         .refused = field(),
         .nothingTaken = true},
        {.name = "a catalogue of the sliver",
         .catalogue = sliver,
         .told = {QStringLiteral("Файл %1: ") + NoArea},
         .refused = sliver,
         .nothingTaken = true},
        {.name = "metre parcels in Gauss-Kruger zone 6 by their prj",
         .records = metreParcels(6323000, 5592000),
         .projection = GaussKruger6,
         .made = metreParcelsMade()},
        {.name = "metre parcels in SK-63 without a prj",
         .records = metreParcels(QuarterFixture::East + 2000, QuarterFixture::North + 2000),
         .made = metreParcelsMade()},
    };
    for (Given& given : pooledContours()) files.push_back(std::move(given));
    for (Given& given : thinParcels()) files.push_back(std::move(given));
    std::vector<std::shared_ptr<const Given>> shared;
    for (Given& given : files) shared.push_back(std::make_shared<const Given>(std::move(given)));
    return shared;
}

std::string testName(std::string name)
{
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const auto& given : givenFiles()) {
        if (given->records.empty()) {
            for (const Way way : {Way::OpenOne, Way::OpenFolder, Way::LandUse, Way::LandUseOutline, Way::ParcelOutline,
                                  Way::Add, Way::Open, Way::Folder})
                all.push_back({given, {}, way, testName(given->name + ", " + QuarterFixture::nameOf(way))});
            continue;
        }
        for (const std::string command : {"table", "owner", "folder", "coordinates", "converter"})
            all.push_back({given, command, Way::Add, testName(given->name + ", " + command)});
    }
    return all;
}

class ContoursAsTheQuarterHoldsThemTest : public QuarterFixture, public ::testing::WithParamInterface<Row> {
protected:
    // Writes the given file into the folder, a shapefile with an IN4 file of its own beside
    // it; its path.
    QString write(const Given& given, const QString& folder)
    {
        if (given.records.empty()) return writeCatalogue(given.catalogue, folder);
        ShpTestFiles::writeZemdil(path(folder), given.records, given.projection);
        ShpTestFiles::writeFile(path(folder + QStringLiteral("/kept.in4")), "kept");
        if (given.projectionToPagemap) {
            EXPECT_TRUE(QFile::link(Pagemap, path(folder + QStringLiteral("/zemdil.prj"))));
        }
        return path(folder + QStringLiteral("/zemdil.shp"));
    }

    // The projects a run made or changed: the open ones, and those of the IN4 files a
    // converter wrote into the folder.
    std::vector<std::shared_ptr<mProj>> projects(const QString& folder, const QStringList& filesBefore) const
    {
        std::vector<std::shared_ptr<mProj>> all(app().colProjs->begin(), app().colProjs->end());
        const QDir dir(path(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.in4")}, QDir::Files, QDir::Name))
            if (!filesBefore.contains(name))
                all.push_back(app().ioFiles->LoadingIn4().OpenIn4(dir.filePath(name), ReaderOptions::in4()).project);
        return all;
    }

    // Every contour the projects hold but the quarter's own, a line each: its kind, its
    // distinct points, its area as measured and, for a parcel, the area it was given.
    QStringList made(const std::vector<std::shared_ptr<mProj>>& all) const
    {
        QStringList lines;
        const auto contour = [](const mProj& project, const QString& kind, const QStringList& keys) {
            return QStringLiteral("%1 %2 points %3 ha")
                .arg(kind)
                .arg(QSet<QString>(keys.begin(), keys.end()).size())
                .arg(ContourMeasure::measureClosed(project, keys).area / 10000, 0, 'f', 4);
        };
        for (const auto& project : all) {
            if (!project) continue;
            for (const auto& each : project->colPolygons) {
                if (each == parcel || each->ColMetric.isEmpty()) continue;
                lines << contour(*project, QStringLiteral("parcel"), each->ColMetric) +
                             QStringLiteral(" (AS %1)").arg(each->AS_PlosadUch);
                for (const auto& inner : each->ColVn)
                    lines << contour(*project, QStringLiteral("  inner"), inner->ColMetric);
            }
            for (const auto& each : project->colUgodies)
                if (each != landUse && !each->ColMetric.isEmpty())
                    lines << contour(*project, QStringLiteral("land use"), each->ColMetric);
        }
        return lines;
    }

    // The refused vertices that the projects hold a point of; none where nothing of the
    // refused contours was made.
    static QStringList refusedHeld(const std::vector<std::shared_ptr<mProj>>& all, const Ring& refused)
    {
        QStringList held;
        for (const auto& project : all) {
            if (!project) continue;
            for (const auto& point : project->colPoints)
                for (const auto& [east, north] : refused)
                    if (std::abs(point->X_Full() - east) <= 0.006 && std::abs(point->Y_Full() - north) <= 0.006)
                        held << QStringLiteral("(%1, %2) in %3")
                                    .arg(east, 0, 'f', 6)
                                    .arg(north, 0, 'f', 6)
                                    .arg(project->iFullFileName());
        }
        return held;
    }
};

// What the row's caller must have made (made()), where it is pinned: by a shapefile command,
// or by a catalogue load that makes an object of its own.
std::optional<QStringList> madeBy(const Row& row)
{
    const auto& made = row.given->made;
    std::string key = row.command;
    if (key.empty()) {
        if (row.way != Way::OpenOne && row.way != Way::OpenFolder && row.way != Way::LandUse) return std::nullopt;
        key = row.way == Way::LandUse ? "land use" : "opened";
        const auto found = made.find(key);
        return found != made.end() ? std::optional(found->second) : std::nullopt;
    }
    const auto pinned = made.find(key);
    const auto any = made.find("");
    return pinned != made.end() ? pinned->second : any != made.end() ? any->second : QStringList();
}

// Each row, a file given to a caller: the five shapefile commands for a shapefile, every
// catalogue load for a catalogue. The message names the file or the records refused with
// their reason, in the words of degrees where the coordinates lie where longitude and
// latitude can; no point of a refused contour is in any project or in any IN4 file written;
// the files that were in the folder are as they were, and where nothing of the file is
// taken, every open project too. The contours the callers do make are those they made
// before the rule: the same points and areas.
TEST_P(ContoursAsTheQuarterHoldsThemTest, EveryCallerTakesAContourAsTheQuarterWillHoldIt)
{
    const Row& row = GetParam();
    const Given& given = *row.given;
    if (given.projectionToPagemap && !QFileInfo::exists(Pagemap)) GTEST_SKIP() << "no " << Pagemap.toStdString();
    const QString folder = QStringLiteral("given");
    const QString file = write(given, folder);
    const std::shared_ptr<mProj> project = quarter();
    for (const auto& [east, north] : given.poolPoints) project->colPoints.Add(east, north);
    project->setIPrModify(false);
    const QStringList filesBefore = QDir(path(folder)).entryList(QDir::Files);
    const QStringList bytesBefore = filesOf(path(folder));
    const Outcome outcome = QuarterFixture::outcome(folder, [&] {
        if (row.command.empty())
            runCatalogueLoad(row.way, file);
        else
            runShapefileCommand(row.command, file);
    });

    const std::string told = outcome.told.toStdString();
    const bool taken = !row.command.empty() && row.command == given.takenBy;
    for (const QString& part : taken ? QStringList() : given.told)
        EXPECT_TRUE(outcome.told.contains(part.contains(u'%') ? part.arg(native(file)) : part)) << told;
    EXPECT_EQ(outcome.told.contains(QStringLiteral("градус")), given.degrees) << told;
    if (given.told.isEmpty() || taken) {
        for (const char* refusal : {"без контура", "не загружены", "без площади", "самопересечение"})
            EXPECT_FALSE(outcome.told.contains(QString::fromUtf8(refusal))) << told;
    }
    const QStringList bytesAfter = filesOf(path(folder));
    for (const QString& each : bytesBefore) EXPECT_TRUE(bytesAfter.contains(each)) << each.left(40).toStdString();
    if (given.nothingTaken) {
        EXPECT_EQ(outcome.after, outcome.before);
    }

    const std::vector<std::shared_ptr<mProj>> all = projects(folder, filesBefore);
    if (!taken) {
        EXPECT_EQ(refusedHeld(all, given.refused), QStringList());
    }
    if (const std::optional<QStringList> pinned = madeBy(row)) {
        EXPECT_EQ(made(all), *pinned);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ContoursAsTheQuarterHoldsThemTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace quarter_holds
