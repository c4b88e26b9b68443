#include "support/ProcessCost.h"

#include "support/BenchTiming.h"

namespace {

rusage usage()
{
    rusage current{};
    getrusage(RUSAGE_SELF, &current);
    return current;
}

double cpuSecondsOf(const rusage& u)
{
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

}  // namespace

ProcessCostMeter::ProcessCostMeter() : m_start(BenchTiming::Clock::now()), m_usage(usage()) {}

ProcessCost ProcessCostMeter::cost() const
{
    const rusage now = usage();
    return {BenchTiming::secondsSince(m_start), cpuSecondsOf(now) - cpuSecondsOf(m_usage), now.ru_minflt - m_usage.ru_minflt};
}
