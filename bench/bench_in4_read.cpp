#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/AppState.h"
#include "app/ReaderOptions.h"
#include "formats/in4/LoadingIn4.h"
#include "model/mProj.h"
#include "platform/text/Cp1251.h"
#include "support/BenchTiming.h"
#include "support/ResidentMemory.h"
#include "support/SyntheticQuarter.h"

namespace {

using BenchTiming::bestOf;
using BenchTiming::Clock;
using BenchTiming::secondsSince;

constexpr int kRuns = 5;

// The floor: converting the same bytes from Windows-1251 and splitting them into lines.
double floorSeconds(const QByteArray& bytes)
{
    const auto start = Clock::now();
    const QStringList lines = Cp1251::decode(bytes).split(QStringLiteral("\r\n"));
    benchmark::DoNotOptimize(lines.size());
    return secondsSince(start);
}

std::shared_ptr<mProj> read(const QString& path)
{
    return LoadingIn4().OpenIn4(path, ReaderOptions::in4()).project;
}

double readSeconds(const QString& path)
{
    const auto start = Clock::now();
    std::shared_ptr<mProj> project = read(path);
    const double seconds = secondsSince(start);
    benchmark::DoNotOptimize(project.get());
    return seconds;
}

// The resident memory a read adds at its peak, the project it made still held.
double peakBytesOfRead(const QString& path)
{
    const double before = ResidentMemory::startPeak();
    const std::shared_ptr<mProj> project = read(path);
    return ResidentMemory::peak() - before;
}

}  // namespace

// Reads the synthetic quarter from a file into a new project, the whole way: the best of
// a few reads against the best of a few floors, and the memory a read takes at its peak.
static void BM_In4Read(benchmark::State& state)
{
    auto previous = AppState::install(std::make_unique<AppState>());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("synthetic.in4"));
    qint64 size = 0;
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        size = file.write(makeSyntheticIn4());
    }
    const QByteArray bytes = [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    double peak = 0;
    double reading = 0;
    double floor = 0;
    for (auto _ : state) {
        peak = peakBytesOfRead(path);
        if (peak == 0 || !read(path)) state.SkipWithError("the synthetic quarter did not load");
        reading = bestOf(kRuns, [&] { return readSeconds(path); });
        floor = bestOf(kRuns, [&] { return floorSeconds(bytes); });
    }
    state.counters["MB/s"] = size / reading / 1e6;
    state.counters["floor_MB/s"] = size / floor / 1e6;
    state.counters["ratio_to_floor"] = reading / floor;
    state.counters["file_MB"] = size / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_to_file"] = peak / size;
    AppState::install(std::move(previous));
}
BENCHMARK(BM_In4Read)->Unit(benchmark::kMillisecond)->Iterations(1);
