#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/AppState.h"
#include "model/mProj.h"
#include "shell/ShpCommands.h"
#include "support/BenchChild.h"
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
    BenchChild::print({cost.seconds, cost.cpuSeconds, double(cost.pageFaults)});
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

Cost measureInChild(const char* name, const QString& path)
{
    const std::vector<double> figures = BenchChild::run(name, {path});
    if (figures.size() != 3) return {};
    return {figures[0], figures[1], long(figures[2])};
}

// The shapefile's files copied into a folder of their own, where nothing was written yet.
QString freshCopy(const QString& tablePath, const QString& folder)
{
    for (const char* extension : {".dbf", ".shp", ".shx"})
        QFile::copy(tablePath.chopped(4) + QLatin1String(extension), folder + QStringLiteral("/parcels") + extension);
    return folder + QStringLiteral("/parcels.shp");
}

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
        std::vector<double> ratios;
        for (int pair = 1; pair <= kPairs; ++pair) {
            QTemporaryDir target;
            const Cost import = measureInChild("shp-import", table);
            const Cost convert = measureInChild("shp-convert", freshCopy(table, target.path()));
            if (import.seconds <= 0 || convert.seconds <= 0) {
                state.SkipWithError("a child process failed");
                return;
            }
            const double ratio = convert.seconds / import.seconds;
            ratios.push_back(ratio);
            std::printf("pair %d: import %7.1f ms (cpu %7.1f ms, %6ld faults)  conversion %7.1f ms (cpu %7.1f ms, "
                        "%6ld faults)  ratio %.2f (cpu %.2f)\n",
                        pair, import.seconds * 1e3, import.cpuSeconds * 1e3, import.pageFaults, convert.seconds * 1e3,
                        convert.cpuSeconds * 1e3, convert.pageFaults, ratio, convert.cpuSeconds / import.cpuSeconds);
        }
        std::sort(ratios.begin(), ratios.end());
        const double middle = ratios[ratios.size() / 2];
        std::printf("SHP в IN4 of %d records against Импортировать SHP, first in a fresh process: ratio %.2f "
                    "(the middle of %d pairs, the highest %.2f), goal <= %.0f\n",
                    kRecords, middle, kPairs, ratios.back(), kGoal);
        state.counters["ratio"] = middle;
        state.counters["highest"] = ratios.back();
    }
}
BENCHMARK(BM_ShpToIn4First)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
