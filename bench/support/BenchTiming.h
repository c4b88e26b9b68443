#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>

// Timing helpers of the benchmarks that print a ratio measured in the same run.
namespace BenchTiming {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time of this (single-threaded) program: on a busy machine it counts the work
// done, not the waits for a processor, which fall on long runs more than on short ones.
inline double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The shortest of a few runs, each returning its seconds.
template <typename Run>
double bestOf(int runs, Run run)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) best = std::min(best, run());
    return best;
}

// The best seconds of the work on ten times as many parcels over those on the fewer.
template <typename Work>
double tenfoldRatio(int parcels, Work work)
{
    const auto seconds = [&](int count) {
        return bestOf(3, [&] {
            const auto start = Clock::now();
            work(count);
            return secondsSince(start);
        });
    };
    const double small = seconds(parcels);
    return seconds(10 * parcels) / small;
}

}  // namespace BenchTiming
