#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "support/RelativeCost.h"

// The ratios a benchmark measures for its cases, each printed as it is measured, and the
// highest, printed beside the goal and kept as the benchmark's counters "ratio" and "goal".
class HighestRatio {
public:
    explicit HighestRatio(double goal) : m_goal(goal) {}

    // floor: what the floor does ("to unpack").
    void add(const char* name, const RelativeCost& cost, const char* floor)
    {
        std::printf("%-24s %10.3f ms against %10.3f ms %s: ratio %.4f\n", name, cost.work() * 1e3, cost.floor() * 1e3,
                    floor, cost.ratio());
        m_highest = std::max(m_highest, cost.ratio());
    }

    void report(benchmark::State& state) const
    {
        std::printf("highest ratio %.4f, goal < %g\n", m_highest, m_goal);
        state.counters["ratio"] = m_highest;
        state.counters["goal"] = m_goal;
    }

private:
    double m_goal;
    double m_highest = 0;
};
