#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

#include "app/AppState.h"
#include "cad/in4split/In4Split.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "support/BenchTiming.h"
#include "support/QuietAppState.h"
#include "support/SyntheticQuarter.h"

namespace {

// The writing pass of a split (every document's file with its neighbour blocks, no
// reopening) into a fresh folder; the number of files written.
int splitIntoFreshFolder(mProj& project)
{
    QTemporaryDir folder;
    project.setIFullFileName(folder.filePath(QStringLiteral("synthetic.in4")));
    return int(In4Split(app().ioFiles->SavingIn4()).WriteIN4Razdel(project).written.size());
}

}  // namespace

// The split of the synthetic quarter at 1,000 and 10,000 documents: ten times the
// documents should take about ten times as long (the goal is within 12 times).
static void BM_SplitEveryDocument(benchmark::State& state)
{
    const QuietAppState quiet;
    std::map<int, std::shared_ptr<mProj>> quarters;
    for (int documents : {1000, 10000}) quarters[documents] = readSyntheticQuarter({100, documents / 100, 200, 20.0});
    if (!quarters[1000] || !quarters[10000]) {
        state.SkipWithError("the synthetic quarter did not load");
        return;
    }
    double ratio = 0;
    int written = 0;
    for (auto _ : state)
        ratio = BenchTiming::tenfoldRatio(1000, [&](int documents) { written = splitIntoFreshFolder(*quarters[documents]); });
    const double small = BenchTiming::bestOf(3, [&] {
        const auto start = BenchTiming::Clock::now();
        splitIntoFreshFolder(*quarters[1000]);
        return BenchTiming::secondsSince(start);
    });
    state.counters["1k_ms"] = small * 1000;
    state.counters["10k_over_1k"] = ratio;
    std::printf("Split: 1,000 documents %.1f ms; 10,000 documents %.1f times as long (goal: within 12); "
                "%d files of the larger quarter, %d messages\n",
                small * 1000, ratio, written, quiet.prompts.messages);
}
BENCHMARK(BM_SplitEveryDocument)->Unit(benchmark::kMillisecond)->Iterations(1);
