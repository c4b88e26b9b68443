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

// A contour read from a file is judged as the quarter will hold it: its coordinates kept to
// the exchange files' hundredth, two vertices within a millimetre one point. Where that
// leaves no ring with an area, where its coordinates are no finite numbers, or where a file
// that names no coordinate system gives coordinates that can only be degrees, the contour is
// refused with its reason by every caller that makes a contour or adds points from a file,
// whatever the rest of the file holds, and nothing of it is made; the file's other records
// come in as before.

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
    // its name; those of "" by any command not named.
    std::map<std::string, QStringList> made = {};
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
    quarter();
    const QStringList filesBefore = QDir(path(folder)).entryList(QDir::Files);
    const QStringList bytesBefore = filesOf(path(folder));
    const Outcome outcome = QuarterFixture::outcome(folder, [&] {
        if (row.command.empty())
            runCatalogueLoad(row.way, file);
        else
            runShapefileCommand(row.command, file);
    });

    const std::string told = outcome.told.toStdString();
    for (const QString& part : given.told)
        EXPECT_TRUE(outcome.told.contains(part.contains(u'%') ? part.arg(native(file)) : part)) << told;
    EXPECT_EQ(outcome.told.contains(QStringLiteral("градус")), given.degrees) << told;
    if (given.told.isEmpty()) {
        for (const char* refusal : {"без контура", "не загружены", "без площади"})
            EXPECT_FALSE(outcome.told.contains(QString::fromUtf8(refusal))) << told;
    }
    const QStringList bytesAfter = filesOf(path(folder));
    for (const QString& each : bytesBefore) EXPECT_TRUE(bytesAfter.contains(each)) << each.left(40).toStdString();
    if (given.nothingTaken) {
        EXPECT_EQ(outcome.after, outcome.before);
    }

    const std::vector<std::shared_ptr<mProj>> all = projects(folder, filesBefore);
    EXPECT_EQ(refusedHeld(all, given.refused), QStringList());
    if (!row.command.empty()) {
        const auto pinned = given.made.find(row.command);
        const auto any = given.made.find("");
        EXPECT_EQ(made(all), pinned != given.made.end() ? pinned->second
                             : any != given.made.end()  ? any->second
                                                        : QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ContoursAsTheQuarterHoldsThemTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

}  // namespace
}  // namespace quarter_holds
