#pragma once

#include <chrono>
#include <sys/resource.h>

// What a piece of work cost the process: the seconds on the clock, the processor seconds
// (its own and the system's on its behalf) and the pages it touched first. Seconds are
// negative when the work failed.
struct ProcessCost {
    double seconds = -1;
    double cpuSeconds = 0;
    long pageFaults = 0;
};

// Started at construction; cost() is what the process spent since, or, for Children, what
// the programs it started and waited for spent (their processor time and page faults).
class ProcessCostMeter {
public:
    enum class Whose { Own, Children };
    explicit ProcessCostMeter(Whose whose = Whose::Own);
    ProcessCost cost() const;

private:
    int m_who;
    std::chrono::steady_clock::time_point m_start;
    rusage m_usage;
};
