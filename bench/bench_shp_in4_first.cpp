#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

#include "app/AppState.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"
#include "support/BenchChild.h"
#include "support/CostPairs.h"
#include "support/ProcessCost.h"
#include "support/SyntheticShapefile.h"

// "SHP в IN4" of the synthetic quarter's 10,000 parcels as a shapefile, as the user's first
// action in a fresh process, against "Импортировать SHP" of the same file, also first in a
// fresh process: the converter writes and syncs 10,000 IN4 files where the import builds one
// project. Each child prints its seconds on the clock, its processor seconds and its page
// faults; the ratio and the goal are on the clock.

namespace {

using Cost = ProcessCost;

constexpr double kGoal = 3.0;
constexpr int kRecords = 10000;

// In the child: prints what it measured and ends at once, since nothing after the measure
// matters and the state is not taken apart.
[[noreturn]] void report(const char* what, const Cost& cost)
{
    if (cost.seconds < 0) std::fprintf(stderr, "the %s failed\n", what);
    BenchChild::print(CostPairs::figures(cost));
    std::_Exit(cost.seconds < 0 ? 1 : 0);
}

// The program's state at its start, answering the file dialog with path; kept until the
// process ends.
ChosenFile& startedAnswering(const QString& path)
{
    static ShpBenchApp* const started = new ShpBenchApp;
    started->prompts.path = path;
    return started->prompts;
}

// "Импортировать SHP" of the table at path: a new project of a parcel, an owner and a
// document per record, its contour from the shapefile.
Cost importCost(const QString& path)
{
    const ChosenFile& prompts = startedAnswering(path);
    const ProcessCostMeter meter;
    ShpCommands().ImportSHPproj();
    Cost cost = meter.cost();
    if (prompts.messages > 0 || !app().curProj || app().curProj->colPolygons.Count() != kRecords) cost.seconds = -1;
    return cost;
}

// "SHP в IN4" of the shapefile at path, into its folder: one IN4 file per record, synced.
Cost convertCost(const QString& path)
{
    const ChosenFile& prompts = startedAnswering(path);
    const ProcessCostMeter meter;
    ShpCommands().ReadSHPfExpToin4();
    Cost cost = meter.cost();
    const auto written = QFileInfo(path).dir().entryList({QStringLiteral("*.in4")}, QDir::Files).size();
    if (prompts.messages > 0 || written != kRecords) cost.seconds = -1;
    return cost;
}

const bool childrenKnown =
    BenchChild::add("shp-import", [](const QStringList& arguments) -> int { report("import", importCost(arguments.value(0))); })
    && BenchChild::add("shp-convert", [](const QStringList& arguments) -> int { report("conversion", convertCost(arguments.value(0))); });

// Five pairs of fresh processes, an import and a conversion each, the conversion into a
// folder of its own; "ratio" is the middle one of their ratios on the clock, "highest" the
// highest (the disk is shared with whatever else runs).
void BM_ShpToIn4First(benchmark::State& state)
{
    constexpr int kPairs = 5;
    QTemporaryDir source;
    QString table;
    {
        ShpBenchApp bench;
        const auto quarter = syntheticQuarter(kRecords / 100, source.path());
        if (quarter) table = writeShapefile(*quarter, source.path());
    }
    if (table.isEmpty()) state.SkipWithError("no shapefile");
    for (auto _ : state) {
        CostPairs pairs("import", "conversion");
        for (int pair = 1; pair <= kPairs; ++pair) {
            QTemporaryDir target;
            const Cost import = CostPairs::measureInChild("shp-import", {table});
            const Cost convert = CostPairs::measureInChild("shp-convert", {copyShapefile(table, target.path())});
            if (import.seconds <= 0 || convert.seconds <= 0) {
                state.SkipWithError("a child process failed");
                return;
            }
            pairs.add(import, convert);
        }
        pairs.printAgainst(
            QStringLiteral("SHP в IN4 of %1 records against Импортировать SHP, first in a fresh process").arg(kRecords),
            kGoal);
        state.counters["ratio"] = pairs.middle();
        state.counters["highest"] = pairs.highest();
    }
}
BENCHMARK(BM_ShpToIn4First)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
