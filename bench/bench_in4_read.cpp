#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "model/mProj.h"
#include "support/BenchChild.h"
#include "support/CostPairs.h"
#include "support/ExchangeFloors.h"
#include "support/ProcessCost.h"
#include "support/ResidentMemory.h"
#include "support/SyntheticQuarter.h"

// The IN4 reader on the synthetic quarter, from its file into a new project, the whole way,
// against its floor: the file's lines as the reader's own line source gives them. Each is the
// first work of a fresh process, so that both pay for the memory they touch first; the
// middle ratio of a few pairs on the clock, and the memory a read takes at its peak.

namespace {

constexpr double kGoal = 4.0;
constexpr int kPairs = 5;

std::shared_ptr<mProj> read(const QString& path)
{
    return LoadingIn4().OpenIn4(path, ReaderOptions::in4()).project;
}

ProcessCost readCost(const QString& path)
{
    AppState::install(std::make_unique<AppState>());
    const ProcessCostMeter meter;
    const std::shared_ptr<mProj> project = read(path);
    ProcessCost cost = meter.cost();
    if (!project || project->colPolygons.Count() == 0) cost.seconds = -1;
    return cost;
}

// In the child: prints what it measured and ends at once, since nothing after the measure
// matters and the project is not taken apart.
[[noreturn]] void report(const char* what, const ProcessCost& cost)
{
    if (cost.seconds < 0) std::fprintf(stderr, "the %s failed\n", what);
    BenchChild::print(CostPairs::figures(cost));
    std::_Exit(cost.seconds < 0 ? 1 : 0);
}

const bool childrenKnown =
    BenchChild::add("in4-lines", [](const QStringList& arguments) -> int { report("floor", ExchangeFloors::in4Lines(arguments.value(0))); })
    && BenchChild::add("in4-read", [](const QStringList& arguments) -> int { report("read", readCost(arguments.value(0))); });

// The resident memory a read adds at its peak, the project it made still held.
double peakBytesOfRead(const QString& path)
{
    const double before = ResidentMemory::startPeak();
    const std::shared_ptr<mProj> project = read(path);
    return project ? ResidentMemory::peak() - before : 0;
}

void BM_In4Read(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("synthetic.in4"));
    if (!writeSyntheticIn4(path)) state.SkipWithError("no file");
    const double size = double(QFile(path).size());
    for (auto _ : state) {
        CostPairs pairs("lines", "read");
        double reading = 0;
        double floor = 0;
        for (int pair = 1; pair <= kPairs; ++pair) {
            const ProcessCost lines = CostPairs::measureInChild("in4-lines", {path});
            const ProcessCost read = CostPairs::measureInChild("in4-read", {path});
            if (lines.seconds <= 0 || read.seconds <= 0) {
                state.SkipWithError("a child process failed");
                return;
            }
            pairs.add(lines, read);
            reading += read.seconds / kPairs;
            floor += lines.seconds / kPairs;
        }
        pairs.printAgainst(QStringLiteral("IN4 read against the reader's line source, each first in a fresh process"), kGoal);
        state.counters["ratio_to_floor"] = pairs.middle();
        state.counters["highest"] = pairs.highest();
        state.counters["MB/s"] = size / reading / 1e6;
        state.counters["floor_MB/s"] = size / floor / 1e6;
    }
    auto previous = AppState::install(std::make_unique<AppState>());
    const double peak = peakBytesOfRead(path);
    if (peak == 0) state.SkipWithError("the synthetic quarter did not load");
    state.counters["file_MB"] = size / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_to_file"] = peak / size;
    AppState::install(std::move(previous));
}
BENCHMARK(BM_In4Read)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
