#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "app/AppState.h"
#include "checks/CheckRuns.h"
#include "checks/CheckStore.h"
#include "checks/gui/FindingsModel.h"
#include "model/mProj.h"
#include "support/BenchTiming.h"
#include "support/QuietAppState.h"
#include "support/SyntheticQuarter.h"

namespace {

double secondsOf(const std::function<void()>& work)
{
    return BenchTiming::bestOf(3, [&] {
        const auto start = BenchTiming::Clock::now();
        work();
        return BenchTiming::secondsSince(start);
    });
}

// A store of that many findings of every status, as a run of many objects leaves it.
void fillStore(CheckStore& store, int findings)
{
    store.clear();
    for (int i = 0; i < findings; ++i)
        store.addMessage(QStringLiteral("P_%1").arg(i % 10000, 5, 10, QLatin1Char('0')), QStringLiteral("Участок"), 15,
                         QString::number(i), QStringLiteral("Отсутствует целевое использование"), 1 + i % 3);
}

}  // namespace

// The IN4 run over the synthetic quarter of 1,000 and of 10,000 parcels (with their
// documents, owners, land uses and adjacent parcels); the findings window counted loaded.
static void BM_In4Run(benchmark::State& state)
{
    QuietAppState quiet;
    app().flagStatLoaded = true;
    std::map<int, std::shared_ptr<mProj>> quarters{{1000, syntheticQuarterOf(1000)}, {10000, syntheticQuarterOf(10000)}};
    if (!quarters[1000] || !quarters[10000]) {
        state.SkipWithError("the synthetic quarter did not load");
        return;
    }
    const auto run = [&](int parcels) {
        checkStore().clear();
        CheckRuns::in4(*quarters[parcels]);
    };
    double ratio = 0;
    for (auto _ : state) ratio = BenchTiming::tenfoldRatio(1000, run);
    const double small = secondsOf([&] { run(1000); });
    state.counters["1k_ms"] = small * 1000;
    state.counters["10k_over_1k"] = ratio;
    std::printf("IN4 run: 1,000 parcels %.1f ms; 10,000 parcels %.1f times as long (goal: within 12); %d findings\n",
                small * 1000, ratio, checkStore().msgCount());
}
BENCHMARK(BM_In4Run)->Unit(benchmark::kMillisecond)->Iterations(1);

// Filling the findings list, all statuses sorted, from 10,000 and from 100,000 findings.
static void BM_FillList(benchmark::State& state)
{
    QuietAppState quiet;
    CheckStore& store = checkStore();
    FindingsModel model(store);
    const auto fill = [&](int findings) {
        fillStore(store, findings);
        // Twenty fills a measurement: one fill of 10,000 is too short to time alone.
        return secondsOf([&] {
            for (int i = 0; i < 20; ++i) {
                model.clear();
                model.Fill_lstRep(true, true, true, true);
            }
        }) / 20;
    };
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = fill(10000);
        large = fill(100000);
    }
    state.counters["10k_ms"] = small * 1000;
    state.counters["100k_over_10k"] = large / small;
    std::printf("Findings list: 10,000 findings %.2f ms; 100,000 findings %.1f times as long (goal: within 12)\n",
                small * 1000, large / small);
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond)->Iterations(1);
