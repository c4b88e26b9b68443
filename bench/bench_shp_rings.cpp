#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <shapefil.h>
#include <utility>
#include <vector>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"
#include "support/BenchChild.h"
#include "support/CostPairs.h"
#include "support/ProcessCost.h"
#include "support/SyntheticShapefile.h"

// "Импортировать SHP" of a record of many rings, as the user's first action in a fresh
// process, where the rings are sorted into outer rings and holes: 16,000 squares in a
// column against the same squares in a row (goal: within 3x), and a ring of 20,000
// vertices with 400 holes against GDAL's ogrinfo reading the same file, a process of its
// own (goal: within its time), and 10,000 long strips side by side against the same (goal:
// within twice its time, as the import makes 10,000 parcels with their points where ogrinfo
// prints them). And "Импортировать SHP (только координаты)" of the 10,000 parcels of the
// synthetic quarter into a project after a shapefile in degrees was refused there, against the
// same import alone (goal: within 1.2x: the refused file leaves nothing in the point pool
// that would slow the searches after it). Five pairs each; the middle ratio on the clock.

namespace {

using Cost = ProcessCost;
using Ring = std::vector<std::pair<double, double>>;

constexpr int kPairs = 5;
// Coordinates of a plane system of this country (SK-63), in metres.
constexpr double kEast = 4312000;
constexpr double kNorth = 5412000;

// "<folder>/<name>.shp" of one polygon record of the rings as given, with a table of one
// record beside it; the table's path.
QString writeRecord(const QString& folder, const QString& name, const std::vector<Ring>& rings)
{
    const QByteArray base = QFile::encodeName(folder + QLatin1Char('/') + name);
    std::vector<double> x, y;
    std::vector<int> starts;
    for (const Ring& ring : rings) {
        starts.push_back(int(x.size()));
        for (const auto& [east, north] : ring) x.push_back(east), y.push_back(north);
    }
    SHPHandle shapes = SHPCreate(base.constData(), SHPT_POLYGON);
    SHPObject* object = SHPCreateObject(SHPT_POLYGON, -1, int(starts.size()), starts.data(), nullptr, int(x.size()),
                                        x.data(), y.data(), nullptr, nullptr);
    SHPWriteObject(shapes, -1, object);
    SHPDestroyObject(object);
    SHPClose(shapes);
    DBFHandle table = DBFCreate(base.constData());
    DBFAddField(table, "SC", FTString, 10, 0);
    DBFWriteStringAttribute(table, 0, 0, "0001");
    DBFClose(table);
    return folder + QLatin1Char('/') + name + QStringLiteral(".dbf");
}

// Squares of 10 m, clockwise, each sharing a side with the next: a column runs north, a
// row east.
std::vector<Ring> squares(int count, bool column)
{
    std::vector<Ring> rings;
    for (int k = 0; k < count; ++k) {
        const double x = kEast + (column ? 0 : 10.0 * k), y = kNorth + (column ? 10.0 * k : 0);
        rings.push_back({{x, y}, {x, y + 10}, {x + 10, y + 10}, {x + 10, y}, {x, y}});
    }
    return rings;
}

// Strips of 1 m by 1 km, clockwise, each sharing its long side with the next.
std::vector<Ring> strips(int count)
{
    std::vector<Ring> rings;
    for (int k = 0; k < count; ++k) {
        const double x = kEast + k, y = kNorth;
        rings.push_back({{x, y}, {x, y + 1000}, {x + 1, y + 1000}, {x + 1, y}, {x, y}});
    }
    return rings;
}

// A clockwise ring of 20,000 vertices 1 km round, with 400 counterclockwise square holes
// of 20 m inside it.
std::vector<Ring> longRingWithHoles()
{
    Ring circle;
    for (int k = 0; k < 20000; ++k)
        circle.emplace_back(kEast + 1000 * std::cos(-2 * M_PI * k / 20000),
                            kNorth + 1000 * std::sin(-2 * M_PI * k / 20000));
    circle.push_back(circle.front());
    std::vector<Ring> rings = {circle};
    for (int i = -10; i < 10; ++i)
        for (int j = -10; j < 10; ++j) {
            const double x = kEast + 60.0 * i, y = kNorth + 60.0 * j;
            rings.push_back({{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y + 20}, {x, y}});
        }
    return rings;
}

// In the child: prints what it measured and ends at once.
[[noreturn]] void report(const Cost& cost)
{
    if (cost.seconds < 0) std::fprintf(stderr, "the import failed\n");
    BenchChild::print(CostPairs::figures(cost));
    std::_Exit(cost.seconds < 0 ? 1 : 0);
}

// "Импортировать SHP" of the table at path, in a program just started; a failure unless
// it made parts parcels, the first with holes inner contours.
Cost importCost(const QString& path, int parts, int holes)
{
    static ShpBenchApp* const started = new ShpBenchApp;
    started->prompts.path = path;
    const ProcessCostMeter meter;
    ShpCommands().ImportSHPproj();
    Cost cost = meter.cost();
    const auto project = app().curProj;
    if (!project || project->colPolygons.Count() != parts || project->colPolygons.Item(1)->ColVn.Count() != holes)
        cost.seconds = -1;
    return cost;
}

const bool childKnown = BenchChild::add("shp-import-record", [](const QStringList& arguments) -> int {
    report(importCost(arguments.value(0), arguments.value(1).toInt(), arguments.value(2).toInt()));
});

// "Импортировать SHP (только координаты)" of each shapefile of the arguments after the first
// two, in turn, into one project, in a program just started; a failure unless it made as
// many parcels as the first argument says and told as many messages as the second.
Cost coordinatesCost(const QStringList& arguments)
{
    static ShpBenchApp* const started = new ShpBenchApp;
    const auto project = std::make_shared<mProj>(&app());
    app().curProj = project;
    app().colProjs->Add(project);
    const ProcessCostMeter meter;
    for (const QString& shp : arguments.mid(2)) {
        started->prompts.path = shp;
        ShpCommands().ImportSHP();
    }
    Cost cost = meter.cost();
    if (project->colPolygons.Count() != arguments.value(0).toInt() ||
        started->prompts.messages != arguments.value(1).toInt())
        cost.seconds = -1;
    return cost;
}

const bool coordinatesChildKnown = BenchChild::add(
    "shp-import-coordinates", [](const QStringList& arguments) -> int { report(coordinatesCost(arguments)); });

// ogrinfo reading every feature of the shapefile with its geometry, started and waited for.
Cost ogrinfoCost(const QString& shp)
{
    QProcess ogrinfo;
    ogrinfo.setStandardOutputFile(QProcess::nullDevice());
    const ProcessCostMeter meter(ProcessCostMeter::Whose::Children);
    ogrinfo.start(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), shp});
    const bool read = ogrinfo.waitForFinished(600000) && ogrinfo.exitCode() == 0;
    Cost cost = meter.cost();
    if (!read) cost.seconds = -1;
    return cost;
}

bool addPair(benchmark::State& state, CostPairs& pairs, const Cost& measure, const Cost& work)
{
    if (measure.seconds <= 0 || work.seconds <= 0) {
        state.SkipWithError("a child process failed");
        return false;
    }
    pairs.add(measure, work);
    return true;
}

void BM_RingsInAColumnAgainstARow(benchmark::State& state)
{
    constexpr int kRings = 16000;
    QTemporaryDir folder;
    const QString row = writeRecord(folder.path(), QStringLiteral("row"), squares(kRings, false));
    const QString column = writeRecord(folder.path(), QStringLiteral("column"), squares(kRings, true));
    const QStringList made = {QString::number(kRings), QStringLiteral("0")};
    for (auto _ : state) {
        CostPairs pairs("row", "column");
        for (int pair = 1; pair <= kPairs; ++pair)
            if (!addPair(state, pairs, CostPairs::measureInChild("shp-import-record", QStringList{row} + made),
                         CostPairs::measureInChild("shp-import-record", QStringList{column} + made)))
                return;
        pairs.printAgainst(QStringLiteral("Импортировать SHP of a record of %1 squares in a column against in a row, "
                                          "first in a fresh process")
                               .arg(kRings),
                           3);
        state.counters["ratio"] = pairs.middle();
        state.counters["highest"] = pairs.highest();
    }
}
BENCHMARK(BM_RingsInAColumnAgainstARow)->Unit(benchmark::kMillisecond)->Iterations(1);

// Five pairs of ogrinfo and the import of the record of the table at path, which makes
// parts parcels, the first with holes inner contours: the middle ratio, printed with what
// against the goal.
void againstOgrinfo(benchmark::State& state, const QString& table, int parts, int holes, const QString& what,
                    double goal)
{
    const QString shp = table.chopped(4) + QStringLiteral(".shp");
    const QStringList made = {table, QString::number(parts), QString::number(holes)};
    for (auto _ : state) {
        CostPairs pairs("ogrinfo", "import");
        for (int pair = 1; pair <= kPairs; ++pair)
            if (!addPair(state, pairs, ogrinfoCost(shp), CostPairs::measureInChild("shp-import-record", made))) return;
        pairs.printAgainst(what, goal);
        state.counters["ratio"] = pairs.middle();
        state.counters["highest"] = pairs.highest();
    }
}

void BM_LongRingWithHolesAgainstOgrinfo(benchmark::State& state)
{
    QTemporaryDir folder;
    againstOgrinfo(state, writeRecord(folder.path(), QStringLiteral("holes"), longRingWithHoles()), 1, 400,
                   QStringLiteral("Импортировать SHP of a ring of 20000 vertices with 400 holes, first in a fresh "
                                  "process, against ogrinfo -al of the file"),
                   1);
}
BENCHMARK(BM_LongRingWithHolesAgainstOgrinfo)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StripsAgainstOgrinfo(benchmark::State& state)
{
    constexpr int kStrips = 10000;
    QTemporaryDir folder;
    againstOgrinfo(state, writeRecord(folder.path(), QStringLiteral("strips"), strips(kStrips)), kStrips, 0,
                   QStringLiteral("Импортировать SHP of a record of %1 strips side by side, first in a fresh process, "
                                  "against ogrinfo -al of the file")
                       .arg(kStrips),
                   2);
}
BENCHMARK(BM_StripsAgainstOgrinfo)->Unit(benchmark::kMillisecond)->Iterations(1);

// A triangle of 100 m in longitude and latitude, with a WGS 84 ".prj"; the table's path.
QString writeRecordInDegrees(const QString& folder)
{
    const QString table =
        writeRecord(folder, QStringLiteral("degrees"), {{{30.5, 50.4}, {30.5, 50.401}, {30.501, 50.4}, {30.5, 50.4}}});
    QFile prj(folder + QStringLiteral("/degrees.prj"));
    if (prj.open(QIODevice::WriteOnly))
        prj.write(R"(GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,298.257223563]],)"
                  R"(PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]])");
    return table;
}

void BM_QuarterAfterARefusedFileInDegrees(benchmark::State& state)
{
    QTemporaryDir folder;
    QString quarter;
    {
        const ShpBenchApp made;
        quarter =
            writeShapefile(*syntheticQuarter(100, folder.path()), folder.path()).chopped(4) + QStringLiteral(".shp");
    }
    const QString degrees = writeRecordInDegrees(folder.path()).chopped(4) + QStringLiteral(".shp");
    for (auto _ : state) {
        CostPairs pairs("alone", "after");
        for (int pair = 1; pair <= kPairs; ++pair)
            if (!addPair(state, pairs, CostPairs::measureInChild("shp-import-coordinates", {"10000", "0", quarter}),
                         CostPairs::measureInChild("shp-import-coordinates", {"10000", "1", degrees, quarter})))
                return;
        pairs.printAgainst(QStringLiteral("Импортировать SHP (только координаты) of the 10000 parcels of the synthetic "
                                          "quarter after a file in degrees was refused, against the same alone, into "
                                          "one project, first in a fresh process"),
                           1.2);
        state.counters["ratio"] = pairs.middle();
        state.counters["highest"] = pairs.highest();
    }
}
BENCHMARK(BM_QuarterAfterARefusedFileInDegrees)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
