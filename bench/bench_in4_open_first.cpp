#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/AppState.h"
#include "app/cProjs.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "shell/FileCommands.h"
#include "support/BenchChild.h"
#include "support/CountingPrompts.h"
#include "support/ExchangeFloors.h"
#include "support/SyntheticQuarter.h"

// The first open of the synthetic quarter's IN4 file in a fresh process, against a floor
// measured in a fresh process too: both pay for the memory they touch first and for what
// they set up once, which is what a user waits for when the program opens its first file.
// Each child prints its seconds on the clock, its processor seconds and its page faults; the
// ratio and the goal are on the clock.

namespace {

using Cost = ProcessCost;

constexpr double kGoal = 4.0;

// The user's File > Open of an IN4 file as the program runs it without its windows: the
// state the program sets up at its start (the readers, the list of open projects), then
// the open command, which reads the file into a new project with its XML template, makes
// it current and lists it. The views it would refresh have no hooks here.
Cost openCost(const QString& path)
{
    // The state keeps the prompts until the process ends.
    static CountingPrompts prompts;
    AppState::install(std::make_unique<AppState>());
    app().setPrompts(&prompts);
    app().ioFiles = std::make_unique<mIOfile>();
    app().colProjs = std::make_unique<cProjs>();
    const ProcessCostMeter meter;
    FileCommands().OpenCommandLine(path);
    Cost cost = meter.cost();
    if (!app().curProj || app().curProj->colPolygons.Count() == 0) cost.seconds = -1;
    return cost;
}

// In the child: prints what it measured and ends at once, since nothing after the measure
// matters and the project is not taken apart.
[[noreturn]] void report(const char* what, const Cost& cost)
{
    if (cost.seconds < 0) std::fprintf(stderr, "the %s failed\n", what);
    BenchChild::print({cost.seconds, cost.cpuSeconds, double(cost.pageFaults)});
    std::_Exit(cost.seconds < 0 ? 1 : 0);
}

const bool childrenKnown =
    BenchChild::add("in4-floor", [](const QStringList& arguments) -> int { report("floor", ExchangeFloors::in4Lines(arguments.value(0))); })
    && BenchChild::add("in4-open", [](const QStringList& arguments) -> int { report("open", openCost(arguments.value(0))); });

Cost measureInChild(const char* name, const QString& path)
{
    const std::vector<double> figures = BenchChild::run(name, {path});
    if (figures.size() != 3) return {};
    return {figures[0], figures[1], long(figures[2])};
}

// Three pairs of fresh processes, a floor and an open each; "ratio" is the highest of
// their ratios on the clock.
void BM_In4OpenFirst(benchmark::State& state)
{
    constexpr int kPairs = 3;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("synthetic.in4"));
    if (!writeSyntheticIn4(path)) state.SkipWithError("no file");
    for (auto _ : state) {
        double worst = 0;
        for (int pair = 1; pair <= kPairs; ++pair) {
            const Cost floor = measureInChild("in4-floor", path);
            const Cost open = measureInChild("in4-open", path);
            if (floor.seconds <= 0 || open.seconds <= 0) {
                state.SkipWithError("a child process failed");
                return;
            }
            const double ratio = open.seconds / floor.seconds;
            worst = std::max(worst, ratio);
            std::printf("pair %d: floor %6.1f ms (cpu %6.1f ms, %5ld faults)  open %6.1f ms (cpu %6.1f ms, %5ld faults)  "
                        "ratio %.2f (cpu %.2f)\n",
                        pair, floor.seconds * 1e3, floor.cpuSeconds * 1e3, floor.pageFaults, open.seconds * 1e3,
                        open.cpuSeconds * 1e3, open.pageFaults, ratio, open.cpuSeconds / floor.cpuSeconds);
        }
        std::printf("IN4 open, first in a fresh process: ratio %.2f (the highest of %d pairs), goal <= %.0f\n", worst,
                    kPairs, kGoal);
        state.counters["ratio"] = worst;
    }
}
BENCHMARK(BM_In4OpenFirst)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
