/*
 * Times the floor and the work in turns and keeps each one's smallest processor-seconds figure
 * over all runs; with zero runs both stay at their 1e9 start.
 */
#include "support/RelativeCost.h"

#include <algorithm>

#include "support/BenchTiming.h"

namespace {

double secondsOf(const std::function<void()>& run)
{
    const double start = BenchTiming::cpuSeconds();
    run();
    return BenchTiming::cpuSeconds() - start;
}

}  // namespace

RelativeCost::RelativeCost(const std::function<void()>& work, const std::function<void()>& floor, int runs)
{
    for (int run = 0; run < runs; ++run) {
        m_floor = std::min(m_floor, secondsOf(floor));
        m_work = std::min(m_work, secondsOf(work));
    }
}
