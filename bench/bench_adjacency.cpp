#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "cad/stateact/ActGathering.h"
#include "cad/stateact/DefineSmegNoDraw.h"
#include "cad/stateact/GAktState.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "support/BenchTiming.h"
#include "support/QuietAppState.h"
#include "support/SyntheticQuarter.h"

namespace {

// The synthetic quarter of that many parcels (a tenth of them in each row), read as the
// program reads it.
std::shared_ptr<mProj> loadQuarter(int parcels)
{
    const int perRow = parcels >= 10000 ? 100 : 40;
    const SyntheticQuarterSpec spec{perRow, parcels / perRow, parcels / 50, 20.0};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("synthetic.in4"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return nullptr;
    file.write(makeSyntheticIn4(spec));
    file.close();
    return app().ioFiles->LoadingIn4().OpenIn4(path, ReaderOptions::in4()).project;
}

// The split's adjacency work: one gathering, then the determination of every document.
void determineEveryDocument(mProj& project)
{
    mdlGAkt::GatherContours(project, mdlGAkt::GatherScope::Split);
    for (int position = 1; position <= project.colDocuments.Count(); ++position) {
        gakt().gaCurDoc = position;
        mdlGAkt::DefineSmegNoDraw();
    }
}

}  // namespace

// One gathering and the adjacency of every document of the synthetic quarter, at 1,000 and
// 10,000 parcels: ten times the parcels should take about ten times as long (the goal is
// within 15 times).
static void BM_AdjacencyOfEveryDocument(benchmark::State& state)
{
    const QuietAppState quiet;
    std::map<int, std::shared_ptr<mProj>> quarters;
    for (int parcels : {1000, 10000}) quarters[parcels] = loadQuarter(parcels);
    if (!quarters[1000] || !quarters[10000]) {
        state.SkipWithError("the synthetic quarter did not load");
        return;
    }
    double ratio = 0;
    for (auto _ : state)
        ratio = BenchTiming::tenfoldRatio(1000, [&](int parcels) { determineEveryDocument(*quarters[parcels]); });
    const double small = BenchTiming::bestOf(3, [&] {
        const auto start = BenchTiming::Clock::now();
        determineEveryDocument(*quarters[1000]);
        return BenchTiming::secondsSince(start);
    });
    state.counters["1k_ms"] = small * 1000;
    state.counters["10k_over_1k"] = ratio;
    std::printf(
        "Adjacency of every document: 1,000 parcels %.1f ms; 10,000 parcels %.1f times as long (goal: within 15); "
        "%d messages, %d rows of the last document\n",
        small * 1000, ratio, quiet.prompts.messages, app().sheet.smegRowsLast);
}
BENCHMARK(BM_AdjacencyOfEveryDocument)->Unit(benchmark::kMillisecond)->Iterations(1);
