/*
 * Measures the cost of work between construction and cost(). Clock seconds come from the start
 * time. Processor seconds and minor page faults are differences of two getrusage snapshots, taken
 * either of the process itself or of its waited-for children.
 */
#include "support/ProcessCost.h"

#include "support/BenchTiming.h"

namespace {

rusage usage(int who)
{
    rusage current{};
    getrusage(who, &current);
    return current;
}

double cpuSecondsOf(const rusage& u)
{
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

}  // namespace

ProcessCostMeter::ProcessCostMeter(Whose whose)
    : m_who(whose == Whose::Own ? RUSAGE_SELF : RUSAGE_CHILDREN)
    , m_start(BenchTiming::Clock::now())
    , m_usage(usage(m_who))
{
}

ProcessCost ProcessCostMeter::cost() const
{
    const rusage now = usage(m_who);
    return {BenchTiming::secondsSince(m_start), cpuSecondsOf(now) - cpuSecondsOf(m_usage), now.ru_minflt - m_usage.ru_minflt};
}
