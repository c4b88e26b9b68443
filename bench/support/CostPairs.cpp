/*
 * Collects pairs of child-process costs, a measure and a work, and reports the middle and highest
 * ratio of the work's seconds to the measure's. figures and measureInChild are the two ends of the
 * children's three-number line: seconds, processor seconds, page faults.
 */
#include "support/CostPairs.h"

#include <algorithm>
#include <cstdio>

#include "support/BenchChild.h"

std::vector<double> CostPairs::figures(const ProcessCost& cost)
{
    return {cost.seconds, cost.cpuSeconds, double(cost.pageFaults)};
}

ProcessCost CostPairs::measureInChild(const char* name, const QStringList& arguments)
{
    const std::vector<double> printed = BenchChild::run(name, arguments);
    // A failed child or a line of any other length gives a default-constructed cost; callers such
    // as the shapefile benchmark treat seconds not above zero as failure.
    if (printed.size() != 3) return {};
    return {printed[0], printed[1], long(printed[2])};
}

CostPairs::CostPairs(const char* measureName, const char* workName) : m_measureName(measureName), m_workName(workName)
{
}

void CostPairs::add(const ProcessCost& measure, const ProcessCost& work)
{
    // Work over measure: an import of 2 s and a conversion of 5 s give 2.5.
    const double ratio = work.seconds / measure.seconds;
    m_ratios.push_back(ratio);
    std::printf(
        "pair %d: %s %7.1f ms (cpu %7.1f ms, %6ld faults)  %s %7.1f ms (cpu %7.1f ms, %6ld faults)  "
        "ratio %.2f (cpu %.2f)\n",
        count(), m_measureName, measure.seconds * 1e3, measure.cpuSeconds * 1e3, measure.pageFaults, m_workName,
        work.seconds * 1e3, work.cpuSeconds * 1e3, work.pageFaults, ratio, work.cpuSeconds / measure.cpuSeconds);
}

double CostPairs::middle() const
{
    std::vector<double> sorted = m_ratios;
    std::sort(sorted.begin(), sorted.end());
    // With an even count this takes the upper of the two middle ratios: 1, 2, 3, 4 gives 3; five
    // pairs give the third smallest.
    return sorted.empty() ? 0 : sorted[sorted.size() / 2];
}

double CostPairs::highest() const
{
    return m_ratios.empty() ? 0 : *std::max_element(m_ratios.begin(), m_ratios.end());
}

void CostPairs::printAgainst(const QString& what, double goal) const
{
    std::printf("%s: ratio %.2f (the middle of %d pairs, the highest %.2f), goal <= %g\n", qPrintable(what), middle(),
                count(), highest(), goal);
}
