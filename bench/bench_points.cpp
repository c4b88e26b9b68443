#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "model/cPoints.h"
#include "support/BenchTiming.h"
#include "support/BenchChild.h"

namespace {

struct Position {
    double x;
    double y;
};

// Boundary points of a quarter some kilometres wide, as a reader hands them to the
// pool: every third one is a vertex shared with an earlier contour, met again within a
// fraction of a millimetre.
std::vector<Position> quarterPoints(int count)
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> easting(5'400'000.0, 5'403'000.0);
    std::uniform_real_distribution<double> northing(300'000.0, 303'000.0);
    std::uniform_real_distribution<double> jitter(-0.0003, 0.0003);
    std::vector<Position> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i % 3 == 2) {
            const Position& earlier = points[random() % points.size()];
            points.push_back({earlier.x + jitter(random), earlier.y + jitter(random)});
        } else {
            points.push_back({easting(random), northing(random)});
        }
    }
    return points;
}

// Time per Add ("per_add") when the pool is filled with n points; it should not grow with n.
void BM_PointPoolAdd(benchmark::State& state)
{
    const auto points = quarterPoints(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto pool = std::make_unique<cPoints>();
        for (const Position& p : points) benchmark::DoNotOptimize(pool->Add(p.x, p.y));
        state.PauseTiming();  // letting the pool go is not part of adding
        pool.reset();
        state.ResumeTiming();
    }
    state.counters["per_add"] = benchmark::Counter(static_cast<double>(points.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate
                                                       | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PointPoolAdd)->Arg(10'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

// Seconds per Add as the first work of a fresh process (whose heap is set up as the
// program's is at its start): a new pool filled once with the points, which are made
// beforehand.
double firstFillPerAdd(int count)
{
    const auto points = quarterPoints(count);
    const double start = BenchTiming::cpuSeconds();
    cPoints pool;
    for (const Position& p : points) benchmark::DoNotOptimize(pool.Add(p.x, p.y));
    return (BenchTiming::cpuSeconds() - start) / double(points.size());
}
const bool firstFillKnown = BenchChild::add("point-pool-fill", [](const QStringList& arguments) {
    BenchChild::print({firstFillPerAdd(arguments.value(0).toInt())});
    return 0;
});

// The time per Add at 200,000 points over that at 10,000, each size filled in processes of
// its own (the best of five each): the goal is within 1.5 times.
void BM_PointPoolAddFresh(benchmark::State& state)
{
    constexpr int kProcesses = 5;
    for (auto _ : state) {
        const double small = BenchChild::bestOf(kProcesses, "point-pool-fill", {QStringLiteral("10000")});
        const double large = BenchChild::bestOf(kProcesses, "point-pool-fill", {QStringLiteral("200000")});
        if (small < 0 || large < 0) state.SkipWithError("a child process failed");
        state.counters["per_add_10k"] = small;
        state.counters["per_add_200k"] = large;
        state.counters["growth"] = large / small;
    }
}
BENCHMARK(BM_PointPoolAddFresh)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
