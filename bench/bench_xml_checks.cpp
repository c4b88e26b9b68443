#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

#include "app/AppState.h"
#include "checks/CheckRuns.h"
#include "checks/CheckStore.h"
#include "model/mProj.h"
#include "support/BenchTiming.h"
#include "support/QuietAppState.h"
#include "support/SyntheticQuarter.h"

namespace {

// One XML check run as the command makes it: the store emptied, then every check.
double runSeconds(mProj& project)
{
    checkStore().clear();
    const auto start = BenchTiming::Clock::now();
    CheckRuns::xml(project);
    return BenchTiming::secondsSince(start);
}

}  // namespace

// The whole XML check run over the synthetic quarter (each parcel with its document, owner
// and land uses, read from IN4) at 1,000 and 10,000 parcels: the goal is 10k within 12
// times 1k. The first run of each size also builds the objects' blocks; it is shown
// beside the time of reading the same quarter.
static void BM_XmlCheckRun(benchmark::State& state)
{
    const QuietAppState quiet;
    std::map<int, std::shared_ptr<mProj>> quarters;
    std::map<int, double> readSeconds;
    for (int parcels : {1000, 10000}) {
        const auto start = BenchTiming::Clock::now();
        quarters[parcels] = syntheticQuarterOf(parcels);
        readSeconds[parcels] = BenchTiming::secondsSince(start);
    }
    if (!quarters[1000] || !quarters[10000]) {
        state.SkipWithError("the synthetic quarter did not load");
        return;
    }
    app().flagStatLoaded = true;
    std::map<int, double> firstSeconds;
    for (int parcels : {1000, 10000}) firstSeconds[parcels] = runSeconds(*quarters[parcels]);
    double ratio = 0;
    for (auto _ : state) ratio = BenchTiming::tenfoldRatio(1000, [&](int parcels) { runSeconds(*quarters[parcels]); });
    const double run10k = BenchTiming::bestOf(3, [&] { return runSeconds(*quarters[10000]); });
    const int findings = checkStore().msgCount();
    state.counters["10k_over_1k"] = ratio;
    state.counters["us_per_parcel"] = run10k / 10000 * 1e6;
    std::printf("XML check run: 10k/1k = %.2f (goal <= 12); 10k: %.1f ms, %.1f us per parcel, %d findings\n", ratio,
                run10k * 1000, run10k / 10000 * 1e6, findings);
    for (int parcels : {1000, 10000})
        std::printf("%d parcels: first run (blocks built) %.1f ms, reading the quarter %.1f ms\n", parcels,
                    firstSeconds[parcels] * 1000, readSeconds[parcels] * 1000);
    checkStore().clear();
    app().flagStatLoaded = false;
}
BENCHMARK(BM_XmlCheckRun)->Iterations(1)->Unit(benchmark::kMillisecond);
