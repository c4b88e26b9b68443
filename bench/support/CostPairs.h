#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "support/ProcessCost.h"

// Pairs of fresh processes (BenchChild), a piece of work against the one it is measured by,
// each child printing its cost: a line for each pair, and the middle and the highest of
// their ratios on the clock (the disk and the processors are shared with whatever else runs).
class CostPairs {
public:
    // In the child: the cost as the figures it prints.
    static std::vector<double> figures(const ProcessCost& cost);
    // In the parent: the cost the child printed; its seconds are negative when it failed.
    static ProcessCost measureInChild(const char* name, const QStringList& arguments);

    // The names of the two sides in the pairs' lines.
    CostPairs(const char* measureName, const char* workName);

    // Prints the pair's line and keeps its ratio.
    void add(const ProcessCost& measure, const ProcessCost& work);
    int count() const { return int(m_ratios.size()); }
    double middle() const;
    double highest() const;
    // Prints the middle ratio, what it measures, against the goal.
    void printAgainst(const QString& what, double goal) const;

private:
    const char* m_measureName;
    const char* m_workName;
    std::vector<double> m_ratios;
};
