#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "support/SyntheticQuarter.h"

namespace {

// Seconds for the floor: converting the same bytes from Windows-1251 and splitting them
// into lines; the best of a few runs.
double floorSeconds(const QByteArray& bytes)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QStringList lines = Cp1251::decode(bytes).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(lines.size());
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

}  // namespace

// Reads the synthetic quarter from a file into a new project, the whole way.
static void BM_In4Read(benchmark::State& state)
{
    auto previous = AppState::install(std::make_unique<AppState>());
    const QByteArray bytes = makeSyntheticIn4();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("synthetic.in4"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    const double floor = floorSeconds(bytes);
    LoadingIn4 reader;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto project = reader.OpenIn4(path, ReaderOptions::in4()).project;
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!project) state.SkipWithError("the synthetic quarter did not load");
        state.PauseTiming();
        app().curProj.reset();
        project.reset();
        state.ResumeTiming();
    }
    const double perRead = total / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["MB/s"] = bytes.size() / perRead / 1e6;
    state.counters["floor_MB/s"] = bytes.size() / floor / 1e6;
    state.counters["ratio_to_floor"] = perRead / floor;
    AppState::install(std::move(previous));
}
BENCHMARK(BM_In4Read)->Unit(benchmark::kMillisecond)->Iterations(3);
