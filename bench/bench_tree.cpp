#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "formats/mIOfile.h"
#include "model/mProj.h"
#include "support/SyntheticQuarter.h"
#include "tree/mTreManipulate.h"

namespace {

const char* const kArrangementNames[] = {"documents", "errors", "owners", "parcels", "types"};

// The synthetic quarter, read once from a file as the program reads it, and made current.
std::shared_ptr<mProj> loadQuarter()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("synthetic.in4"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return nullptr;
        file.write(makeSyntheticIn4());
    }
    auto project = app().ioFiles->LoadingIn4().OpenIn4(path, ReaderOptions::in4()).project;
    app().curProj = project;
    return project;
}

}  // namespace

// Rebuilds the object tree of the synthetic quarter (10,000 parcels with their documents,
// owners and land uses) in one arrangement; prints the time of one rebuild.
static void BM_TreeRefresh(benchmark::State& state)
{
    auto previous = AppState::install(std::make_unique<AppState>());
    app().ioFiles = std::make_unique<mIOfile>();
    if (!loadQuarter()) {
        state.SkipWithError("the synthetic quarter did not load");
        AppState::install(std::move(previous));
        return;
    }
    const auto mode = static_cast<qint16>(state.range(0));
    app().treeMode = mode;
    mTreManipulate& tree = treMan();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tree.Refresh();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(tree.nodes().Count());
    }
    const double perRefresh = total / static_cast<double>(state.iterations());
    state.counters["nodes"] = tree.nodes().Count();
    std::printf("Refresh by %s: %d nodes in %.1f ms\n", kArrangementNames[mode], tree.nodes().Count(), perRefresh * 1e3);
    app().curProj.reset();
    AppState::install(std::move(previous));
}
BENCHMARK(BM_TreeRefresh)->Arg(0)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);
