#pragma once

#include "platform/ui/ProgressReport.h"

// Counts the items long work has done and tells the report every few hundred of them, so
// that a loop over many small items does not spend its time telling.
class ProgressCount {
public:
    ProgressCount(qint64 total, const ProgressReport& report) : m_total(total), m_report(report) {}

    void itemDone()
    {
        if (++m_done % kItemsBetweenReports == 0 && m_report) m_report(m_done, m_total);
    }

private:
    static constexpr qint64 kItemsBetweenReports = 250;

    qint64 m_done = 0;
    const qint64 m_total;
    const ProgressReport& m_report;
};
